' expressions-functions.asl: game functions, their arguments, nesting and procedures.
define game <Functions>
asl-version <350>
start <hall>
command <args> {
    msg <$count(a; b; c)$ then $count$ outside>
    msg <$outer(o; p)$>
    msg <$last$ [$noreturn$] $lcase(BUILT-IN)$>
    msg <first argument left behind: #quest.function.parameter.1#>
}
command <proc> {
    do <greet>
    do <nosuch>
    msg <after the missing procedure>
}
command <sum #text#> msg <$total(#text#)$>
end define

define room <hall>
end define

define function <count>
return <$numberparameters$ args, first $parameter(0)$>
end define

define function <outer>
return <inner says $count(x)$; outer still has $numberparameters$: $parameter(1)$>
end define

define function <last>
return <first>
return <second>
end define

define function <noreturn>
msg <noreturn ran>
end define

define function <lcase>
return <game lcase>
end define

define function <total>
setvar <n; 0>
for <i; 0; $numberparameters$> inc <n; $parameter(%i%)$>
return <$numberparameters$ numbers add up to %n%>
end define

define procedure <greet>
msg <hello from a procedure>
return <nobody sees this>
msg <and its last line>
end define
