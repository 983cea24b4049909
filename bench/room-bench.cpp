// room-bench.cpp: a look in a crowded room and a walk over every object of a large game,
// against printing the same names.
//
// Usage: room-bench [repeats] [--write-game FILE]. The game has 2,000 objects of a type in
// the player's room and 18,000 more in 90 other rooms. Each case is a command typed as a
// player would; its baseline is a command of the game that prints the same names with one
// msg statement each, so both sides pay the interpreter's own cost of printing a line.
// Goal: each case within 5 times its baseline. The names printed straight through the
// interface, without a script, are shown as well, for what printing alone costs.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "bench/silent-interface.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

constexpr int hall_objects = 2000;
constexpr int stores = 90;
constexpr int per_store = 200;
constexpr int all_objects = hall_objects + stores * per_store;

std::string hall_name(int i)
{
    return "thing " + std::to_string(i);
}

std::string store_object(int i)
{
    return "p" + std::to_string(i);
}

std::string make_game()
{
    std::string game =
        "define game <Rooms>\nasl-version <350>\nstart <hall>\n"
        "command <listall> for each object in game msg <#quest.thing#>\n"
        "command <hallnames> do <hallnames>\n"
        "command <allnames> do <allnames>\n"
        "end define\n\n"
        "define type <thing>\nweight = 2\ncolour = grey\nprefix = a\nend define\n\n";
    game += "define room <hall>\nnorth <yard>\n";
    for (int i = 0; i < hall_objects; ++i) {
        game += "define object <o" + std::to_string(i) + ">\nalias <" + hall_name(i) +
                ">\ntype <thing>\nend define\n";
    }
    game += "end define\n\n";
    for (int s = 0; s < stores; ++s) {
        game += "define room <store" + std::to_string(s) + ">\n";
        for (int i = 0; i < per_store; ++i) {
            const int n = s * per_store + i;
            game += "define object <" + store_object(n) + ">\nalias <box " +
                    std::to_string(n) + ">\ntype <thing>\nend define\n";
        }
        game += "end define\n\n";
    }
    game += "define room <yard>\nsouth <hall>\nend define\n\n";
    // What a look shows of each object, and what the loop names: one msg each.
    game += "define procedure <hallnames>\n";
    for (int i = 0; i < hall_objects; ++i)
        game += "msg <a |b" + hall_name(i) + "|xb>\n";
    game += "end define\n\ndefine procedure <allnames>\n";
    for (int i = 0; i < hall_objects; ++i)
        game += "msg <o" + std::to_string(i) + ">\n";
    for (int i = 0; i < stores * per_store; ++i)
        game += "msg <" + store_object(i) + ">\n";
    game += "end define\n";
    return game;
}

double median_ms(int repeats, const std::function<void()>& run)
{
    std::vector<double> times;
    for (int r = 0; r < repeats; ++r) {
        const auto start = std::chrono::steady_clock::now();
        run();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        times.push_back(took.count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

}  // namespace

int main(int argc, char** argv)
{
    int repeats = 7;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--write-game") == 0 && i + 1 < argc) {
            std::ofstream(argv[++i], std::ios::binary) << make_game();
            return 0;
        }
        repeats = std::max(1, std::atoi(argv[i]));
    }
    set_trace_stream(nullptr);

    SilentInterface gi;
    gi.game = make_game();
    keth_implementation engine(&gi);
    engine.set_game("rooms.asl");
    gi.diagnostics = 0;

    const double look = median_ms(repeats, [&] { engine.run_command("look"); });
    // Walking into the hall tells its lists as well as describing it.
    std::vector<double> walks;
    for (int r = 0; r < repeats; ++r) {
        engine.run_command("north");
        walks.push_back(median_ms(1, [&] { engine.run_command("south"); }));
    }
    std::sort(walks.begin(), walks.end());
    const double enter = walks[walks.size() / 2];
    const double hall_msgs = median_ms(repeats, [&] { engine.run_command("hallnames"); });
    const double hall_direct = median_ms(repeats, [&] {
        for (int i = 0; i < hall_objects; ++i)
            gi.print_formatted("a |b" + hall_name(i) + "|xb", true);
    });
    const double loop = median_ms(repeats, [&] { engine.run_command("listall"); });
    const double all_msgs = median_ms(repeats, [&] { engine.run_command("allnames"); });
    const double all_direct = median_ms(repeats, [&] {
        for (int i = 0; i < all_objects; ++i)
            gi.print_formatted(i < hall_objects ? "o" + std::to_string(i)
                                                : store_object(i - hall_objects),
                               true);
    });

    std::printf("%d objects, %d of them in the room looked at; median of %d runs\n",
                all_objects, hall_objects, repeats);
    std::printf("goal 3, look: %.2f ms, %d msg of the names %.2f ms: ratio %.2f (at most 5)\n",
                look, hall_objects, hall_msgs, hall_msgs > 0 ? look / hall_msgs : 0.0);
    std::printf("         the names printed straight %.2f ms: ratio %.2f\n", hall_direct,
                hall_direct > 0 ? look / hall_direct : 0.0);
    std::printf("         walking into the room: %.2f ms: ratio %.2f to the msg, %.2f to the "
                "names printed straight\n",
                enter, hall_msgs > 0 ? enter / hall_msgs : 0.0,
                hall_direct > 0 ? enter / hall_direct : 0.0);
    std::printf("goal 3, for each object in game: %.2f ms, %d msg of the names %.2f ms: "
                "ratio %.2f (at most 5)\n",
                loop, all_objects, all_msgs, all_msgs > 0 ? loop / all_msgs : 0.0);
    std::printf("         the names printed straight %.2f ms: ratio %.2f\n", all_direct,
                all_direct > 0 ? loop / all_direct : 0.0);
    std::printf("diagnostics = %lld\n", gi.diagnostics);
    return gi.diagnostics == 0 ? 0 : 1;
}
