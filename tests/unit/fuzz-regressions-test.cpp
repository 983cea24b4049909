// fuzz-regressions-test.cpp: every input in fuzz/regressions/ replayed through its fuzz target.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "util/trace.h"

int load_fuzzer_initialize(int*, char***);
int load_fuzzer_one_input(const std::uint8_t* data, std::size_t size);
int play_fuzzer_initialize(int*, char***);
int play_fuzzer_one_input(const std::uint8_t* data, std::size_t size);
int script_fuzzer_initialize(int*, char***);
int script_fuzzer_one_input(const std::uint8_t* data, std::size_t size);
int restore_fuzzer_initialize(int*, char***);
int restore_fuzzer_one_input(const std::uint8_t* data, std::size_t size);

namespace {

struct Target {
    const char* name;  // its folder of regression inputs
    int (*initialize)(int*, char***);
    int (*one_input)(const std::uint8_t*, std::size_t);
};

constexpr Target targets[] = {
    {"load_fuzzer", load_fuzzer_initialize, load_fuzzer_one_input},
    {"play_fuzzer", play_fuzzer_initialize, play_fuzzer_one_input},
    {"script_fuzzer", script_fuzzer_initialize, script_fuzzer_one_input},
    {"restore_fuzzer", restore_fuzzer_initialize, restore_fuzzer_one_input},
};

std::vector<std::filesystem::path> inputs_of(const char* target)
{
    const std::filesystem::path dir =
        std::filesystem::path(KETH_SOURCE_DIR) / "fuzz" / "regressions" / target;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir)) {
        if (entry.is_regular_file())
            files.push_back(entry.path());
    }
    // In name order, so that a run is the same run every time.
    std::sort(files.begin(), files.end());
    return files;
}

}  // namespace

// A target aborts on a finding (a sanitizer report, a script level left open, a slow call
// with KETH_FUZZ_CALL_MS set) and lets a logic error escape, either of which fails this test.
TEST(FuzzRegressions, EveryInputReplaysCleanly)
{
    for (const Target& target : targets) {
        const std::vector<std::filesystem::path> files = inputs_of(target.name);
        EXPECT_FALSE(files.empty()) << target.name;
        target.initialize(nullptr, nullptr);
        for (const std::filesystem::path& file : files) {
            SCOPED_TRACE(file.string());
            std::ifstream in(file, std::ios::binary);
            const std::string bytes{std::istreambuf_iterator<char>(in),
                                    std::istreambuf_iterator<char>()};
            EXPECT_EQ(target.one_input(reinterpret_cast<const std::uint8_t*>(bytes.data()),
                                       bytes.size()),
                      0);
        }
        // The targets leave the trace channel on their own sink.
        set_trace_stream(nullptr);
    }
}
