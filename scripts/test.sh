#!/usr/bin/env bash
# test.sh: sets up, builds and runs every test: unit and engine tests (plain, optimised for
# release and with sanitizers; the fuzz regression inputs among them), the transcripts, the
# corpus games, the terminal test of keth, and the libFuzzer build of the fuzz targets on their
# kept inputs (fuzz/replay.sh). The random fuzz run, fuzz/smoke.sh, stays out
# of this pass or fail: its fresh findings must not fail a change unrelated to them.
# The corpus is ../shared/corpus beside the repository, or KETH_CORPUS; without one its
# steps are reported as skipped.
set -uo pipefail

root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
# The build folders; a developer may point them elsewhere (KETH_BUILD=build-me).
build="${KETH_BUILD:-build}"
asan="$build-asan"
bash "$root/scripts/setup.sh" || exit 1

passed=0
failed=0
skipped=0
failures=()

step()
{
    local name="$1"
    shift
    echo "== $name"
    "$@"
    local status=$?
    # 77: the step had nothing to test here (the corpus is missing).
    if [ "$status" -eq 0 ]; then
        passed=$((passed + 1))
    elif [ "$status" -eq 77 ]; then
        skipped=$((skipped + 1))
        echo "== $name SKIPPED"
    else
        failed=$((failed + 1))
        failures+=("$name")
        echo "== $name FAILED"
        return 1
    fi
}

unit_tests()
{
    "$1/keth_tests" --gtest_brief=1
}

if step "build" bash scripts/build.sh "$build"; then
    step "unit and engine tests" unit_tests "$build"
    step "transcripts" bash tests/e2e/run-transcripts.sh "$build/keth-plain"
    step "keth-plain command line" bash tests/e2e/plain-test.sh "$build/keth-plain"
    step "terminal test of keth" bash tests/e2e/tmux-test.sh "$build/keth"
fi
# The optimised build players install; it must build warning-free too.
if step "release build" bash scripts/build.sh "$build-release" -DCMAKE_BUILD_TYPE=Release; then
    step "unit and engine tests, release" unit_tests "$build-release"
    step "transcripts, release" bash tests/e2e/run-transcripts.sh "$build-release/keth-plain"
    step "install" bash tests/e2e/install-test.sh "$build-release"
fi
if step "sanitizer build" bash scripts/build.sh "$asan" -DKETH_SANITIZE=ON; then
    step "unit and engine tests, sanitizers" unit_tests "$asan"
    step "transcripts, sanitizers" bash tests/e2e/run-transcripts.sh "$asan/keth-plain"
    step "corpus games, sanitizers" bash tests/e2e/corpus-play.sh "$asan/keth-plain"
    step "corpus games by Quest's rules, sanitizers" \
        bash tests/e2e/corpus-play.sh --quest-rules "$asan/keth-plain"
fi

# The fuzz targets as libFuzzer links them (clang), on the inputs kept from earlier runs.
step "fuzz targets, kept inputs" bash fuzz/replay.sh "$build-fuzz"

echo
for name in "${failures[@]}"; do
    echo "failed: $name"
done
echo "steps: $passed passed, $failed failed, $skipped skipped"
[ "$failed" -eq 0 ]
