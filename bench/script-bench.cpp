// script-bench.cpp: statements per second of a counting loop, with traces off.
//
// Usage: script-bench [passes] [--direct]. Each pass of the loop runs four statements
// (inc, set with a substitution, a condition, setstring with a substitution) through a
// procedure. The loop is started by typing a command of the game, as a player would; with
// --direct the loop statement is run straight on the loaded game, without starting it.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "gamefile/readfile.h"
#include "bench/silent-interface.h"
#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/trace.h"

namespace {

constexpr int statements_per_pass = 4;

std::string loop_statement(long passes)
{
    return "for <i; 0; " + std::to_string(passes) + "> do <body>";
}

std::string bench_game(long passes)
{
    return "define game <Bench>\n"
           "asl-version <350>\n"
           "start <room>\n"
           "command <count> " + loop_statement(passes) + "\n"
           "define variable <count>\ntype numeric\nvalue <0>\nend define\n"
           "define variable <total>\ntype numeric\nvalue <0>\nend define\n"
           "define variable <hits>\ntype numeric\nvalue <0>\nend define\n"
           "define variable <label>\ntype string\nvalue <>\nend define\n"
           "define variable <name>\ntype string\nvalue <bench>\nend define\n"
           "end define\n\n"
           "define room <room>\nend define\n\n"
           "define procedure <body>\n"
           "inc <count>\n"
           "set <total; %count% + 1>\n"
           "if is <%count%; 0> then inc <hits>\n"
           "setstring <label; item %count% of #name#>\n"
           "end define\n";
}

}  // namespace

int main(int argc, char** argv)
{
    long passes = 250000;
    bool by_command = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--direct") == 0)
            by_command = false;
        else
            passes = std::atol(argv[i]);
    }
    if (passes <= 0)
        passes = 250000;
    set_trace_stream(nullptr);

    SilentInterface gi;
    gi.game = bench_game(passes);
    keth_implementation engine(&gi);
    if (by_command) {
        engine.set_game("bench.asl");
    } else {
        engine.gf = load_game_file(&gi, "bench.asl");
        engine.state = KethState(&gi, engine.gf);
        engine.state.running = true;
    }

    gi.diagnostics = 0;  // the game's own start-up complaints are not the loop's
    auto start = std::chrono::steady_clock::now();
    if (by_command)
        engine.run_command("count");
    else
        engine.run_script(loop_statement(passes));
    auto stop = std::chrono::steady_clock::now();

    double seconds = std::chrono::duration<double>(stop - start).count();
    double statements = static_cast<double>(passes) * statements_per_pass;
    int count = engine.get_ivar("count");
    std::printf("%ld passes, %.0f statements in %.3f s: %.0f statements per second\n",
                passes, statements, seconds, seconds > 0 ? statements / seconds : 0.0);
    std::printf("count = %d, diagnostics = %lld\n", count, gi.diagnostics);
    return count == passes ? 0 : 1;
}
