#!/usr/bin/env bash
# build.sh: builds the libFuzzer targets with clang into build-fuzz/ (or the folder given).
# Shared by fuzz/smoke.sh and fuzz/replay.sh, so both run what the fuzzers really link.
# Usage: fuzz/build.sh [DIR]
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
exec bash "$root/scripts/build.sh" "${1:-$root/build-fuzz}" -DKETH_FUZZ=ON \
    -DCMAKE_CXX_COMPILER=clang++
