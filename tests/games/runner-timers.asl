' runner-timers.asl: timers driven by one tick after every typed line.
define game <Timers>
asl-version <350>
start <room>
end define

define room <room>
command <wait> msg <You wait.>
command <light fuse> {
msg <You light the fuse.>
timeron <fuse>
}
command <stamp> {
msg <You stamp the fuse out.>
timeroff <fuse>
}
command <start clock> timeron <clock>
command <finish> stop
end define

define timer <bell>
interval <3>
enabled
action msg <The bell rings.>
end define

define timer <fuse>
interval <3>
disabled
action msg <Boom.>
end define

define timer <clock>
interval <1>
disabled
action {
msg <Tick.>
timeron <clock>
}
end define
