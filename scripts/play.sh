#!/usr/bin/env bash
# play.sh: sets up, builds and plays the bundled demo game (or the game given) in keth.
set -euo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
bash "$root/scripts/setup.sh"
bash "$root/scripts/build.sh" build
exec "$root/build/keth" "${1:-$root/games/demo.asl}"
