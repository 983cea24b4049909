' quest4-lines-in-older-game.asl: Quest 4's lines in a game of ASL 3.50 change nothing: no
' verbs, no locked exits, no select case, braces printed as written, one operator in set,
' whole names only, takes repeated, no room or exit loops.
define game <Older>
    asl-version <350>
    start <hall>
    verb <eat> msg <You can't eat that.>
    command <sums> {
        msg <2 + 2 = {2+2}>
        set numeric <n; (1 + 2) * 3>
        msg <n = %n%>
        select case <1> {
            case <1> msg <One.>
        }
        msg <After select.>
        playmp3 <theme.mp3>
        for each room in game msg <Room #quest.thing#>
        msg <Exit: [$findexit(hall; south)$]>
    }
    command <turn key> unlock <hall; south>
end define

define variable <n>
    type numeric
    value <0>
end define

define room <hall>
    south locked <yard; The door is locked.>
    define object <rhododendron>
        properties <eat=Crunchy.>
        take
    end define
end define

define room <yard>
end define

define text <intro>
end define
