// restore_fuzzer.cpp: arbitrary bytes as a saved game for a fixed game; a refused file must
// leave the game as it was, an accepted one must play on.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>

#include "fuzz/fuzz-entry.h"
#include "fuzz/fuzz-interface.h"
#include "runner/keth-impl.h"
#include "state/state-io.h"

namespace {

// Every kind of record a game changes: moved and hidden objects, run-time properties and
// actions, a created exit, running and stopped timers, string and numeric arrays.
const char* const game_text =
    "define game <Restore fixture>\n"
    "asl-version <350>\n"
    "start <cellar>\n"
    "command <change> {\n"
    "  move <lamp; attic>\n"
    "  hide <chest>\n"
    "  property <lamp; colour=red; lit>\n"
    "  action <lamp; kick> msg <Kicked.>\n"
    "  create exit north <cellar; attic>\n"
    "  timeron <slow>\n"
    "  timeroff <fast>\n"
    "  setstring <names[3]; Ada>\n"
    "  setvar <counts[2]; 42>\n"
    "  goto <attic>\n"
    "}\n"
    "command <more> inc <score>\n"
    "end define\n"
    "define room <cellar>\n"
    "  look <A cellar.>\n"
    "  south <attic>\n"
    "end define\n"
    "define room <attic>\n"
    "  alias <the attic>\n"
    "  look <An attic, #names[3]#.>\n"
    "  down <cellar>\n"
    "end define\n"
    "define object <lamp>\n"
    "  look <A lamp, $lcase(#(lamp):colour#)$.>\n"
    "end define\n"
    "define object <chest>\n"
    "end define\n"
    "define timer <fast>\n"
    "  interval <1>\n"
    "  enabled\n"
    "  action msg <Tick.>\n"
    "end define\n"
    "define timer <slow>\n"
    "  interval <4>\n"
    "  disabled\n"
    "  action inc <score>\n"
    "end define\n"
    "define variable <score>\n"
    "  type numeric\n"
    "  value <3>\n"
    "  display <Score: !>\n"
    "end define\n"
    "define variable <names>\n"
    "  type string\n"
    "  value <none>\n"
    "end define\n";

std::string saved_path;

std::string dump(const KethState& state)
{
    std::ostringstream out;
    out << state;
    return out.str();
}

void start(keth_implementation& engine)
{
    engine.quit_hook = [] {};
    engine.set_game("restore-fixture.asl");
    engine.run_command("more");
}

// KETH_FUZZ_WRITE_SEEDS=DIR: writes saved games of the fixture, as seeds, and ends.
void write_seeds(const char* dir)
{
    FuzzInterface gi;
    gi.file_text = game_text;
    keth_implementation engine(&gi);
    start(engine);
    const std::string header = "Restore fixture\nrestore-fixture.asl";
    save_state(header, std::string(dir) + "/initial.qsg", engine.state);
    engine.run_command("change");
    engine.tick_timers();
    save_state(header, std::string(dir) + "/changed.qsg", engine.state);
    std::exit(0);
}

}  // namespace

KETH_FUZZ_INITIALIZE(restore_fuzzer)
{
    if (const char* dir = std::getenv("KETH_FUZZ_WRITE_SEEDS"))
        write_seeds(dir);
    const char* tmp = std::getenv("TMPDIR");
    if (!saved_path.empty())
        return 0;
    saved_path = std::string(tmp ? tmp : "/tmp") + "/keth-restore-fuzz-" +
                 std::to_string(::getpid()) + ".qsg";
    std::atexit([] { std::remove(saved_path.c_str()); });
    return 0;
}

KETH_FUZZ_ONE_INPUT(restore_fuzzer)
{
    std::FILE* f = std::fopen(saved_path.c_str(), "wb");
    if (f == nullptr)
        std::abort();
    std::fwrite(data, 1, size, f);
    std::fclose(f);

    FuzzInterface gi;
    gi.file_text = game_text;
    keth_implementation engine(&gi);
    start(engine);
    const std::string before = dump(engine.state);
    const std::string reason = engine.restore_game(saved_path);
    if (!reason.empty()) {
        if (dump(engine.state) != before) {
            std::fprintf(stderr, "==fuzz== a refused file changed the game: %s\n",
                         reason.c_str());
            std::abort();
        }
        return 0;
    }
    // An accepted state plays on: turns, ticks, panes, and a save of its own.
    engine.statement_budget = 5000;
    for (const char* line : {"look", "x lamp", "change", "down", "more", "undo"}) {
        engine.run_command(line);
        engine.tick_timers();
    }
    engine.get_inventory();
    engine.get_room_contents();
    engine.get_valid_exits();
    engine.get_status_vars();
    KethOutputStream out;
    write_state(out, engine.state);
    if (engine.script_depth != 0)
        std::abort();
    return 0;
}
