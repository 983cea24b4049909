#!/usr/bin/env bash
# smoke.sh: builds the fuzz targets and runs each one briefly on its seeds; fails on a finding.
# A random run, kept out of scripts/test.sh: run it after a change to the engine.
# Usage: fuzz/smoke.sh [SECONDS_IN_ALL]   (default 60, shared out among the targets)
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build-fuzz"
total=${1:-60}

bash "$root/fuzz/build.sh" "$build" || exit 1

targets=()
for src in "$root"/fuzz/*_fuzzer.cpp; do
    targets+=("$(basename "$src" .cpp)")
done
[ "${#targets[@]}" -gt 0 ] || { echo "no fuzz targets"; exit 1; }
each=$(( total / ${#targets[@]} ))
[ "$each" -ge 5 ] || each=5

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# Targets that read their own input layout get seeds made for them.
if [ -x "$root/fuzz/make-seeds.sh" ]; then
    "$root/fuzz/make-seeds.sh" "$work/seeds" >/dev/null 2>&1 || true
fi

status=0
for target in "${targets[@]}"; do
    seeds=()
    if [ -d "$work/seeds/$target" ]; then
        seeds+=("$work/seeds/$target")
    else
        corpus="${KETH_CORPUS:-$root/../shared/corpus}"
        [ -d "$corpus" ] && seeds+=("$corpus")
        [ -d "$root/tests/games" ] && seeds+=("$root/tests/games")
    fi
    [ -d "$root/fuzz/regressions/$target" ] && seeds+=("$root/fuzz/regressions/$target")
    # New inputs go to a scratch folder, so the seed folders stay as they are.
    mkdir -p "$work/new/$target" "$work/artifacts/$target"
    echo "== $target: ${each}s"
    # A run this short cannot wait for the engine's own bound on an endless loop.
    if ! KETH_FUZZ_STATEMENT_LIMIT=5000 "$build/$target" -max_total_time="$each" -timeout=10 \
            -rss_limit_mb=2048 -max_len=65536 -print_final_stats=1 \
            -artifact_prefix="$work/artifacts/$target/" \
            "$work/new/$target" "${seeds[@]}" >"$work/$target.log" 2>&1; then
        tail -n 60 "$work/$target.log"
        for found in "$work/artifacts/$target"/*; do
            [ -f "$found" ] || continue
            mkdir -p "$root/fuzz/findings/$target"
            cp "$found" "$root/fuzz/findings/$target/"
            echo "finding kept as fuzz/findings/$target/$(basename "$found")"
        done
        status=1
    else
        grep -E '^stat::(number_of_executed_units|new_units_added)' "$work/$target.log"
        grep -E 'cov: [0-9]+' "$work/$target.log" | tail -n 1
    fi
done
exit $status
