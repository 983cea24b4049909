' objects-loop-lists.asl: loops that move a room's objects away, and what the room's lists say
' during and after them.
define game <Loop lists>
asl-version <350>
start <hall>
startscript clone <apple; apple; hall>
command <give all> for each object in <hall> give <#quest.thing#>
command <tell all> for each object in <hall> do <tell>
command <back all> for each object in <inventory> move <#quest.thing#; hall>
command <yard all> for each object in <hall> move <#quest.thing#; yard>
command <fetch all> for each object in <yard> do <fetch>
command <show lists> msg <plain: #quest.objects#|nformatted: #quest.formatobjects#>
end define

define type <thing>
prefix = a
end define

define procedure <tell>
give <#quest.thing#>
msg <left: #quest.objects#>
end define

define procedure <fetch>
move <#quest.thing#; hall>
msg <#quest.thing# back: #quest.objects#>
end define

define room <hall>
define object <apple>
alias <red apple>
type <thing>
end define
define object <pear>
type <thing>
action <gain> property <pear; alias=ripe pear>
end define
define object <ghost>
hidden
end define
define object <lamp>
invisible
end define
define object <box>
suffix <(open)>
end define
define object <coin>
prefix <the>
gain <You pocket the coin.>
end define
end define

define room <yard>
end define
