' language-conditions.asl: comparisons with parentheses inside them, not, <>, braced else
' chains, loops, procedures that take arguments and continued lines, as real games write them.
define game <Conditions>
asl-version <350>
start <yard>
command <weigh> {
if ( $objectproperty(box; weight)$ > 3 ) then msg <The box is heavy.> else msg <The box is light.>
if ( 4 = $objectproperty(box; weight)$ ) then msg <It weighs four.>
}
command <arm> {
set string <held; sword>
if ( #(held):damage# > 0 ) and ( $lengthof(#(held):damage#)$ < %limit% ) then msg <Armed with a #held#.>
}
command <count #n#> {
if not ( $lengthof(#n#)$ > 1 ) then msg <One digit.> else {if ( #n# <> 10 ) then {
msg <Many digits, not ten.>
}
else msg <Exactly ten.>
}
}
command <weather #w#> {
if ( #w# = 1 ) then msg <Sunny.> else {if ( #w# = 2 ) then msg <Rain.> else msg <Fog.>
}
}
command <climb> {
set numeric <step; 0>
repeat while ( %step% < $lengthof(abc)$ ) do {
inc <step>
msg <Step %step%.>
}
repeat until ( %step% = 0 ) do <down>
}
command <grid #g#> do <KillAccess(#g#; grid)>
command <unclosed> do <KillAccess(1>
command <long> if ( %limit% = 4 ) then _
    msg <This message is long, _
    and goes on over three lines _
    of the file.> _
    else msg <Not four.>
define variable <limit>
type numeric
value <4>
end define
end define

define room <yard>
define object <box>
properties <weight=4>
end define
define object <sword>
properties <damage=3>
end define
end define

define procedure <down>
dec <step>
msg <Down to %step%.>
end define

define procedure <KillAccess>
if ( #quest.function.parameter.1# <> 5 ) then msg <Cell #quest.function.parameter.1# of the #quest.function.parameter.2# closed ($numberparameters$ arguments).> else do <Centre(middle)>
msg <Back in KillAccess with $numberparameters$ arguments.>
end define

define procedure <Centre>
msg <The centre is the #quest.function.parameter.1# ($numberparameters$ argument).>
end define
