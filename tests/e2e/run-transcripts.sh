#!/usr/bin/env bash
# run-transcripts.sh: plays every tests/games/NAME.in through keth-plain and compares the
# output byte for byte with NAME.out.
#
# The game is NAME.asl or NAME.cas beside it, or the path written in NAME.game (relative to
# tests/games), for a game that lives elsewhere. NAME.args holds extra keth-plain options.
# With --update, the named transcripts' NAME.out are written from what keth-plain prints now
# (read the diff before committing it); every name must be given, none is updated by default.
# Usage: run-transcripts.sh KETH_PLAIN [NAME...]
#        run-transcripts.sh KETH_PLAIN --update NAME...
set -uo pipefail

usage()
{
    echo "usage: $0 KETH_PLAIN [NAME...]" >&2
    echo "       $0 KETH_PLAIN --update NAME..." >&2
    exit 2
}
[ $# -ge 1 ] || usage
plain="$(cd "$(dirname "$1")" && pwd)/$(basename "$1")"
shift
update=0
if [ "${1:-}" = "--update" ]; then
    update=1
    shift
    [ $# -ge 1 ] || usage
fi
games="$(cd "$(dirname "$0")/../games" && pwd)"
# A NAME.game line "corpus/PATH" names a game of the shared corpus (../shared/corpus beside
# the repository, or KETH_CORPUS); without the corpus such a transcript is skipped.
corpus="${KETH_CORPUS:-$games/../../../shared/corpus}"
cd "$games"

names=("$@")
if [ ${#names[@]} -eq 0 ]; then
    for input in *.in; do
        [ -e "$input" ] && names+=("${input%.in}")
    done
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT

game_of()
{
    local name="$1"
    if [ -f "$name.game" ]; then
        local line
        line="$(head -n 1 "$name.game")"
        case "$line" in
            corpus/*) echo "$corpus/${line#corpus/}" ;;
            *) echo "$line" ;;
        esac
    elif [ -f "$name.asl" ]; then
        echo "$name.asl"
    elif [ -f "$name.cas" ]; then
        echo "$name.cas"
    fi
}

passed=0
failed=0
skipped=0
for name in "${names[@]}"; do
    game="$(game_of "$name")"
    if [ -f "$name.game" ] && [[ "$(head -n 1 "$name.game")" == corpus/* ]] &&
        [ ! -d "$corpus" ]; then
        echo "SKIP $name: no corpus at $corpus"
        skipped=$((skipped + 1))
        continue
    fi
    if [ -z "$game" ] || [ ! -f "$game" ] || [ ! -f "$name.in" ] ||
        { [ "$update" -eq 0 ] && [ ! -f "$name.out" ]; }; then
        echo "FAIL $name: needs $name.in, $name.out and a game (.asl, .cas or .game)"
        failed=$((failed + 1))
        continue
    fi
    args=()
    if [ -f "$name.args" ]; then
        read -r -a args <"$name.args"
    fi
    actual="$scratch/$name.out"
    timeout 60 "$plain" "${args[@]}" "$game" <"$name.in" >"$actual" 2>"$scratch/$name.err"
    status=$?
    if [ $status -ne 0 ]; then
        echo "FAIL $name: keth-plain exited with status $status"
        head -n 20 "$scratch/$name.err"
        failed=$((failed + 1))
    elif [ "$update" -eq 1 ]; then
        if cmp -s "$name.out" "$actual"; then
            echo "unchanged $name.out"
        else
            cp "$actual" "$name.out"
            echo "updated $name.out"
        fi
        passed=$((passed + 1))
    elif ! cmp -s "$name.out" "$actual"; then
        echo "FAIL $name: output differs from $name.out"
        diff -u --label "$name.out (expected)" --label "$name.out (actual)" \
            "$name.out" "$actual" | head -n 80
        failed=$((failed + 1))
    else
        passed=$((passed + 1))
    fi
done
summary="transcripts: $passed passed, $failed failed"
[ "$skipped" -eq 0 ] || summary+=", $skipped skipped"
echo "$summary"
[ "$failed" -eq 0 ]
