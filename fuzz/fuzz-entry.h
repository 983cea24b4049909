// fuzz-entry.h: a fuzz target's two entry points, for libFuzzer or for the regression replay.
#pragma once

#include <cstddef>
#include <cstdint>

// A fuzz build (KETH_LIBFUZZER) names them as libFuzzer expects. Every other build compiles
// the same targets into keth_tests under their own names, where the replay of
// fuzz/regressions/ calls them (tests/unit/fuzz-regressions-test.cpp), so the targets build,
// and their findings stay fixed, in every build.
#ifdef KETH_LIBFUZZER
#define KETH_FUZZ_INITIALIZE(target) extern "C" int LLVMFuzzerInitialize(int*, char***)
#define KETH_FUZZ_ONE_INPUT(target) \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
#else
#define KETH_FUZZ_INITIALIZE(target) int target##_initialize(int*, char***)
#define KETH_FUZZ_ONE_INPUT(target) \
    int target##_one_input(const std::uint8_t* data, std::size_t size)
#endif
