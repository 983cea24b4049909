#!/usr/bin/env bash
# setup.sh: installs the Debian packages that building and testing Keth need, if any is missing.
set -euo pipefail

packages=(
    cmake g++ ninja-build                 # the build
    libglktermw-dev libncurses-dev        # the console front end
    googletest libgtest-dev               # the unit and engine tests
    tmux                                  # the end-to-end test of the console front end
    clang libclang-rt-14-dev              # the fuzz targets and their sanitizers
)

missing=()
for pkg in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$pkg")
    fi
done
if [ ${#missing[@]} -eq 0 ]; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=(env)
else
    as_root=(sudo env)
fi
echo "setup: installing ${missing[*]}"
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update -qq
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "${missing[@]}" >/dev/null
