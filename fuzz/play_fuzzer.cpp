// play_fuzzer.cpp: loads an arbitrary game and plays arbitrary lines through the runner.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "fuzz/call-checks.h"
#include "fuzz/fuzz-entry.h"
#include "fuzz/fuzz-interface.h"
#include "runner/call-bound.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

// Input layout: the game file, a line "%%", the typed lines, a line "%%", the answers for
// menus and the enter statement. Missing parts are empty.
const std::string separator = "\n%%\n";

constexpr unsigned max_lines = 64;

std::FILE* trace_sink = nullptr;

// With KETH_FUZZ_STATS set, the most statements one call used is printed at exit: how far
// the busiest input came towards the engine's own bound.
long long most_statements = 0;

// KETH_FUZZ_STATEMENT_LIMIT=N lowers the engine's statement bound, for runs too short to
// spend on one endless loop under the sanitizers (ten million statements take up to a
// minute there); 0 keeps the engine's own.
long long statement_limit = 0;

void print_stats()
{
    std::fprintf(stderr, "==fuzz== most statements in one call: %lld\n", most_statements);
}

// Runs one front-end call inside a call of the harness's own, which the engine's call then
// shares, so that what it used can still be read when it returns.
template <class Call>
void measured_call(keth_implementation& engine, const char* what, Call&& call)
{
    front_end_call outer(engine, what);
    {
        CallTimer timer(what);
        call();
    }
    long long used = engine.statement_limit - engine.statement_budget;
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

// Every front-end call must leave no script level open.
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
    measured_call(engine, "pane query", [&engine] {
        engine.get_inventory();
        engine.get_room_contents();
        engine.get_valid_exits();
        engine.get_status_vars();
    });
    check_settled(engine, "pane queries");
}

}  // namespace

KETH_FUZZ_INITIALIZE(play_fuzzer)
{
    trace_sink = std::fopen("/dev/null", "w");
    if (std::getenv("KETH_FUZZ_STATS"))
        std::atexit(print_stats);
    if (const char* limit = std::getenv("KETH_FUZZ_STATEMENT_LIMIT"))
        statement_limit = std::atoll(limit);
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
    if (statement_limit > 0)
        engine.statement_limit = statement_limit;

    measured_call(engine, "start", [&engine] { engine.set_game("fuzz.asl"); });
    check_settled(engine, "set_game");
    unsigned count = 0;
    for (const std::string& line : fuzz_split_lines(typed)) {
        if (++count > max_lines)
            break;
        measured_call(engine, "turn", [&engine, &line] { engine.run_command(line); });
        check_settled(engine, "run_command");
        if (count % 3 == 0) {
            measured_call(engine, "tick", [&engine] { engine.tick_timers(); });
            check_settled(engine, "tick_timers");
        }
        if (count % 4 == 1)
            query_panes(engine);
    }
    set_trace_stream(nullptr);
    return 0;
}
