' terminal-test.asl: the small game that tmux-test.sh plays in the real terminal front end.

define game <Terminal test>
    asl-version <350>
    start <hall>
    command <pick> choose <colours>
    command <long> for <i; 1; 101> msg <Line %i% of the long text.>
    command <longer> for <i; 1; 301> msg <Line %i% of the longer text, about sixty-three columns wide here.>
    command <spin> {
        setstring <big; xxxxxxxxxxxxxxxx>
        for <i; 0; 11> setstring <big; #big##big#>
        repeat while is <1;1> do <copy>
    }
end define

define room <hall>
    look <A plain hall for testing.>
end define

'spin copies a long text in each pass, so the ten million statements of its bound take minutes.
define procedure <copy>
    setstring <other; #big#>
end define

define selection <colours>
    info <Which colour?>
    choice <Red> msg <You picked red.>
    choice <Green> msg <You picked green.>
end define

define text <intro>
Terminal test intro.
end define
