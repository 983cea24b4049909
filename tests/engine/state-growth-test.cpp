// state-growth-test.cpp: game scripts cannot grow text or the state without bound.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/call-bound.h"
#include "support/engine-fixture.h"

namespace {

const std::string growth_game = fixture_game(
    "define variable <s>\n"
    "type string\n"
    "value <xy>\n"
    "end define",
    "define room <room>\n"
    "define object <lamp>\n"
    "end define\n"
    "end define");

struct StateGrowth : EngineFixture, ::testing::Test {
    void SetUp() override { start_game(growth_game); }

    void run(const std::string& line)
    {
        engine->statement_limit = 5000;
        front_end_call call(*engine, "script");
        engine->run_script(line);
    }
};

bool mentions(const std::vector<std::string>& lines, const std::string& text)
{
    for (const std::string& line : lines)
        if (line.find(text) != std::string::npos)
            return true;
    return false;
}

}  // namespace

// Each pass doubled the string: forty passes asked for a terabyte.
TEST_F(StateGrowth, DoublingTextStopsGrowing)
{
    run("for <i; 0; 40> setstring <s; #s##s#>");
    const std::string s = engine->get_svar("s");
    EXPECT_GE(s.size(), 1000u);
    EXPECT_LE(s.size(), std::size_t(1) << 16);
    EXPECT_EQ(s.substr(0, 6), "xyxyxy");
    EXPECT_TRUE(mentions(gi.diagnostics(), "Expanded text longer than"));

    // Through a property instead of a variable.
    run("for <i; 0; 40> property <lamp; big=#lamp:big##lamp:big#z>");
    std::string big;
    ASSERT_TRUE(engine->get_obj_property("lamp", "big", big));
    EXPECT_LE(big.size(), std::size_t(1) << 16);
}

// A text that is long as written is never cut; only what substitutions add is bounded.
TEST_F(StateGrowth, LongWrittenTextIsKept)
{
    const std::string text(100000, 'w');
    EXPECT_EQ(engine->eval_string(text).size(), text.size());
    EXPECT_EQ(engine->eval_string("#s#" + text).size(), text.size() + 2);
}

// A million elements per array each, for a hundred names: every write is refused once the
// state holds its allowance, and undo's copies stay small.
TEST_F(StateGrowth, ArraysStopAtTheStateAllowance)
{
    run("for <i; 0; 100> setstring <a%i%[999999]; x>");
    run("for <i; 0; 100> set numeric <n%i%[999999]; 1>");
    EXPECT_LE(engine->state.added_bytes, KethState::max_added_bytes);
    std::size_t elements = 0;
    for (const SVarRecord& var : engine->state.svars)
        elements += var.data.size();
    for (const IVarRecord& var : engine->state.ivars)
        elements += var.data.size();
    EXPECT_LT(elements, 5000000u);
    EXPECT_TRUE(mentions(gi.diagnostics(), "No room left for game data"));
    // Small writes still work: only growth is refused.
    run("setstring <s; small>");
    EXPECT_EQ(engine->get_svar("s"), "small");
}

// Replacing a value frees its old bytes, so a game that rewrites one variable never fills up.
TEST_F(StateGrowth, RewritingAValueKeepsTheCount)
{
    const std::string value(50000, 'v');
    engine->set_svar("s", value);
    const std::size_t once = engine->state.added_bytes;
    for (int i = 0; i < 1000; ++i)
        engine->set_svar("s", value);
    EXPECT_EQ(engine->state.added_bytes, once);
    EXPECT_EQ(engine->get_svar("s"), value);
}

TEST_F(StateGrowth, CreatedExitsStopAtTheStateAllowance)
{
    engine->set_svar("d", std::string(60000, 'd'));
    run("for <i; 0; 1000> create exit north <room; #d#>");
    EXPECT_GT(engine->state.exits.size(), 10u);
    EXPECT_LT(engine->state.exits.size(), 1000u);
    EXPECT_TRUE(mentions(gi.diagnostics(), "not creating the exit"));
}
