#!/usr/bin/env bash
# play.sh: sets up, builds and plays the bundled demo game (or the game given) in keth, by
# Quest's own rules, which the games were written for.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
# A player's build: a warning of a newer compiler must not keep the game from starting.
bash "$root/scripts/build.sh" build -DKETH_WERROR=OFF
exec "$root/build/keth" -quest-rules "${1:-$root/games/demo.asl}"
