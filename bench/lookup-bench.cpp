// lookup-bench.cpp: whether a loop that names every object of a room stays linear.
//
// Usage: lookup-bench [repeats] [--write-game N FILE]. A game with N objects of a type in the
// player's room runs "for each object in <hall> give <#quest.thing#>" once, for N = 1,500,
// 3,000 and 6,000: each pass looks the object up by name, moves it and leaves the room's
// object list to be told again. Goal: the time per object flat, the ratio of the largest
// game's to the smallest's near 1.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "bench/silent-interface.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

std::string make_game(int objects)
{
    std::string game =
        "define game <Lookups>\nasl-version <350>\nstart <hall>\n"
        "command <giveall> for each object in <hall> give <#quest.thing#>\n"
        "end define\n\n"
        "define type <thing>\nweight = 2\ncolour = grey\nprefix = a\nend define\n\n"
        "define room <hall>\n";
    for (int i = 0; i < objects; ++i) {
        game += "define object <o" + std::to_string(i) + ">\nalias <thing " +
                std::to_string(i) + ">\ntype <thing>\nend define\n";
    }
    game += "end define\n\ndefine room <yard>\nend define\n";
    return game;
}

// Microseconds per object of one give loop on a fresh game; -1 when it did not give them all.
double per_object_us(int objects)
{
    SilentInterface gi;
    gi.game = make_game(objects);
    keth_implementation engine(&gi);
    engine.set_game("lookups.asl");
    gi.diagnostics = 0;  // the game's own start-up complaints are not the loop's
    const auto start = std::chrono::steady_clock::now();
    engine.run_command("giveall");
    const std::chrono::duration<double, std::micro> took =
        std::chrono::steady_clock::now() - start;
    const std::string last = "o" + std::to_string(objects - 1);
    if (gi.diagnostics != 0 || engine.get_obj_parent(last) != "inventory")
        return -1;
    return took.count() / objects;
}

}  // namespace

int main(int argc, char** argv)
{
    int repeats = 3;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write-game") == 0 && i + 2 < argc) {
            std::ofstream(argv[i + 2], std::ios::binary) << make_game(std::atoi(argv[i + 1]));
            return 0;
        }
        repeats = std::max(1, std::atoi(argv[i]));
    }
    set_trace_stream(nullptr);

    const int sizes[] = {1500, 3000, 6000};
    std::vector<double> medians;
    for (int objects : sizes) {
        std::vector<double> runs;
        for (int r = 0; r < repeats; ++r)
            runs.push_back(per_object_us(objects));
        std::sort(runs.begin(), runs.end());
        if (runs.front() < 0) {
            std::printf("%d objects: the loop did not give every object\n", objects);
            return 1;
        }
        medians.push_back(runs[runs.size() / 2]);
        std::printf("%d objects: %.2f us per object, %.1f ms in all (median of %d)\n", objects,
                    medians.back(), medians.back() * objects / 1000.0, repeats);
    }
    std::printf("goal 5, give over a room's objects: per object at 6000 / at 1500: ratio %.2f "
                "(linear: near 1)\n",
                medians.front() > 0 ? medians.back() / medians.front() : 0.0);
    return 0;
}
