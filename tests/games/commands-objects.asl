' Giving, using, taking and dropping, each through its whole chain of reactions.
define game <Object Test>
    asl-version <350>
    start <yard>
end define

define room <yard>
    look <A muddy yard.>

    define object <coin>
        take <You pocket the coin.>
        gain msg <It feels lucky.>
        article <it>
    end define

    define object <bone>
        take
        article <it>
        drop everywhere <The bone lands in the mud.>
    end define

    define object <glue>
        take
        drop nowhere <The glue will not let go.>
    end define

    define object <key>
        take
        use on <gate> msg <The key turns in the gate.>
    end define

    define object <anvil>
        look <Far too heavy.>
    end define

    define object <dog>
        gender <he>
        give <bone> msg <The dog wags his tail and chews the bone.>
        give anything msg <The dog sniffs the #quest.give.object.name# and looks away.>
        speak msg <Woof!>
    end define

    define object <cat>
        gender <she>
        speak <Miaow.>
    end define

    define object <gate>
        use anything msg <The #quest.use.object# does nothing to the gate.>
    end define
end define
