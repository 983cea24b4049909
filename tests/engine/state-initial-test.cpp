// state-initial-test.cpp: the initial state built from small games, and what it reports.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

// Loads the game, then builds its state once more so that only the state's reports are seen.
struct Built {
    // Declared before state, so it outlives it on destruction; the state is built from this
    // fixture's interface and game file.
    EngineFixture fx;
    KethState state;
    std::vector<std::string> diagnostics;

    // The blocks are placed after an otherwise plain room named "room", so each game built here
    // has that room first, and a test's own rooms follow it.
    explicit Built(const std::string& blocks)
    {
        fx.load_game(fixture_game("", "define room <room>\nend define\n\n" + blocks));
        state = KethState(&fx.gi, fx.engine->gf);
        // Copied after the second build, so tests can compare the whole list exactly: a report too
        // many fails as surely as one that is absent.
        diagnostics = fx.gi.diagnostics();
    }
};

// Writes each record as name<parent>, then h if hidden and i if invisible, then a blank. A hidden,
// invisible room without a parent becomes "room<>hi ", so one string comparison checks order,
// parents and both flags.
std::string objects_of(const KethState& state)
{
    std::string out;
    for (const ObjectRecord& obj : state.objs)
        out += obj.name + "<" + obj.parent + ">" + (obj.hidden ? "h" : "") +
               (obj.invisible ? "i" : "") + " ";
    return out;
}

}  // namespace

TEST(InitialState, GameThenRoomsThenObjectsWithTheirParents)
{
    Built b("define object <loose>\nend define\n\n"
            "define room <hall>\n"
            "define object <lamp>\nend define\n"
            "end define\n");
    // Records are grouped by kind, not by place in the file: loose is defined before hall yet
    // comes after it. An object outside any room has an empty parent, while lamp takes the room
    // whose block encloses it. The game record is invisible but not hidden; rooms are both.
    EXPECT_EQ(objects_of(b.state), "game<>i room<>hi hall<>hi loose<> lamp<hall> ");
    EXPECT_FALSE(b.state.running);
    EXPECT_EQ(b.state.location, "");
    EXPECT_TRUE(b.state.props.empty());
    EXPECT_TRUE(b.state.exits.empty());
    EXPECT_TRUE(b.diagnostics.empty());
}

TEST(InitialState, TimersTakeIntervalAndFirstStatus)
{
    Built b("define timer <ticking>\ninterval <5>\nenabled\naction <msg <tick>>\nend define\n\n"
            "define timer <quiet>\ninterval <2>\nend define\n\n"
            "define timer <bare>\nend define\n\n"
            "define timer <twice>\ndisabled\nenabled\ninterval 7\nwobble\nend define\n");
    // An assertion, not an expectation, because the loop below indexes four entries.
    ASSERT_EQ(b.state.timers.size(), 4u);
    struct Expected {
        const char* name;
        bool running;
        unsigned interval;
    };
    // In "twice" the first status wins: disabled holds and the later enabled is only reported. Its
    // interval has no angle brackets, so it stays at 0, the same as for "bare", which gives none.
    const Expected expected[] = {
        {"ticking", true, 5}, {"quiet", false, 2}, {"bare", false, 0}, {"twice", false, 0}};
    for (unsigned i = 0; i < 4; ++i) {
        const TimerRecord& t = b.state.timers[i];
        EXPECT_EQ(t.name, expected[i].name);
        EXPECT_EQ(t.is_running, expected[i].running) << t.name;
        EXPECT_EQ(t.interval, expected[i].interval) << t.name;
        // The countdown starts at a full interval, so "ticking" begins with 5 left. A timer that
        // isn't running gets its countdown too, as "quiet" shows with 2.
        EXPECT_EQ(t.timeleft, expected[i].interval) << t.name;
    }
    EXPECT_EQ(b.diagnostics, (std::vector<std::string>{
                                 "Repeated status for timer",
                                 "Non-parameter for interval in \"interval 7\"",
                                 "Bad timer line wobble",
                             }));
}

TEST(InitialState, VariablesByTypeWithTheirValues)
{
    Built b("define variable <score>\nvalue <12>\nonchange msg <x>\nend define\n\n"
            "define variable <name>\ntype string\nvalue <Bob the Brave>\ndisplay <n>\n"
            "end define\n\n"
            "define variable <count>\ntype numeric\nvalue <many>\nend define\n\n"
            "define variable <empty>\ntype string\nend define\n\n"
            "define variable <zero>\nend define\n");
    // Numeric and string variables go to separate lists, each in file order. With no type line a
    // variable is numeric, so score and zero join count here, although name and empty stand
    // between them in the game.
    ASSERT_EQ(b.state.ivars.size(), 3u);
    EXPECT_EQ(b.state.ivars[0].name, "score");
    EXPECT_EQ(b.state.ivars[0].data, std::vector<int>{12});
    EXPECT_EQ(b.state.ivars[1].name, "count");
    // "many" is not a number and gives 0 without a diagnostic, as the empty report list at the end
    // confirms.
    EXPECT_EQ(b.state.ivars[1].data, std::vector<int>{0});
    EXPECT_EQ(b.state.ivars[2].name, "zero");
    EXPECT_EQ(b.state.ivars[2].data, std::vector<int>{0});
    ASSERT_EQ(b.state.svars.size(), 2u);
    EXPECT_EQ(b.state.svars[0].name, "name");
    EXPECT_EQ(b.state.svars[0].data, std::vector<std::string>{"Bob the Brave"});
    EXPECT_EQ(b.state.svars[1].name, "empty");
    EXPECT_EQ(b.state.svars[1].data, std::vector<std::string>{""});
    EXPECT_TRUE(b.diagnostics.empty());
}

TEST(InitialState, MalformedVariableLinesAreReported)
{
    Built b("define variable <a>\ntype\ntype string\nend define\n\n"
            "define variable <b>\ntype string\ntype numeric\nvalue 5\nend define\n\n"
            "define variable <c>\ntype text\ncolour <red>\nend define\n");
    // A missing type word does not count as a type, so the later "string" still applies.
    ASSERT_EQ(b.state.svars.size(), 2u);
    // Variable b lands here because its first type stands; the later numeric is reported and
    // ignored.
    EXPECT_EQ(b.state.svars[0].name, "a");
    EXPECT_EQ(b.state.svars[1].name, "b");
    ASSERT_EQ(b.state.ivars.size(), 1u);
    // The unknown type "text" is reported and leaves c numeric.
    EXPECT_EQ(b.state.ivars[0].name, "c");
    // Type mistakes that concern the block quote all of it, each line indented by four blanks and
    // a blank line at the end. The others quote just their own line, so "value 5" shows up twice:
    // inside b's quoted block and in its own report.
    EXPECT_EQ(b.diagnostics,
              (std::vector<std::string>{
                  "Missing variable type in Block variable 'a'\n    type\n    type string\n\n",
                  "Redefining var. type in Block variable 'b'\n    type string\n"
                  "    type numeric\n    value 5\n\n",
                  "Expected parameter in value 5",
                  "Bad var. type type text",
                  "Bad var. line: colour <red>",
              }));
}

// A type line without its word reports and leaves the variable numeric; a negative
// interval wraps in the unsigned tick counters rather than failing.
TEST(InitialState, MissingTypeWordAndNegativeInterval)
{
    Built b("define variable <n>\ntype\nvalue <4>\nend define\n\n"
            "define timer <back>\ninterval <-1>\nenabled\nend define\n");
    ASSERT_EQ(b.state.ivars.size(), 1u);
    EXPECT_EQ(b.state.ivars[0].name, "n");
    // The bad type line doesn't end the block: the value after it is still read, as a number.
    EXPECT_EQ(b.state.ivars[0].data, std::vector<int>{4});
    EXPECT_TRUE(b.state.svars.empty());
    ASSERT_EQ(b.state.timers.size(), 1u);
    EXPECT_TRUE(b.state.timers[0].is_running);
    // -1 modulo 2^32 is 4294967295, given a 32-bit unsigned.
    EXPECT_EQ(b.state.timers[0].interval, 4294967295u);
    EXPECT_EQ(b.state.timers[0].timeleft, 4294967295u);
    EXPECT_EQ(b.diagnostics, std::vector<std::string>{
                                 "Missing variable type in Block variable 'n'\n    type\n"
                                 "    value <4>\n\n"});
}

// Progress lines are traces, never the player's screen.
TEST(InitialState, ProgressLinesGoToTheTraceInPassOrder)
{
    EngineFixture fx;
    fx.load_game(fixture_game("", "define room <room>\nend define\n\n"
                                  "define variable <v>\nvalue <1>\nend define\n"));
    // Capturing starts after the load, so the text holds only what the construction below traces.
    TraceCapture traces;
    KethState state(&fx.gi, fx.engine->gf);
    const std::string text = traces.text();

    const char* const progress[] = {
        "KethState::KethState()\n",
        "KethState::KethState() done setting game\n",
        "KethState::KethState() done setting rooms\n",
        "KethState::KethState() done setting objects\n",
        "KethState::KethState() done with timers\n",
        "KethState::KethState() done with variables\n",
    };
    std::string::size_type pos = 0;
    for (const char* line : progress) {
        // Each search starts where the previous line was found, so the lines must come in this
        // order. The assertion stops the loop at the first one absent, before npos could serve as
        // a start.
        pos = text.find(line, pos);
        ASSERT_NE(pos, std::string::npos) << line << "in:\n" << text;
    }
    EXPECT_NE(text.find("value <1>"), std::string::npos) << text;
    // Neither the load nor the second build may leave a recorded call on the interface.
    EXPECT_TRUE(fx.gi.calls.empty());
}
