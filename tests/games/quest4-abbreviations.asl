' quest4-abbreviations.asl: the starts of object names, whole names first, the object's prefix
' and alt words, and the question when several names start alike.
define game <Abbreviations>
    asl-version <410>
    start <garden>
end define

define options
    abbreviations on
end define

define room <garden>
    define object <rhododendron>
        look <A tall shrub.>
    end define
    define object <red ball>
        look <A bouncy ball.>
    end define
    define object <red box>
        look <A wooden box.>
    end define
    define object <apple>
        prefix <an>
        look <A green apple.>
    end define
    define object <key>
        look <A brass key.>
    end define
    define object <keyboard>
        look <An old keyboard.>
        alt <typewriter; keys>
    end define
end define

define text <intro>
end define
