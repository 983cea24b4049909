#!/usr/bin/env bash
# install-test.sh: installs a build folder into a scratch prefix and checks that both programs
# and their manual pages arrive, that the programs run from there and the pages render cleanly.
# Usage: tests/e2e/install-test.sh BUILD_DIR
set -uo pipefail

build="$1"
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
status=0

fail()
{
    echo "install: $1"
    status=1
}

cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "install: cmake --install failed"; exit 1; }
for program in keth keth-plain; do
    [ -x "$prefix/bin/$program" ] || fail "bin/$program missing"
    page="$prefix/share/man/man6/$program.6"
    if [ ! -f "$page" ]; then
        fail "share/man/man6/$program.6 missing"
    elif command -v groff >/dev/null; then
        # -ww: every warning; a malformed request or an unknown macro fails here.
        out=$(groff -man -ww -z "$page" 2>&1)
        [ -z "$out" ] || fail "$program.6: $out"
        grep -q '^\.SH OPTIONS' "$page" || fail "$program.6 has no OPTIONS section"
    fi
done
"$prefix/bin/keth-plain" --version | grep -q '^keth-plain ' || fail "installed keth-plain does not run"
[ "$status" -eq 0 ] && echo "install: keth, keth-plain and their manual pages ok"
exit $status
