#!/bin/bash
# make-seeds.sh: builds seed folders for the fuzz targets from the corpus and the test games.
# Usage: fuzz/make-seeds.sh OUTDIR
#   creates OUTDIR/play_fuzzer (a game, "%%", typed lines, "%%", answers),
#   OUTDIR/script_fuzzer (a mode byte and one line) and OUTDIR/load_fuzzer (the games).
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: make-seeds.sh OUTDIR}
corpus="${KETH_CORPUS:-$here/../../shared/corpus}"
tests="$here/../tests/games"
mkdir -p "$out/play_fuzzer" "$out/script_fuzzer" "$out/load_fuzzer"

generic=$'look\nn\ns\ne\nw\nu\nd\nout\ngo north\ninventory\ni\nget all\nhelp\nabout\nundo\nundo\n'
answers=$'1\n2\nyes\nAda\n1'

# Lines a player of this game might type: its own command patterns with the variables filled
# by its object names, and the built-in verbs on the first of those objects.
typed_lines()
{
    local game=$1
    local objects
    objects=$(grep -aoE 'define object <[^>]{1,40}>' "$game" |
              sed -E 's/^define object <(.*)>$/\1/' | head -n 8 || true)
    local first second
    first=$(printf '%s\n' "$objects" | sed -n 1p)
    second=$(printf '%s\n' "$objects" | sed -n 2p)
    [ -n "$first" ] || first=lamp
    [ -n "$second" ] || second=$first
    printf '%s' "$generic"
    while IFS= read -r obj; do
        [ -n "$obj" ] || continue
        printf 'x %s\ntake %s\nlook at %s\nspeak to %s\nuse %s\n' "$obj" "$obj" "$obj" "$obj" \
            "$obj"
    done <<<"$objects"
    printf 'give %s to %s\nuse %s on %s\ndrop %s\n' "$first" "$second" "$first" "$second" \
        "$first"
    grep -aoE '^[[:space:]]*command <[^>;]{1,60}' "$game" | sed -E 's/^[[:space:]]*command <//' |
        head -n 12 | sed -E "s/#@?[^#]*#/$first/g" | tr 'A-Z' 'a-z' || true
}

n=0
while IFS= read -r -d '' game; do
    n=$((n + 1))
    cp "$game" "$out/load_fuzzer/game-$n"
    base=${game%.*}
    if [ -f "$base.in" ]; then
        lines=$(cat "$base.in")
    else
        lines=$(typed_lines "$game" | head -n 60)
    fi
    { cat "$game"; printf '\n%%%%\n%s\n%%%%\n%s\n' "$lines" "$answers"; } \
        > "$out/play_fuzzer/game-$n"
done < <(find "$corpus" "$tests" -type f \
             \( -iname '*.asl' -o -iname '*.cas' -o -iname '*.lib' -o -iname '*.game' \) \
             -print0 2>/dev/null | sort -z)

# Script seeds: a mode character, then the text. '0' runs a statement, '1' expands a text,
# '2' evaluates a condition, '3' types a command; '4' to '7' do the same with traces on.
i=0
while IFS= read -r line; do
    i=$((i + 1))
    printf '%s' "$line" > "$out/script_fuzzer/seed-$i"
done <<'SEEDS'
0msg <Hello #name#, you have %score% points.>
0if got <lamp> and here <man> or flag <lit> then msg <a> else { msg <b> }
0if is <1;1> then { if is <1;2> then msg <x> else msg <y> } else msg <z>
0for <i; 1; 4> msg <%i%>
0for each object in <hall> msg <#quest.thing#>
0for each object in game msg <#quest.thing#>
0repeat while is <%count%;lt;10> do <greet>
0repeat until is <1;1> do <greet>
0set numeric <a[3]; 7>
0set string <s[2]; text>
0setstring <b[2]; text>
0setvar <v; 3*4>
0set interval <tick; 5>
0inc <count; 2>
0dec <score>
0choose <menu>
0create exit north <hall; kitchen>
0create exit <hall; kitchen>
0exec <take lamp>
0exec <look; normal>
0do <recurse>
0do <greet>
0property <lamp; heavy; not lit; weight=5; [alias=lantern]>
0action <box; open> msg <Opened.>
0doaction <man; speak>
0goto <kitchen>
0give <lamp>
0lose <lamp>
0move <box; kitchen>
0hide <box>
0reveal <ghost>
0flag on <lit>
0timeron <tick>
0timeroff <tick>
0enter <answer>
0displaytext <intro>
0say <#name#>
0debug <x>
0pause <100>
0wait <Press a key>
0playerwin
0{ msg <braced> }
0do <args(a; b)>
0do <greet()>
0do <args(a>
0clone <lamp; lamp2; kitchen>
0clone <box; box>
0clone <ghost; ghost2>
0helpmsg <Help for #name#.>
0doaction <game; ring>
0doaction <box; shake>
0property <game; mood=wild>
0action <game; ring> msg <Rung.>
0set <count[2]; 5>
0set <name[1]; Bob>
0goto <nowhere>
0create exit north <hall; nowhere>
0msg <|b|i|u|cr|s20|jcStyled|xb|xi|xu|cb|s00|n|jl>
1#name# %count% #lamp:colour# #(name):alias# #@name# $twice(ab)$ $lcase(ABC)$ $rand(9;1)$
1$instr(3; hello; l)$ $mid(hello; 1; 3)$ $left(hi;5)$ $right(abc;2)$ 50% off
1$deep(a)$ $numberparameters$ $parameter(0)$ $symbol(gt)$ $capfirst(word)$ $ucase(a)$
1$objectproperty(lamp; alias)$ $locationof(lamp)$ $timerstate(tick)$ $lengthof(abc)$
1#a[2]# %a[b[1]]% #quest.command# ## %% $$ #(x:y#
1$thisobject$ $thisobjectname$ #game:mood# $objectproperty(game; mood)$ #box:mass#
1#quest.lastobject# #quest.doorways.places# #box:dense#
2is <%count%;gt=;3> and not got <box>
2is <b;!=;b> or exists <lamp; report>
2real <hall> and property <lamp; lit> and action <man; speak>
2not not here <ghost> or ask <Sure?>
2is <2 lt; 10> and is <10 gt; 9+2> or is <[a];a>
2not is <$lengthof(#name#)$;gt;1> and is <%count%;!=;5>
3take lamp
3grab the brass lamp please
3put lamp in box
3shout hello there
3a b c d x
3give box to man
3use lamp on box
3look at spirit ghost
3x box
3n
3up
3drop box
3inventory
3about
3undo
3quit
3go to the hall
3go to cellar
3go to nowhere
3go to
SEEDS

# A source game with the forms the preprocessing rewrites: continued lines, conditions with
# parentheses inside them, <>, not, loops, and a braced else chain.
cat > "$out/load_fuzzer/language-forms" <<'GAME'
define game <Forms>
start <room>
command <count #n#> if not ( $lengthof(#n#)$ > 1 ) then msg <One.> else {if ( #n# <> 10 ) then _
  msg <Many.> else msg <Ten.>
}
command <weigh> if ( $objectproperty(box; weight)$ > 3 ) and ( #(box):weight# < ( 5 ) ) then msg <Heavy.>
command <climb> repeat while ( %n% < $lengthof(abc)$ ) do <up(%n%)>
command <odd> if ((a = b) or ( c = (d) then msg <odd _
end define
define type <thing>
properties <weight=4; heavy>
action <lift> msg <Lifting $thisobject$.>
end define
define room <room>
place <the; yard>
place <shed> msg <Shut.>
define object <box>
type <thing>
end define
end define
define room <yard>
end define
define procedure <up>
inc <n; $parameter(0)$>
end define
GAME

# Library seeds: a game, the marker line "%%library", then the library it includes.
lib_seed()
{
    local game=$1 library=$2 name=$3
    [ -f "$game" ] && [ -f "$library" ] || return 0
    { cat "$game"; printf '\n%%%%library\n'; cat "$library"; } > "$out/load_fuzzer/library-$name"
}
archive="$corpus/textadventures__archive"
lib_seed "$archive/forumattachments/21/convTest.asl" "$archive/forumattachments/21/convNode.lib" conv
lib_seed "$archive/forum-posts/games_1682_p13634.asl" \
    "$archive/forum-posts/games_1824_p14603_b0__common.qlb" common
