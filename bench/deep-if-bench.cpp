// deep-if-bench.cpp: one line of thousands of nested ifs, or of an else-if chain, bare or in
// braces, run until the depth bound stops it: whether time and memory stay linear in the
// line's length.
//
// Usage: deep-if-bench [--one SHAPE LEVELS], SHAPE one of then, else, braced-then,
// braced-else. Lines of up to 790 levels run to their end (repeated, for a measurable time);
// longer ones stop at the bound of 800 levels, so their cost is that of reading the line. A
// braced part is two levels, its braces' and its if's, so braced lines have half as many ifs.
// Each size runs in a process of its own, so that its peak resident memory is its own. Goal:
// the largest cost per level within a small factor (about 1) of the smallest, and memory a
// small multiple of the line.
#include <sys/resource.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "bench/silent-interface.h"
#include "gamefile/readfile.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

const char* const game =
    "define game <Deep>\nasl-version <350>\nstart <room>\nend define\n\n"
    "define room <room>\nend define\n";

// Nested then-parts, or else-parts whose conditions all fail, bare or each in braces.
struct Shape {
    const char* name;
    const char* title;
    const char* level;  // one if, up to the part that holds the next
    const char* close;  // what ends a level after the innermost statement
    long levels_per_if;
};

const Shape shapes[] = {
    {"then", "nested then-ifs", "if is <1;1> then ", "", 1},
    {"else", "else-if chain", "if is <1;2> then msg <no> else ", "", 1},
    {"braced-then", "nested braced then-ifs", "if is <1;1> then {", "}", 2},
    {"braced-else", "braced else-if chain", "if is <1;2> then msg <no> else {", "}", 2},
};

std::string deep_line(const Shape& shape, long ifs)
{
    const std::string level = shape.level;
    const std::string close = shape.close;
    std::string line;
    line.reserve((level.size() + close.size()) * static_cast<std::size_t>(ifs) + 16);
    for (long i = 0; i < ifs; ++i)
        line += level;
    line += "msg <deep>";
    for (long i = 0; i < ifs; ++i)
        line += close;
    return line;
}

long peak_rss_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Runs one line in this process: prints its length, the seconds one run took, the peak
// resident memory before and after, and the diagnostics of one run.
int run_one(const Shape& shape, long ifs)
{
    set_trace_stream(nullptr);
    SilentInterface gi;
    gi.game = game;
    keth_implementation engine(&gi);
    engine.gf = load_game_file(&gi, "deep.asl");
    engine.state = KethState(&gi, engine.gf);
    engine.state.running = true;
    engine.state.location = "room";
    const std::string line = deep_line(shape, ifs);
    const long rss_before = peak_rss_kb();
    // Repeated for a tenth of a second at least, where one run is quicker.
    long runs = 0;
    gi.diagnostics = 0;
    const auto start = std::chrono::steady_clock::now();
    std::chrono::duration<double> took{};
    do {
        engine.run_script(line);
        ++runs;
        took = std::chrono::steady_clock::now() - start;
    } while (took.count() < 0.1 && runs < 10000);
    std::printf("%zu %.9f %ld %ld %lld\n", line.size(), took.count() / static_cast<double>(runs),
                rss_before, peak_rss_kb(), gi.diagnostics / runs);
    return 0;
}

struct Figures {
    std::size_t bytes = 0;
    double seconds = 0;
    long rss_before = 0;
    long rss_after = 0;
    long long diagnostics = 0;
};

bool run_child(const char* self, const Shape& shape, long ifs, Figures& out)
{
    const std::string command =
        std::string(self) + " --one " + shape.name + " " + std::to_string(ifs);
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const int got = std::fscanf(pipe, "%zu %lf %ld %ld %lld", &out.bytes, &out.seconds,
                                &out.rss_before, &out.rss_after, &out.diagnostics);
    return pclose(pipe) == 0 && got == 5;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--one") == 0) {
        for (const Shape& shape : shapes) {
            if (std::strcmp(argv[2], shape.name) == 0)
                return run_one(shape, std::atol(argv[3]) / shape.levels_per_if);
        }
        return 1;
    }

    // Within the bound every level runs; beyond it the bound stops each line at the same
    // level, and what remains is reading the line.
    const long within[] = {100, 200, 400, 790};
    const long beyond[] = {25000, 50000, 100000, 200000};
    for (const Shape& shape : shapes) {
        std::printf("%s:\n", shape.title);
        for (const bool run_through : {true, false}) {
            double lowest = 0;
            double highest = 0;
            for (const long levels : run_through ? within : beyond) {
                Figures f;
                if (!run_child(argv[0], shape, levels, f)) {
                    std::printf("  %ld levels: the run failed\n", levels);
                    return 1;
                }
                const double per_level = f.seconds / static_cast<double>(levels) * 1e9;
                const double per_byte = f.seconds / static_cast<double>(f.bytes) * 1e9;
                const double grown = static_cast<double>(f.rss_after - f.rss_before) * 1024.0;
                std::printf("  %6ld levels, %8zu bytes: %10.6f s, %8.1f ns per level, %6.2f ns "
                            "per byte; memory beyond the line %.0f KB (%.2f times it); %lld "
                            "diagnostic(s)\n",
                            levels, f.bytes, f.seconds, per_level, per_byte, grown / 1024.0,
                            grown / static_cast<double>(f.bytes), f.diagnostics);
                const double cost = run_through ? per_level : per_byte;
                if (lowest == 0 || cost < lowest)
                    lowest = cost;
                if (cost > highest)
                    highest = cost;
            }
            std::printf("  %s: highest against lowest, ratio %.2f (linear: about 1)\n",
                        run_through ? "time per level within the bound"
                                    : "time per byte up to the bound",
                        lowest > 0 ? highest / lowest : 0.0);
        }
    }
    return 0;
}
