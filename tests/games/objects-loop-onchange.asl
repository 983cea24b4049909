' objects-loop-onchange.asl: a game that watches the room's object list: its onchange script
' runs on every move of a loop, as on any other move.
define game <Loop onchange>
asl-version <350>
start <hall>
command <give all> for each object in <hall> give <#quest.thing#>
command <changes> msg <%changes% changes; left: #quest.objects#>
define variable <changes>
type numeric
value <0>
end define
define variable <quest.objects>
type string
value <>
onchange inc <changes>
end define
end define

define room <hall>
define object <apple>
end define
define object <pear>
end define
define object <plum>
end define
end define
