' quest4-expressions.asl: braced expressions in parameters, whole expressions in set numeric
' and in if comparisons: precedence, brackets, signs, decimals and literal braces.
define game <Expressions>
    asl-version <410>
    start <room>
    command <sums> {
        msg <2 + 2 = {2+2}>
        msg <2 + 3 * 4 = {2 + 3 * 4}; (2 + 3) * 4 = {(2 + 3) * 4}>
        msg <10 - 4 - 3 = {10 - 4 - 3}; 24 / 4 / 2 = {24 / 4 / 2}; 7 / 2 = {7 / 2}>
        msg <-3 * -2 = {-3 * -2}; 5 - -1 = {5 - -1}; ((1 + 2) * (3 + 4)) = {((1 + 2) * (3 + 4))}>
        msg <In 5 years you will be {%age% + 5}.>
        msg <Braces as they are: {{2+2}}, {{ and }}.>
        msg <Not arithmetic: {two + two}; by zero: {1 / 0}.>
        set string <place; forest{%age%+1}>
        msg <#place#>
    }
    command <numbers> {
        set numeric <result; (1 + %age% - 10) * (2 + 1)>
        msg <result = %result%>
        set numeric <result; -%age% / 4>
        msg <result = %result%>
        set <result; 2 * 3 + 4 * 5>
        msg <result = %result%>
    }
    command <tests> {
        if ( %age% + 1 = 31 ) then msg <age + 1 is 31.> else msg <age + 1 is not 31.>
        if ( (%age% * 3) + 1 > (%age% * 2) + 20 ) then msg <Bigger.> else msg <Not bigger.>
        if ( %age% * 2 < 50 ) then msg <Under fifty.> else msg <Fifty or more.>
        if ( #name# = Ann ) then msg <Texts still compare.>
    }
end define

define variable <age>
    type numeric
    value <30>
end define

define variable <result>
    type numeric
    value <0>
end define

define variable <place>
    type string
    value <>
end define

define variable <name>
    type string
    value <Ann>
end define

define room <room>
end define

define text <intro>
end define
