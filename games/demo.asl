' demo.asl: The Keeper's Lamp, a short adventure that shows what Keth can play.
' Four rooms, a hidden key, a radio with a menu of channels, a score, a storm timer,
' and a beacon to light before the night is out.

define game <The Keeper's Lamp>
    asl-version <350>
    game author <The Keth developers>
    game version <1.0>
    game info <A short demonstration adventure for Keth.>
    start <boathouse>
    startscript msg <|iA storm is coming in from the sea, and the beacon is dark.|xi>
    ' Every room is described the same way by Keth's rules and by Quest's.
    description {
        msg <You are in #quest.formatroom#>
        if ( #quest.formatobjects# <> ) then msg <There is #quest.formatobjects# here.>
        if ( #quest.doorways.dirs# <> ) then msg <You can go #quest.doorways.dirs#.>
        if ( #quest.lookdesc# <> ) then msg <|b#quest.lookdesc#|xb>
    }
    command <score> msg <You have earned %score% of 3 points.>
    command <light beacon; light the beacon; light lamp; light the lamp> {
        if here <beacon> then {
            if got <oilcan> then {
                msg <You fill the reservoir from the oil can and strike a match. The great lamp catches, and its beam swings out over the water.>
                inc <score; 2>
                msg <Your score is now %score% of 3.>
                playerwin
            }
            else msg <The reservoir is dry. You will need oil.>
        }
        else msg <There is nothing here to light.>
    }
end define

define variable <score>
    type numeric
    value <0>
    display <Score: !>
end define

define timer <storm>
    ' Rings on the same line of a three-ticks-a-line transcript by either rule set.
    interval <32>
    enabled
    action {
        msg <The rain comes down harder as the storm draws closer.>
        timeron <storm>
    }
end define

define selection <radio>
    info <The radio crackles into life. Which channel?>
    choice <Channel 9, the harbour master> msg <"Storm warning for all vessels," says a tired voice. "Is that beacon lit yet?">
    choice <Channel 16, the coastguard> msg <A burst of static, then: "...keeper... the lamp..." The rest is lost in the noise.>
    choice <Switch it off again> msg <You switch the radio off. The silence is worse.>
end define

define room <boathouse>
    alias <boathouse>
    prefix <the>
    look <Coils of rope and a stack of lobster pots fill the cramped boathouse. A radio sits on a shelf. The door to the north opens onto the shore.>
    north <shore path>
    command <use radio; turn on radio; turn on the radio; listen to radio> choose <radio>

    define object <oilcan>
        alias <oil can>
        alt <can; oil; oil can; oilcan>
        prefix <a dented>
        take
        examine <It sloshes: there is still lamp oil inside.>
    end define

    define object <radio>
        prefix <a>
        examine <An old ship-to-shore radio. You could turn it on.>
    end define
end define

define room <shore path>
    alias <shore path>
    prefix <the>
    look <Wet shingle crunches underfoot. The lighthouse stands to the north, and the boathouse is back to the south.>
    north <lighthouse foot>
    south <boathouse>

    define object <pot>
        alias <lobster pot>
        alt <pot; lobster pot>
        prefix <an upturned>
        examine {
            if property <key; hidden> then {
                msg <You lift the pot. Underneath lies a small brass key!>
                show <key>
                inc <score>
            }
            else msg <Just an old lobster pot, smelling of the sea.>
        }
    end define

    define object <key>
        alias <brass key>
        alt <key; brass key; small key>
        prefix <a small>
        hidden
        take
        examine <The keeper's key to the lighthouse stair.>
    end define
end define

define room <lighthouse foot>
    alias <foot of the lighthouse>
    prefix <the>
    look <The white tower rises above you into the rain. A door to the stair leads up, and the shore path runs south.>
    south <shore path>
    up {
        if got <key> then {
            msg <The brass key turns stiffly, and you climb the spiral stair.>
            goto <lamp room>
        }
        else msg <The stair door is locked.>
    }
end define

define room <lamp room>
    alias <lamp room>
    prefix <the>
    look <Glass on every side, and the storm beyond it. The great beacon waits, cold and dark.>
    down <lighthouse foot>

    define object <beacon>
        prefix <the great>
        look <The beacon is dark. Its reservoir smells faintly of old oil.>
        examine <A huge lamp behind a ring of lenses. Its oil reservoir is empty.>
    end define
end define

define text <intro>
THE KEEPER'S LAMP
A short adventure for Keth.

The old keeper went down to the village before the storm, and the beacon is yours to light.
Type HELP for the usual commands, and SCORE to see how you are doing.
end define

define text <win>
The beam sweeps out across the black water. Somewhere out there, a ship turns for home.
Well done: you have lit the keeper's lamp.
end define
