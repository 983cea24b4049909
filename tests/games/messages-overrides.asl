' Standard messages: the game's own "error" texts beside the built-in ones.
define game <Message Test>
    asl-version <350>
    start <hall>
    error <badcommand; pardon?>
    error <badcommand; ignored, the first line won>
    error <  defaulttake  ;  you grab #quest.error.article#.  >
    error bad line without a parameter
end define

define room <hall>
    look <A bare hall.>

    define object <statue>
        gender <she>
        article <her>
    end define

    define object <coin>
        take
    end define
end define
