' rooms-describe.asl: the default description, exits from every source, moving about.
define game <Rooms>
asl-version <350>
start <parlour>
end define

define room <parlour>
alias <Red Parlour>
prefix <the>
properties <suffix=(dim)>
indescription <You stand in>
look <Dust lies everywhere.>
north <library>
east <garden>
out <porch>
west msg <The west door is painted on.>
define object <lamp>
end define
define object <box>
alias <wooden box>
prefix <a>
end define
define object <rope>
suffix <(coiled)>
end define
define object <key>
hidden
end define
define object <ghost>
invisible
end define
end define

define room <porch>
alias <Front Porch>
description <A bare porch. The parlour is back in.>
out <parlour>
end define

define room <library>
south <parlour>
east <garden>
script {
msg <The books rustle as you enter.>
hide <book>
create exit up <library; attic>
create exit east <library; >
}
define object <book>
end define
define object <candle>
end define
end define

define room <garden>
description {
msg <Green everywhere, in |b#quest.currentroom#|xb.>
}
west <parlour>
end define

define room <attic>
down <library>
end define
