// long-name-bench.cpp: a room whose name is 60,000 characters, with 2,000 objects in it: what
// one state and the whole undo history hold after 25 looks.
//
// Usage: long-name-bench [looks]. Every object record names the room as its parent; the
// records share that text, so that one state holds the name a few times, not 2,000 times,
// and the history a few times one state.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include "bench/silent-interface.h"
#include "bench/state-bytes.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

constexpr std::size_t name_length = 60000;
constexpr int objects = 2000;

std::string make_game(const std::string& room)
{
    std::string game = "define game <Long>\nasl-version <350>\nstart <" + room +
                       ">\nend define\n\ndefine room <" + room + ">\n";
    for (int i = 0; i < objects; ++i)
        game += "define object <o" + std::to_string(i) + ">\nend define\n";
    return game + "end define\n";
}

// The distinct places where one state holds a text as long as the room's name.
std::size_t long_copies(const KethState& state)
{
    std::set<const void*> seen;
    auto count = [&](const std::string& text) {
        if (text.size() >= name_length)
            seen.insert(text.data());
    };
    for (const ObjectRecord& record : state.objs) {
        count(record.name);
        count(record.parent.str());
    }
    for (const PropertyRecord& record : state.props)
        count(record.name);
    for (const ExitRecord& record : state.exits)
        count(record.src);
    for (const SVarRecord& record : state.svars)
        for (const SharedText& text : record.data)
            count(text.str());
    count(state.location.str());
    return seen.size();
}

}  // namespace

int main(int argc, char** argv)
{
    const int looks = argc > 1 ? std::max(1, std::atoi(argv[1])) : 25;
    set_trace_stream(nullptr);

    const std::string room = "r" + std::string(name_length - 1, 'x');
    SilentInterface gi;
    gi.game = make_game(room);
    keth_implementation engine(&gi);
    engine.set_game("long.asl");
    for (int i = 0; i < looks; ++i)
        engine.run_command("look");

    std::vector<const KethState*> history;
    for (const KethState& slot : engine.undo_buffer.slots)
        history.push_back(&slot);
    const std::size_t one = state_bytes({&engine.state});
    const std::size_t all = state_bytes(history);
    std::printf("a game of %zu bytes, one room with a name of %zu characters and %d objects, "
                "%d looks\n",
                gi.game.size(), name_length, objects, looks);
    std::printf("one state holds %zu bytes (the room's name %zu times), the history of %zu "
                "states %zu bytes: ratio %.2f (within a few times)\n",
                one, long_copies(std::as_const(engine.state)), history.size(), all,
                one > 0 ? double(all) / double(one) : 0.0);
    std::printf("peak resident memory %ld KB\n", peak_rss_kb());
    return 0;
}
