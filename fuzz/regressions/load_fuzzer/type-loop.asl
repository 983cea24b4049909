define type <a>
type <b>
x = 1
end define
define type <b>
type <a>
type <b>
end define
define object <o>
type <a>
end define
