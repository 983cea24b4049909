// call-bound-test.cpp: a turn, a tick and the start stop after their statement bound, or
// when the player interrupts them, and the game goes on with the next call.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/engine-fixture.h"

namespace {

const std::string looping_game = fixture_game(
    "command <spin> repeat while is <1;1> do <nothing>\n"
    "command <count> for <i; 0; 2000000000> inc <n>\n"
    "command <chatter> repeat while is <1;1> do <chat>\n"
    "command <recurse> do <again>\n"
    "command <ask> repeat while is <1;1> do <ask>\n"
    "command <noisy> repeat while is <1;1> do <missing>\n"
    "command <fine> msg <Fine.>",
    "define room <room>\n"
    "end define\n"
    "define procedure <nothing>\n"
    "end define\n"
    "define procedure <chat>\n"
    "msg <x>\n"
    "end define\n"
    "define procedure <ask>\n"
    "enter <answer>\n"
    "end define\n"
    "define procedure <again>\n"
    "do <twice>\n"
    "do <twice>\n"
    "end define\n"
    "define procedure <twice>\n"
    "do <again>\n"
    "end define\n"
    "define timer <spinner>\n"
    "interval <0>\n"
    "disabled\n"
    "action repeat while is <1;1> do <nothing>\n"
    "end define\n"
    "define timer <bell>\n"
    "interval <0>\n"
    "disabled\n"
    "action msg <Bell.>\n"
    "end define");

std::string with_start_script(const std::string& script)
{
    return fixture_game("startscript " + script + "\ncommand <fine> msg <Fine.>",
                        "define room <room>\nend define\n"
                        "define procedure <nothing>\nend define\n"
                        "define text <intro>\nend define");
}

std::string bound_diagnostic(const std::string& kind)
{
    return "Over 1000 statements in one " + kind + ", abandoning the rest of it";
}

// The bound's diagnostic came once, and last but for the summary of repeats: nothing ran
// after it.
void expect_bound_ended(const std::vector<std::string>& diagnostics, const std::string& kind,
                        const std::string& what)
{
    std::size_t n = 0;
    std::size_t after = 0;
    for (const std::string& line : diagnostics) {
        if (n > 0 && line.find(" ... repeated ") == std::string::npos)
            ++after;
        n += line == bound_diagnostic(kind) ? 1 : 0;
    }
    EXPECT_EQ(n, 1u) << what;
    EXPECT_EQ(after, 0u) << what;
}

// Reaches the engine from inside its calls, as a front end's signal handler or timer does.
struct HookedInterface : RecordingInterface {
    keth_implementation* engine = nullptr;
    int prints_before_interrupt = -1;
    int questions = 0;

    int print_normal(const std::string& text) override
    {
        if (prints_before_interrupt >= 0 && prints_before_interrupt-- == 0)
            engine->interrupt();
        return RecordingInterface::print_normal(text);
    }
    // Ticks while the game waits for an answer, as a front end with live timers may.
    std::string get_string() override
    {
        // Ends the test's turn, should the tick have given it a fresh budget.
        if (++questions > 100000)
            engine->interrupt();
        engine->tick_timers();
        return "";
    }
};

struct CallBound : ::testing::Test {
    HookedInterface gi;
    std::unique_ptr<keth_implementation> engine;

    void start(const std::string& source)
    {
        gi.files[fixture_game_name] = source;
        engine = std::make_unique<keth_implementation>(&gi);
        gi.engine = engine.get();
        engine->statement_limit = 1000;
        engine->set_game(fixture_game_name);
    }

    void expect_plays_on(const std::string& after)
    {
        gi.clear();
        engine->run_command("fine");
        EXPECT_EQ(gi.printed(), "\n> fine\nFine.\n") << "after " << after;
        EXPECT_TRUE(gi.diagnostics().empty()) << "after " << after;
    }
};

}  // namespace

TEST_F(CallBound, EndlessTurnsStopWithOneDiagnostic)
{
    start(looping_game);
    // A procedure that calls itself twice is within the nesting bound at every step.
    for (const char* command : {"spin", "count", "chatter", "recurse"}) {
        gi.clear();
        engine->run_command(command);
        expect_bound_ended(gi.diagnostics(), "turn", command);
        expect_plays_on(command);
    }
}

TEST_F(CallBound, EndlessTickStops)
{
    start(looping_game);
    engine->run_script("timeron <spinner>");
    gi.clear();
    engine->tick_timers();
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{bound_diagnostic("tick")});
    engine->run_script("timeroff <spinner>");
    expect_plays_on("a tick");
}

TEST_F(CallBound, EndlessStartStops)
{
    for (const char* script : {"repeat while is <1;1> do <nothing>",
                               "for <i; 0; 2000000000> inc <n>"}) {
        start(with_start_script(script));
        EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{bound_diagnostic("start")})
            << script;
        EXPECT_TRUE(engine->state.running) << script;
        expect_plays_on(script);
    }
}

// A tick from inside a turn is part of the turn: a fresh budget there would let the turn
// run for ever.
TEST_F(CallBound, NestedCallSharesTheBudget)
{
    start(looping_game);
    engine->run_script("timeron <bell>");
    gi.clear();
    engine->run_command("ask");
    EXPECT_LT(gi.questions, 1000);
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{bound_diagnostic("turn")});
    expect_plays_on("a turn that ticked");
}

TEST_F(CallBound, InterruptAbandonsOnlyTheRunningCall)
{
    start(looping_game);
    gi.clear();
    gi.prints_before_interrupt = 10;
    engine->run_command("chatter");
    const std::string printed = gi.printed();
    EXPECT_NE(printed.find("x\n[Interrupted]\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("[Interrupted]"), printed.rfind("[Interrupted]"));
    // Noticed: a front end may take a second interrupt now as the player wanting out.
    EXPECT_FALSE(engine->interrupt_requested());
    EXPECT_TRUE(gi.diagnostics().empty());
    expect_plays_on("an interrupt");

    // One that comes while no call runs was meant for a call that has ended already.
    engine->interrupt();
    expect_plays_on("an interrupt between calls");
}

// One looping game wrote tens of millions of lines to standard error: a diagnostic repeated
// in one call is written ten times, then summarised once when the call ends.
TEST_F(CallBound, RepeatedDiagnosticsAreSummarised)
{
    start(looping_game);
    gi.clear();
    engine->run_command("noisy");
    const std::string missing = "No procedure missing found.";
    std::vector<std::string> expected(DiagnosticRepeats::writes_most, missing);
    expected.push_back(bound_diagnostic("turn"));
    // The repeat is one statement and each pass's do another: 998 passes ran.
    expected.push_back(missing + " ... repeated " +
                       std::to_string(998 - DiagnosticRepeats::writes_most) + " more times");
    EXPECT_EQ(gi.diagnostics(), expected);

    // Each call counts afresh.
    gi.clear();
    engine->run_command("noisy");
    EXPECT_EQ(gi.diagnostics().size(), expected.size());
}
