' Formatting codes in game text, as the plain front end shows them.
define game <Markup Test>
    asl-version <350>
    start <hall>
end define

define room <hall>
    look <A |bbare|xb hall.|nA second line.>
    command <codes> {
        msg <one|xn>
        msg < and two on the same line.>
        msg <bar at end|>
        msg <unknown |zcode and |Bupper case.>
        msg <size |s14big|s00 and |s1xbad size.>
        msg <|jcjustified|jl and |jqbad justify.>
        msg <|cred|cb and |clblue|cb.>
        msg <|iitalic|xi and |uunderline|xu.>
    }
end define
