' expressions-substitutions.asl: text substitutions, array elements, functions and onchange.
define game <Substitutions>
asl-version <350>
start <hall>
command <vars> {
    msg <score %score%, name #name#, both ## and %%.>
    msg <50% off is cut>
    msg <item #3 is cut too>
    msg <[#score#] [%name%]>
}
command <arrays> {
    set numeric <list[3]; 7>
    msg <list: %list[0]% %list[1]% %list[2]% %list[3]% %list[4]%>
    set numeric <i; 3>
    msg <list[i] is %list[i]%, list[list[3]] is %list[list[3]]%>
    setstring <words[1]; second>
    msg <words: [#words[0]#] [#words[1]#] [#words[2]#] [#nowords[0]#]>
}
command <objects> {
    msg <#@who# weighs #lamp:weight#; #(who):alias# again.>
    setstring <who; box>
    msg <now #@who#, missing [#box:weight#], cut #(who:alias# here>
}
command <functions> {
    msg <$lcase(LOUD)$ $ucase(quiet)$ $capfirst(word)$ $left(hello; 2)$ $mid(hello; 1; 3)$>
    msg <$instr(hello; l)$ $instr(3; hello; l)$ $lengthof(hello)$ $symbol(gt)$ $symbol(lt)$>
    msg <[$pair(_a_; b )$] [$pair(x)$] n=$numberparameters$>
    msg <unmatched $lcase(X) stays>
}
command <watch> {
    set numeric <watched; 1>
    set numeric <watched; 1>
    set numeric <watched[2]; 5>
    msg <watched[2] is %watched[2]%>
}
define variable <score>
type numeric
value <42>
end define
define variable <name>
type string
value <Ann>
end define
define variable <who>
type string
value <lamp>
end define
define variable <words>
type string
value <first>
end define
define variable <watched>
type numeric
value <0>
onchange msg <watched changed to %watched%>
end define
end define

define room <hall>
define object <lamp>
alias <brass lamp>
properties <weight=3>
end define
define object <box>
end define
end define

define function <pair>
return <$numberparameters$:$parameter(0)$,$parameter(1)$,#quest.function.parameter.1#>
end define
