// play_fuzzer.cpp: loads an arbitrary game and plays arbitrary lines through the runner.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/call-checks.h"
#include "fuzz/fuzz-entry.h"
#include "fuzz/fuzz-interface.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

// Input layout: the game file, a line "%%", the typed lines, a line "%%", the answers for
// menus and the enter statement. Missing parts are empty.
const std::string separator = "\n%%\n";

// Three times the busiest turn of the corpus and test games (1600 statements); a game's
// own endless loop ends there instead of looking like a hang.
constexpr long long statements_per_call = 5000;
constexpr unsigned max_lines = 64;

std::FILE* trace_sink = nullptr;

// With KETH_FUZZ_STATS set, the most statements one call used is printed at exit: the
// measure for statements_per_call.
long long most_statements = 0;

void print_stats()
{
    std::fprintf(stderr, "==fuzz== most statements in one call: %lld\n", most_statements);
}

void start_call(keth_implementation& engine)
{
    engine.statement_budget = statements_per_call;
}

void end_call(const keth_implementation& engine)
{
    long long used = statements_per_call - engine.statement_budget;
    if (used > most_statements)
        most_statements = used;
}

void split_input(const std::string& input, std::string& game, std::string& typed,
                 std::string& answers)
{
    std::size_t first = input.find(separator);
    game = input.substr(0, first);
    if (first == std::string::npos)
        return;
    std::size_t rest = first + separator.size();
    std::size_t second = input.find(separator, rest);
    typed = input.substr(rest, second == std::string::npos ? std::string::npos : second - rest);
    if (second != std::string::npos)
        answers = input.substr(second + separator.size());
}

// Every front-end call starts with a fresh budget and must leave no script level open.
void check_settled(const keth_implementation& engine, const char* after)
{
    if (engine.script_depth != 0) {
        std::fprintf(stderr, "==fuzz== script depth %d after %s\n", engine.script_depth, after);
        std::abort();
    }
}

// The pane queries are front-end calls too; a front end with panes makes them every turn.
void query_panes(keth_implementation& engine)
{
    start_call(engine);
    {
        CallTimer timer("pane queries");
        engine.get_inventory();
        engine.get_room_contents();
        engine.get_valid_exits();
        engine.get_status_vars();
    }
    end_call(engine);
    check_settled(engine, "pane queries");
}

}  // namespace

KETH_FUZZ_INITIALIZE(play_fuzzer)
{
    trace_sink = std::fopen("/dev/null", "w");
    if (std::getenv("KETH_FUZZ_STATS"))
        std::atexit(print_stats);
    return 0;
}

KETH_FUZZ_ONE_INPUT(play_fuzzer)
{
    std::string input(reinterpret_cast<const char*>(data), size);
    std::string game, typed, answers;
    split_input(input, game, typed, answers);
    // Traces cost a flush a line, so only inputs of odd length build them.
    set_trace_stream(traces_wanted(size % 2) ? trace_sink : nullptr);

    FuzzInterface gi;
    gi.file_text = game;
    gi.answers = fuzz_split_lines(answers);
    keth_implementation engine(&gi);
    engine.quit_hook = [] {};

    start_call(engine);
    {
        CallTimer timer("set_game");
        engine.set_game("fuzz.asl");
    }
    end_call(engine);
    check_settled(engine, "set_game");
    unsigned count = 0;
    for (const std::string& line : fuzz_split_lines(typed)) {
        if (++count > max_lines)
            break;
        start_call(engine);
        {
            CallTimer timer("run_command");
            engine.run_command(line);
        }
        end_call(engine);
        check_settled(engine, "run_command");
        if (count % 3 == 0) {
            start_call(engine);
            {
                CallTimer timer("tick_timers");
                engine.tick_timers();
            }
            end_call(engine);
            check_settled(engine, "tick_timers");
        }
        if (count % 4 == 1)
            query_panes(engine);
    }
    set_trace_stream(nullptr);
    return 0;
}
