' plain-ticks-per-line.asl: keth-plain's --ticks-per-line: three ticks after every input line.

define game <Ticks>
    asl-version <350>
    start <hall>
end define

define room <hall>
    look <A hall with a clock.>
end define

define timer <clock>
    interval <4>
    enabled
    action {
        msg <The clock strikes.>
        timeron <clock>
    }
end define
