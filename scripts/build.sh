#!/usr/bin/env bash
# build.sh: configures and builds one build folder quietly; the log is shown only on failure.
# Warnings are errors here (KETH_WERROR), unless the options given turn that off.
# Usage: scripts/build.sh DIR [cmake options...]
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
dir="$1"
shift
case "$dir" in
    /*) ;;
    *) dir="$root/$dir" ;;
esac
mkdir -p "$dir"
log="$dir/build.log"

if ! { cmake -S "$root" -B "$dir" -G Ninja -DKETH_WERROR=ON "$@" && cmake --build "$dir"; } >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "build: $dir failed (whole log in $log)"
    exit 1
fi
echo "build: $dir ok"
