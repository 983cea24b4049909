' quest4-iteration.asl: for each room in game, for each exit in a room, the exits' names and
' their "to", and $findexit$ for directions and places. Played with Quest's own rules, under
' which $instr$ counts from 1 as the corpus game this copies expects.
define game <Iteration>
    asl-version <410>
    start <hall>
    command <rooms> for each room in game msg <Room: #quest.thing#>
    command <exits> {
        for each exit in <#quest.currentroom#> {
            set numeric <i; $lengthof(#quest.thing#)$ - $instr(#quest.thing#;.)$>
            set string <s; $right(#quest.thing#; %i%)$>
            msg <$capfirst(#s#)$: #(quest.thing):to# (#quest.thing#)>
        }
    }
    command <find> {
        msg <north: [$findexit(hall; north)$]>
        msg <south: [$findexit(hall; south)$]>
        msg <west: [$findexit(hall; west)$]>
        msg <pantry: [$findexit(hall; pantry)$]>
        msg <cellar: [$findexit(hall; cellar)$]>
    }
    command <all exits> for each exit in game msg <#quest.thing#>
end define

define room <hall>
    north <garden>
    south locked <yard>
    west msg <A wall.>
    place <pantry>
end define

define room <garden>
    south <hall>
end define

define room <yard>
end define

define room <pantry>
end define

define text <intro>
end define
