' quest4-locked-exits.asl: locked exits, with and without their own message; lock and unlock
' by direction and by destination; a locked exit made at run time; a destroyed exit.
define game <Locks>
    asl-version <410>
    start <hall>
    command <turn key> {
        unlock <hall; south>
        msg <Click.>
    }
    command <jam door> {
        lock <hall; south>
        msg <Clunk.>
    }
    command <lift latch> {
        unlock <hall; cellar>
        msg <The trapdoor is free.>
    }
    command <wall up> {
        destroy exit <hall; east>
        msg <The east arch is bricked up.>
    }
    command <magic> {
        create exit west locked <hall; vault>
        msg <A door appears in the west wall.>
    }
    command <open vault> {
        unlock <hall; vault>
        msg <The vault door swings open.>
    }
end define

define room <hall>
    south locked <yard; The front door is locked.>
    down locked <cellar>
    east <gallery>
end define

define room <yard>
    north <hall>
end define

define room <cellar>
    up <hall>
end define

define room <gallery>
end define

define room <vault>
end define

define text <intro>
end define
