#!/usr/bin/env bash
# replay.sh: builds the libFuzzer targets and runs each once on every input kept in
# fuzz/regressions/<target>/. Deterministic (no new inputs are made), so scripts/test.sh runs
# it: it proves that the targets still link with libFuzzer and that no kept input fails there.
# Usage: fuzz/replay.sh [DIR]
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build-fuzz}"
bash "$root/fuzz/build.sh" "$build" || exit 1

status=0
for src in "$root"/fuzz/*_fuzzer.cpp; do
    target="$(basename "$src" .cpp)"
    inputs=("$root/fuzz/regressions/$target"/*)
    [ -f "${inputs[0]}" ] || continue
    # Given files rather than folders, libFuzzer runs each of them once and stops.
    if ! "$build/$target" -rss_limit_mb=2048 "${inputs[@]}" >"$build/$target-replay.log" 2>&1; then
        tail -n 40 "$build/$target-replay.log"
        echo "replay: $target failed on a kept input"
        status=1
    else
        echo "replay: $target ran ${#inputs[@]} kept inputs"
    fi
done
exit $status
