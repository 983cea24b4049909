// turn-bench.cpp: long play of a generated game: whether turns stay flat, and what the undo
// history holds against one state.
//
// Usage: turn-bench [turns] [--undo-capacity N] [--plays N]. The game has 2,000 objects of a
// type in 100 rooms; every turn a timer and the game's after-turn script set properties and
// move objects, and the player looks. Goal: the median turn of the last thousand within 1.2
// times the median of turns 1,000-2,000, and the undo history within 1.25 times one state.
// Each window lasts about 10 ms, so a burst of other work on the machine can fall into one of
// them: the game is played in several fresh processes (three by default) and the ratio is the
// median of theirs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "bench/silent-interface.h"
#include "bench/state-bytes.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

// The scripts in make_game repeat these limits as the literals 99 and 1999, so change them
// together. Objects must also divide evenly by rooms, or the remainder is never created.
constexpr int rooms = 100;
constexpr int objects = 2000;

// Each turn touches different records, so the states in the undo history really differ. The
// after-turn script raises k before use: turn 1 sets a property on o1 and moves it to room0, and
// when k reaches 2000 it returns to 0. The timer steps j by 7 up to 1995, then 2002 wraps to 0,
// and it must turn itself on again to fire at the next tick.
std::string make_game()
{
    std::string game =
        "define game <Turns>\nasl-version <350>\nstart <room0>\n"
        "afterturn {\n"
        "    inc <turns>\n"
        "    inc <k>\n"
        "    if ( %k% > 1999 ) then set <k; 0>\n"
        "    property <o%k%; counter=%turns%>\n"
        "    if ( %r% > 99 ) then set <r; 0>\n"
        "    move <o%k%; room%r%>\n"
        "    inc <r>\n"
        "}\n"
        "define variable <turns>\ntype numeric\nvalue <0>\nend define\n"
        "define variable <k>\ntype numeric\nvalue <0>\nend define\n"
        "define variable <j>\ntype numeric\nvalue <0>\nend define\n"
        "define variable <r>\ntype numeric\nvalue <0>\nend define\n"
        "end define\n\n"
        "define type <thing>\nweight = 2\ncolour = grey\nprefix = a\nend define\n\n"
        "define timer <tick>\ninterval <1>\nenabled\naction {\n"
        "    inc <j; 7>\n"
        "    if ( %j% > 1999 ) then set <j; 0>\n"
        "    property <o%j%; warm; colour=red>\n"
        "    timeron <tick>\n"
        "}\nend define\n\n";
    // The north exits form a ring: the modulo leads room99 back to room0, so the player can walk
    // on without end.
    for (int r = 0; r < rooms; ++r) {
        game += "define room <room" + std::to_string(r) + ">\n";
        game += "north <room" + std::to_string((r + 1) % rooms) + ">\n";
        for (int i = 0; i < objects / rooms; ++i) {
            // Numbers run on across rooms, 20 to each: room3 starts with o60 to o79.
            const std::string n = std::to_string(r * (objects / rooms) + i);
            game += "define object <o" + n + ">\nalias <thing " + n + ">\ntype <thing>\n"
                    "properties <size=" + n + ">\nend define\n";
        }
        game += "end define\n\n";
    }
    return game;
}

// Takes a copy because it sorts. With 1000 values it returns the one at index 500, the upper of
// the two middle ones, so a few slow turns hardly shift the result.
double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0.0 : values[values.size() / 2];
}

// Runs the same play in a fresh process with the given options and reads the numbers it
// prints; false when it could not.
bool run_child(const char* self, long turns, int capacity, const char* mode, const char* format,
               double* a, double* b = nullptr)
{
    const std::string command = "'" + std::string(self) + "' " + std::to_string(turns) +
                                " --undo-capacity " + std::to_string(capacity) + " " + mode;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    const int wanted = b ? 2 : 1;
    const bool read = std::fscanf(pipe, format, a, b) == wanted;
    return pclose(pipe) == 0 && read;
}

// Peak resident memory of the same run in a fresh process with another undo capacity.
long peak_rss_of_run(const char* self, long turns, int capacity)
{
    double kb = -1;
    return run_child(self, turns, capacity, "--rss-only", "%lf", &kb) ? long(kb) : -1;
}

}  // namespace

int main(int argc, char** argv)
{
    long turns = 100000;
    int capacity = 20;
    int plays = 3;
    bool rss_only = false;
    bool medians_only = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--undo-capacity") == 0 && i + 1 < argc)
            capacity = std::max(2, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--plays") == 0 && i + 1 < argc)
            plays = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--rss-only") == 0)
            rss_only = true;
        else if (std::strcmp(argv[i], "--medians-only") == 0)
            medians_only = true;
        else
            turns = std::max(3000L, std::atol(argv[i]));
    }
    set_trace_stream(nullptr);

    SilentInterface gi;
    gi.game = make_game();
    keth_implementation engine(&gi);
    engine.undo_buffer = LimitStack<KethState>(capacity);
    engine.set_game("turns.asl");

    std::vector<double> early;
    std::vector<double> late;
    for (long turn = 1; turn <= turns; ++turn) {
        const auto start = std::chrono::steady_clock::now();
        engine.run_command(turn % 10 == 0 ? "north" : "look");
        engine.tick_timers();
        const std::chrono::duration<double, std::micro> took =
            std::chrono::steady_clock::now() - start;
        if (turn > 1000 && turn <= 2000)
            early.push_back(took.count());
        else if (turn > turns - 1000)
            late.push_back(took.count());
    }
    if (rss_only) {
        std::printf("%ld\n", peak_rss_kb());
        return 0;
    }
    if (medians_only) {
        std::printf("%f %f\n", median(early), median(late));
        return 0;
    }

    std::printf("%ld turns of %d objects in %d rooms (turns counter %d)\n", turns, objects,
                rooms, engine.get_ivar("turns"));
    std::vector<double> ratios;
    for (int play = 1; play <= plays; ++play) {
        double first = median(early);
        double last = median(late);
        if (play > 1 &&
            !run_child(argv[0], turns, capacity, "--medians-only", "%lf %lf", &first, &last)) {
            std::printf("play %d: failed\n", play);
            continue;
        }
        const double ratio = first > 0 ? last / first : 0.0;
        ratios.push_back(ratio);
        std::printf("play %d: median %.1f us at turns 1000-2000, %.1f us at the last 1000: "
                    "ratio %.2f\n",
                    play, first, last, ratio);
    }
    std::printf("goal 1, flat turns: median ratio of %zu plays %.2f (at most 1.2)\n",
                ratios.size(), median(ratios));

    std::vector<const KethState*> history;
    for (const KethState& slot : engine.undo_buffer.slots)
        history.push_back(&slot);
    const std::size_t one = state_bytes({&engine.state});
    const std::size_t all = state_bytes(history);
    std::printf("goal 2, compact undo: one state holds %zu bytes, the history of %zu states "
                "%zu bytes: ratio %.2f (at most 1.25)\n",
                one, history.size(), all, one > 0 ? double(all) / double(one) : 0.0);
    const long rss_full = peak_rss_kb();
    const long rss_one = peak_rss_of_run(argv[0], turns, 2);
    std::printf("         peak resident memory %ld KB, with an undo capacity of 1 %ld KB: "
                "ratio %.2f\n",
                rss_full, rss_one, rss_one > 0 ? double(rss_full) / double(rss_one) : 0.0);
    return 0;
}
