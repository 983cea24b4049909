' statements-recursion.asl: a game that recurses without end is stopped, and play goes on.
define game <Recursion>
asl-version <350>
start <cave>
command <shout> {
do <echo>
if ( %echoes% > 100 ) then msg <The echoes fade at last.>
}
command <ripple> {
inc <ripple>
msg <The water settles.>
}
command <call> msg <The cave answers: [$answer$].>
define variable <echoes>
type numeric
value <0>
end define
define variable <ripple>
type numeric
value <0>
onchange inc <ripple>
end define
end define

define room <cave>
look <A dripping cave.>
end define

define procedure <echo>
inc <echoes>
do <echo>
end define

define function <answer>
if ( $answer$ = x ) then return <never>
end define
