' statements-flow.asl: if and else, loops, choose, flags, and the and/or rule, played.
define game <Flow>
asl-version <350>
start <hall>
command <count> for <i; 1; 4> msg <Counting %i%.>
command <evens> for <i; 0; 7; 2> if ( %i% != 4 ) then msg <Even %i%.> else msg <Skipping four.>
command <countdown> {
set numeric <n; 3>
repeat while is <%n%;gt;0> do {
msg <%n%...>
dec <n>
}
msg <Lift off!>
}
command <check> if ( #name# != Ada ) then msg <A stranger.> else msg <Hello, Ada.>
command <rename #who#> {
set string <name; #who#>
msg <Renamed.>
}
command <nest> if ( 1 = 1 ) then { if ( 1 = 2 ) then msg <inner then> else msg <inner else> } else msg <outer else>
command <twice> msg <$double(ab)$>
command <flags> {
flag on <lit>
if flag <lit> then msg <The flag is up.>
flag off <lit>
if not flag <lit> then msg <The flag is down.>
}
command <rule> if got <lamp> or here <box> and flag <lit> then msg <Rule says yes.> else msg <Rule says no.>
command <grab> give <lamp>
command <drop it> lose <lamp>
command <contents> for each object in <hall> msg <Here: #quest.thing#.>
command <menu> choose <drinks>
command <door> {
create exit north <hall; garden>
msg <A door appears.>
}
define variable <name>
type string
value <Ada>
end define
end define

define room <hall>
look <A bare hall.>
define object <lamp>
gain msg <The lamp is warm in your hand.>
properties <lose=The lamp clatters to the floor.>
end define
define object <box>
end define
end define

define room <garden>
look <Flowers everywhere.>
end define

define function <double>
return <$parameter(0)$$parameter(0)$>
end define

define selection <drinks>
info <Tea or coffee?>
choice <Tea> msg <A cup of tea.>
choice <Coffee> msg <A cup of coffee.>
end define
