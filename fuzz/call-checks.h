// call-checks.h: the fuzz targets' checks on a front-end call: its time, and its traces.
#pragma once

#include <chrono>
#include <cstdio>
#include <cstdlib>

// With KETH_FUZZ_CALL_MS set, a front-end call slower than that many milliseconds aborts:
// used when replaying a corpus to look for slow turns, off while fuzzing.
class CallTimer {
public:
    explicit CallTimer(const char* what) : what_(what), start_(std::chrono::steady_clock::now())
    {
    }

    ~CallTimer()
    {
        static const long limit = read_limit();
        if (limit <= 0)
            return;
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start_);
        if (spent.count() > limit) {
            std::fprintf(stderr, "==fuzz== %s took %ld ms\n", what_,
                         static_cast<long>(spent.count()));
            std::abort();
        }
    }

    CallTimer(const CallTimer&) = delete;
    CallTimer& operator=(const CallTimer&) = delete;

private:
    static long read_limit()
    {
        const char* text = std::getenv("KETH_FUZZ_CALL_MS");
        return text ? std::atol(text) : 0;
    }

    const char* what_;
    std::chrono::steady_clock::time_point start_;
};

// Whether an input builds traces: the target's own choice, unless KETH_FUZZ_TRACES is set to
// 0 or 1 (a replay that times calls wants the engine's time, not the trace writer's).
inline bool traces_wanted(bool by_input)
{
    static const char* forced = std::getenv("KETH_FUZZ_TRACES");
    if (forced && (forced[0] == '0' || forced[0] == '1'))
        return forced[0] == '1';
    return by_input;
}
