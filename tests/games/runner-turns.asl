' runner-turns.asl: the order of a turn, undo, and what happens once the game is won.
define game <Turns>
asl-version <350>
start <hall>
beforeturn msg <(game before)>
afterturn msg <(game after)>
command <score> msg <Score: %score%.>
command <win> playerwin
end define

define text <win>
You have won.
end define

define room <hall>
beforeturn override msg <(hall before, overriding)>
afterturn msg <(hall after)>
command <wait> {
msg <You wait.>
inc <score>
}
north <yard>
end define

define room <yard>
beforeturn if ( #quest.command# = sleep ) then dontprocess
afterturn override msg <(yard after, overriding)>
south <hall>
end define

define variable <score>
type numeric
value <0>
end define
