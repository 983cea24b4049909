' A game with a library beside it (named in another case), one in a folder given on the
' command line, one that is missing, and stdverbs.lib, for which Keth stands in.
!include <Libraries-Kit.LIB>
!include <stdverbs.lib>
!include <shelf.lib>
!include <nowhere.qlb>

define game <Library test>
    asl-version <350>
    start <hall>
    startscript msg <The game starts.>
    command <ring bell> msg <The game's own bell rings.>
end define

define room <hall>
    look <A bare hall.>
    define object <apple>
        take
        action <eat> msg <Crunch.>
    end define
    define object <statue>
        article <her>
    end define
end define
