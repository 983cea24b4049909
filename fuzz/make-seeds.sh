#!/bin/bash
# make-seeds.sh: builds seed folders for the fuzz targets from the corpus and the test games.
# Usage: fuzz/make-seeds.sh OUTDIR   (creates OUTDIR/play_fuzzer and OUTDIR/script_fuzzer)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
out=${1:?usage: make-seeds.sh OUTDIR}
corpus="$here/../../shared/corpus"
mkdir -p "$out/play_fuzzer" "$out/script_fuzzer"

commands=$'look\nn\ns\ne\nw\nout\ninventory\ntake lamp\nget all\nx lamp\ndrop lamp\nuse key on door\ngive coin to man\ntalk to man\nhelp\nundo\nabout\n1\n2'
answers=$'1\n2\nyes'

n=0
while IFS= read -r -d '' game; do
    n=$((n + 1))
    { cat "$game"; printf '\n%%%%\n%s\n%%%%\n%s\n' "$commands" "$answers"; } \
        > "$out/play_fuzzer/game-$n"
done < <(find "$corpus" "$here/../tests/games" -type f \
             \( -iname '*.asl' -o -iname '*.cas' -o -iname '*.lib' \) -print0 2>/dev/null)

# Script seeds: a mode character ('0' statement, '1' text, '2' condition), then the text.
i=0
while IFS= read -r line; do
    i=$((i + 1))
    printf '%s' "$line" > "$out/script_fuzzer/seed-$i"
done <<'SEEDS'
0msg <Hello #name#, you have %score% points.>
0if got <lamp> and here <man> or flag <lit> then msg <a> else { msg <b> }
0for <i; 1; 4> msg <%i%>
0for each object in <hall> msg <#quest.thing#>
0repeat while is <%count%;lt;10> do <greet>
0set numeric <a[3]; 7>
0setstring <b[2]; text>
0choose <menu>
0create exit north <hall; kitchen>
0exec <take lamp>
0do <recurse>
0property <lamp; heavy; not lit; weight=5>
0action <box; open> msg <Opened.>
0doaction <box; open>
0goto <kitchen>
0give <lamp>
0timeron <tick>
0enter <answer>
1#name# %count% #lamp:colour# #(name):alias# #@name# $twice(ab)$ $lcase(ABC)$ $rand(9;1)$
1$instr(3; hello; l)$ $mid(hello; 1; 3)$ $left(hi;5)$ 50% off
2is <%count%;gt=;3> and not got <box>
2is <b;!=;b> or exists <lamp; report>
2real <hall> and property <lamp; lit> and action <man; speak>
SEEDS
