' terminal-test.asl: the small game that tmux-test.sh plays in the real terminal front end.

define game <Terminal test>
    asl-version <350>
    start <hall>
    command <pick> choose <colours>
    command <long> for <i; 1; 101> msg <Line %i% of the long text.>
end define

define room <hall>
    look <A plain hall for testing.>
end define

define selection <colours>
    info <Which colour?>
    choice <Red> msg <You picked red.>
    choice <Green> msg <You picked green.>
end define

define text <intro>
Terminal test intro.
end define
