' plain-questions.asl: keth-plain's choice menu and line entry, answered from standard input.

define game <Menu>
    asl-version <350>
    start <hall>
    command <pick> choose <colours>
    command <name> {
        msg <What is your name?>
        enter <who>
        msg <Hello, #who#.>
    }
    command <sure> if ask <Are you sure?> then msg <Yes it is.> else msg <No it is not.>
end define

define room <hall>
    look <A hall.>
end define

define selection <colours>
    info <Which colour?>
    choice <Red> msg <Red it is.>
    choice <Green> msg <Green it is.>
    choice <Blue> msg <Blue it is.>
end define
