' quest4-verbs.asl: a Quest 4 game's own verbs: synonyms, the ":" action name, a verb that
' shadows a built-in one, objects with an action, a text, a bare tag and neither.
define game <Verbs>
    asl-version <410>
    start <kitchen>
    command <lick #@thing#> msg <You lick #thing#: the command comes first.>
    verb <eat; consume; munch> msg <You can't eat #quest.lastobject#.>
    verb <light; ignite: OnLight> msg <You cannot light that.>
    verb <take> msg <You can't take that.>
    verb <lick> msg <The verb never sees this.>
    command <test normal> exec <take rock; normal>
end define

define room <kitchen>
    verb <sniff> msg <Nothing to smell.>
    define object <apple>
        look <A red apple.>
        properties <eat=Crunchy.>
    end define
    define object <candle>
        action <OnLight> msg <The candle burns.>
        properties <light=Never printed: the action comes first.>
    end define
    define object <rock>
        properties <sniff = The rock smells of rain.>
        take
    end define
    define object <pie>
        action <eat> {
            msg <You eat the pie.>
            hide <pie>
        }
        take <It is too hot to carry.>
    end define
end define

define room <garden>
end define

define text <intro>
end define
