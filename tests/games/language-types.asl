' language-types.asl: type blocks with properties and actions, $thisobject$, and the game
' block's own properties, actions, types and room description; places and "go to";
' clone.
define game <Types>
asl-version <350>
start <armoury>
properties <mood=calm>
type <bell>
action <shout> msg <The game shouts: $thisobject$.>
description {
msg <|b#quest.formatroom#|xb ($thisobject$ describes it)>
if ( #quest.formatobjects# <> ) then msg <Here: #quest.formatobjects#.>
if ( #quest.doorways.places# <> ) then msg <You can go to #quest.doorways.places#.>
}
command <swing #@thing#> doaction <#thing#; swing>
command <weigh #@thing#> msg <The #thing# weighs #(thing):weight#; $objectproperty(#thing#; heavy)$.>
command <mood> msg <The mood is #game:mood#, $objectproperty(game; mood)$, and the bell rings #game:ring#.>
command <excite> {
property <game; mood=excited>
action <game; shout> msg <The game shouts louder.>
}
command <shout> doaction <game; shout>
command <forge> {
clone <sword; sword2>
msg <A second sword appears.>
}
command <nothing> msg <[$thisobject$/$thisobjectname$]>
end define

define type <bell>
ring = twice
end define

define type <weapon>
properties <weight=3; heavy=yes; take>
action <swing> msg <You swing the $thisobjectname$ ($thisobject$).>
end define

define room <armoury>
north <gallery>
define object <sword>
type <weapon>
end define
define object <axe>
type <weapon>
alias <battle axe>
properties <weight=5>
end define
define object <club>
type <weapon>
action <swing> msg <The $thisobjectname$ is too clumsy to swing.>
end define
end define

define room <gallery>
description <A long gallery with its own description.>
south <yard>
end define

define room <yard>
place <the; armoury>
place <gallery> msg <The gallery door is stuck.>
end define
