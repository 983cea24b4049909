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
    command <bold> msg <Some |bbold words|xb here.>
    command <name> {
        enter <who>
        msg <Hello, #who#.>
    }
    command <hold> {
        msg <Before the wait.>
        wait <Press a key now.>
        msg <After the wait.>
    }
    command <score> inc <score; 5>
    command <alarm> timeron <alarm>
end define

define variable <score>
    type numeric
    value <0>
    display <Score: !>
end define

define timer <alarm>
    interval <2>
    disabled
    action {
        timeroff <alarm>
        choose <colours>
    }
end define

define room <hall>
    look <A plain hall for testing.>
    north <study>
end define

define room <study>
    alias <the study>
    look <A quiet study.>
    south <hall>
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
