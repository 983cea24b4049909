!include <kit.lib>
!include <KIT.lib>
define game <Merged>
asl-version <350>
start <room>
end define
define synonyms
grab = take
end define
define room <room>
end define

%%library
!library
!asl-version <311>
!include <kit.lib>
!addto game
    command <jump> {
        msg <Jump.>
    }
    else {
!addto synonyms
!end
define game <ignored>
end define
define room <room>
define object <x>
end define
!addto type <default>
weight = 1
define synonyms
fetch = take
end define
!QDK
