define type <t1>
type <t2>
type <t2>
end define
define type <t2>
type <t3>
type <t3>
end define
define type <t3>
type <t4>
type <t4>
end define
define type <t4>
type <t5>
type <t5>
end define
define type <t5>
type <t6>
type <t6>
end define
define type <t6>
type <t7>
type <t7>
end define
define type <t7>
type <t8>
type <t8>
end define
define type <t8>
type <t9>
type <t9>
end define
define type <t9>
type <t10>
type <t10>
end define
define type <t10>
type <t11>
type <t11>
end define
define type <t11>
type <t12>
type <t12>
end define
define type <t12>
type <t13>
type <t13>
end define
define type <t13>
type <t14>
type <t14>
end define
define type <t14>
type <t15>
type <t15>
end define
define type <t15>
type <t16>
type <t16>
end define
define type <t16>
type <t17>
type <t17>
end define
define type <t17>
type <t18>
type <t18>
end define
define type <t18>
type <t19>
type <t19>
end define
define type <t19>
type <t20>
type <t20>
end define
define type <t20>
type <t21>
type <t21>
end define
define type <t21>
type <t22>
type <t22>
end define
define type <t22>
type <t23>
type <t23>
end define
define type <t23>
type <t24>
type <t24>
end define
define type <t24>
type <t25>
type <t25>
end define
define object <o>
type <t1>
properties <p=#o:q#>
end define
