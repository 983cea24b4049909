define room <r>
description {
if (a = b) then {
msg <x> } } else {
msg <y>
} else msg <z>
}
end define
