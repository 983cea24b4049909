' runner-ended-at-start.asl: a game that ends during its own start, so typed lines are only echoed.

define game <Echo>
    asl-version <350>
    start <hall>
    startscript playerwin
end define

define room <hall>
    look <An empty hall.>
end define

define text <intro>
Echo test.
end define

define text <win>
The game is over before it began.
end define
