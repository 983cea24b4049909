// timer-bench.cpp: one tick of a game with tens of thousands of timers: whether its cost
// stays linear in their number.
//
// Usage: timer-bench [--quest-rules]. Games of 12,500, 25,000 and 50,000 timers; half of
// them run, with intervals of 1 to 4 ticks, and each action sets a property, a numeric or a
// string variable and starts its timer again. Goal: the cost per timer of the largest game
// within a small factor (about 1) of the smallest's.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/silent-interface.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

constexpr int ticks = 12;

std::string make_game(int timers)
{
    std::string game =
        "define game <Timers>\nasl-version <350>\nstart <room>\n"
        "define variable <fired>\ntype numeric\nvalue <0>\nend define\n"
        "define variable <last>\ntype string\nvalue <>\nend define\n"
        "end define\n\n"
        "define room <room>\n"
        "define object <lamp>\nend define\n"
        "end define\n\n";
    const char* const actions[] = {
        "property <lamp; lit>",
        "inc <fired>",
        "setstring <last; t%fired%>",
        "property <lamp; not lit>",
    };
    for (int i = 0; i < timers; ++i) {
        const std::string name = "t" + std::to_string(i);
        game += "define timer <" + name + ">\ninterval <" + std::to_string(1 + i % 4) + ">\n";
        if (i / 4 % 2 == 0)
            game += "enabled\n";
        game += "action {\n" + std::string(actions[i % 4]) + "\ntimeron <" + name + ">\n}\n";
        game += "end define\n";
    }
    return game;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// The median time of one tick, in seconds.
double time_tick(int timers, bool quest_rules, int& fired)
{
    SilentInterface gi;
    gi.game = make_game(timers);
    keth_implementation engine(&gi);
    engine.settings.quest_rules = quest_rules;
    engine.set_game("timers.asl");
    std::vector<double> took;
    for (int i = 0; i < ticks; ++i) {
        const auto start = std::chrono::steady_clock::now();
        engine.tick_timers();
        took.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start)
                           .count());
    }
    fired = engine.get_ivar("fired");
    return median(took);
}

}  // namespace

int main(int argc, char** argv)
{
    const bool quest_rules = argc > 1 && std::strcmp(argv[1], "--quest-rules") == 0;
    set_trace_stream(nullptr);
    const int sizes[] = {12500, 25000, 50000};
    double first = 0;
    double last = 0;
    for (const int timers : sizes) {
        int fired = 0;
        const double seconds = time_tick(timers, quest_rules, fired);
        const double per_timer = seconds / timers * 1e9;
        std::printf("%6d timers: median tick %9.3f ms, %8.1f ns per timer (about %d actions run in "
                    "%d ticks)\n",
                    timers, seconds * 1e3, per_timer, fired * 4, ticks);
        if (first == 0)
            first = per_timer;
        last = per_timer;
    }
    std::printf("cost per timer, %d timers against %d: ratio %.2f (linear: about 1)\n", sizes[2],
                sizes[0], first > 0 ? last / first : 0.0);
    return 0;
}
