' A game's own commands, synonyms and names typed in any case.
define game <Pattern Test>
    asl-version <350>
    start <hall>
    game author <Tester>
    game version <1.0>
    game info <A test of command patterns.>
    command <jump> msg <You jump on the spot.>
    command <xyzzy> msg <Nothing happens.>
    command <Say #words#> msg <You say "#words#".>
    command <give #@first# to #@second#> msg <You offer #first# to #second#.>
end define

define synonyms
    pick up; grab = take
    shine = polish
end define

define room <hall>
    look <A plain hall.>
    command <xyzzy> msg <A hollow voice says "fool".>
    command <polish #@thing#; rub #@thing#> msg <You polish the #thing#.>
    north <kitchen>

    define object <gecko key>
        alias <Gecko Key>
        prefix <the>
        take
    end define

    define object <ball1>
        alias <ball>
        detail <red ball>
        take
    end define

    define object <ball2>
        alias <ball>
        detail <blue ball>
        take
    end define
end define

define room <kitchen>
    look <A small kitchen.>
    command <look> msg <You glance around the kitchen.>
    command <stare> exec <look;normal>
    command <shout #words> msg <Never printed.>
    south <hall>
end define
