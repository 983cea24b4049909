' quest4-select-case.asl: select case with texts, numbers, several values in one case, the
' first matching case only, case else, a case with a script block, and no case at all.
define game <Select>
    asl-version <410>
    start <room>
    command <pick #choice#> {
        select case < #choice# > {
            case <red; crimson> msg <A warm colour.>
            case <blue> {
                msg <A cool colour.>
                msg <Like the sea.>
            }
            case <7> msg <Seven, as a number.>
            case <7; blue> msg <Never: the first case that holds the value wins.>
            case else msg <No case for #choice#.>
        }
    }
    command <count #@thing#> {
        select case <%n%> {
            case <1> msg <One.>
            case <2; 3> msg <Two or three.>
        }
        inc <n>
    }
    command <ask> {
        select case <yes> { case <yes> msg <All on one line.> }
    }
end define

define variable <n>
    type numeric
    value <1>
end define

define room <room>
    define object <pebble>
    end define
end define

define text <intro>
end define
