#!/usr/bin/env bash
# corpus-play.sh: plays every real game of the shared corpus through keth-plain with the typed
# lines of corpus-play.in, and fails on a crash, a sanitizer report, an assertion, a hang or
# an exit other than a clean end or a one-line refusal.
#
# The corpus is REPO/../shared/corpus, or the folder KETH_CORPUS names; without it there is
# nothing to play and the script ends with status 77 (skipped). Games are played in parallel, each with a time limit. OUTDIR, when given, keeps
# every game's standard output and error there (NNN.out, NNN.err, and NNN.game naming it).
# With --quest-rules the games are played by Quest's own rules.
# Usage: corpus-play.sh [--quest-rules] KETH_PLAIN [OUTDIR]
set -uo pipefail

rules=""
if [ "${1:-}" = --quest-rules ]; then
    rules="--quest-rules"
    shift
fi
if [ $# -lt 1 ] || [ $# -gt 2 ]; then
    echo "usage: $0 [--quest-rules] KETH_PLAIN [OUTDIR]" >&2
    exit 2
fi
plain="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
if [ ! -x "$plain" ]; then
    echo "corpus-play: $1 is not an executable" >&2
    exit 2
fi
here="$(cd "$(dirname "$0")" && pwd)"
repo="$(cd "$here/../.." && pwd)"
corpus="${KETH_CORPUS:-$repo/../shared/corpus}"
if [ ! -d "$corpus" ]; then
    echo "corpus-play: no corpus at $corpus; skipped"
    exit 77
fi
corpus="$(cd "$corpus" && pwd)"

# Seconds one game may take under the sanitizer build; real games answer each line at once.
limit=20
jobs="$(nproc 2>/dev/null || echo 4)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
keep="${2:-}"
if [ -n "$keep" ]; then
    mkdir -p "$keep" || exit 2
    keep="$(cd "$keep" && pwd)"
fi
grep -v '^#' "$here/corpus-play.in" >"$scratch/commands"

# A library the corpus stores under another name ("..._b0__common.qlb") is copied into a
# folder beside the game under the name the game includes; games that include a library the
# corpus lacks are played as they are.
stage_game()
{
    local game="$1" work="$2"
    local dir names name stored staged=""
    dir="$(dirname "$game")"
    names="$(tr -d '\r' <"$game" | grep -aoiE '^[[:space:]]*!include[[:space:]]*<[^>]+>' |
        sed -E 's/.*<([^>]+)>/\1/')"
    while IFS= read -r name; do
        [ -n "$name" ] || continue
        [ -e "$dir/$name" ] && continue
        stored="$(find "$corpus" -type f -name "*__$name" -print -quit)"
        [ -n "$stored" ] || continue
        if [ -z "$staged" ]; then
            mkdir -p "$work/game"
            cp "$game" "$work/game/" || return 1
            staged="$work/game/$(basename "$game")"
        fi
        cp "$stored" "$work/game/$name" || return 1
    done <<<"$names"
    echo "${staged:-$game}"
}

# play_one INDEX GAME: plays one game and writes one verdict line to $scratch/INDEX.result:
# "played", "refused REASON" or "FAIL GAME: WHY".
play_one()
{
    local idx="$1" game="$2"
    local work="$scratch/$idx" label="${2#"$corpus"/}" staged status why=""
    mkdir -p "$work"
    staged="$(stage_game "$game" "$work")" || staged="$game"
    # The outer redirection silences the shell's own note on a game killed by a signal.
    # $rules is one word or none, so it is left unquoted.
    # shellcheck disable=SC2086
    { timeout -k 5 "$limit" "$plain" $rules --ticks-per-line 2 "$staged" \
        <"$scratch/commands" >"$work/out" 2>"$work/err"; } 2>/dev/null
    status=$?
    if [ -n "$keep" ]; then
        cp "$work/out" "$keep/$idx.out"
        cp "$work/err" "$keep/$idx.err"
        echo "$label" >"$keep/$idx.game"
    fi
    if grep -qaE 'Sanitizer|runtime error:' "$work/err"; then
        why="sanitizer report"
    elif grep -qa 'failed assertion' "$work/err"; then
        why="assertion failed"
    elif [ "$status" -eq 124 ] || [ "$status" -eq 137 ]; then
        why="still running after $limit s"
    elif [ "$status" -gt 128 ]; then
        why="killed by signal $((status - 128))"
    elif [ "$status" -eq 0 ] && [ -s "$work/err" ]; then
        why="status 0, but wrote to standard error"
    elif [ "$status" -eq 1 ] && { [ "$(wc -l <"$work/err")" -ne 1 ] ||
        ! grep -qa '^keth-plain: ' "$work/err"; }; then
        why="status 1 without a one-line message"
    elif [ "$status" -ne 0 ] && [ "$status" -ne 1 ]; then
        why="status $status"
    fi
    if [ -n "$why" ]; then
        {
            echo "FAIL $label: $why"
            head -n 20 "$work/err" | sed 's/^/    /'
        } >"$scratch/$idx.result"
    elif [ "$status" -eq 1 ]; then
        # The reason without the file name and without the game text it quotes, so that
        # refusals of one kind are counted together.
        local reason
        reason="$(head -n 1 "$work/err")"
        reason="${reason#"keth-plain: $staged: "}"
        reason="$(sed -E 's/[<"'\''].*//; s/[[:space:]]+$//' <<<"$reason")"
        echo "refused ${reason:-(no reason given)}" >"$scratch/$idx.result"
    else
        echo "played" >"$scratch/$idx.result"
    fi
    rm -rf "$work"
}
export -f play_one stage_game
export plain corpus scratch keep limit rules

start=$SECONDS
find "$corpus" -type f \( -name '*.asl' -o -name '*.ASL' -o -name '*.cas' \) -print0 | sort -z \
    >"$scratch/games"
total=0
while IFS= read -r -d '' game; do
    total=$((total + 1))
    printf '%03d\0%s\0' "$total" "$game"
done <"$scratch/games" >"$scratch/jobs"
xargs -0 -n 2 -P "$jobs" bash -c 'play_one "$1" "$2"' _ <"$scratch/jobs"

games=0
played=0
failed=0
declare -A refusals=()
for result in "$scratch"/*.result; do
    [ -e "$result" ] || continue
    games=$((games + 1))
    verdict="$(head -n 1 "$result")"
    case "$verdict" in
        played) played=$((played + 1)) ;;
        "refused "*)
            reason="${verdict#refused }"
            refusals["$reason"]=$(( ${refusals["$reason"]:-0} + 1 ))
            ;;
        *)
            cat "$result"
            failed=$((failed + 1))
            ;;
    esac
done
refused=0
details=""
while IFS= read -r reason; do
    [ -n "$reason" ] || continue
    refused=$((refused + refusals["$reason"]))
    details+="${details:+; }$reason: ${refusals["$reason"]}"
done < <(printf '%s\n' "${!refusals[@]}" | sort)
# A game whose player died before giving its verdict counts as failed too.
failed=$((failed + total - games))
echo "corpus-play: $total games in $((SECONDS - start)) s: $played played," \
    "$refused refused${details:+ ($details)}, $failed failed"
[ "$total" -gt 0 ] && [ "$failed" -eq 0 ]
