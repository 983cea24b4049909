// statements-limits-test.cpp: the nesting bound, the statement budget and statement traces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner/call-bound.h"
#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

const std::string recursive_game = fixture_game(
    "define variable <depth>\n"
    "type numeric\n"
    "value <0>\n"
    "end define\n"
    "define variable <echo>\n"
    "type numeric\n"
    "value <0>\n"
    "onchange inc <echo>\n"
    "end define",
    "define room <room>\n"
    "end define\n"
    "define procedure <recurse>\n"
    "inc <depth>\n"
    "do <recurse>\n"
    "end define\n"
    "define function <deeper>\n"
    "if is <$deeper$;x> then return <y>\n"
    "end define\n"
    "define procedure <nothing>\n"
    "end define");

bool mentions_nesting(const std::string& text)
{
    return text.find("nested more than") != std::string::npos;
}

class Limits : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override { load_game(recursive_game); }

    std::size_t nesting_diagnostics()
    {
        std::size_t n = 0;
        for (const std::string& text : gi.diagnostics())
            n += mentions_nesting(text);
        return n;
    }
};

TEST_F(Limits, SelfRecursiveProcedureIsStoppedAndTheGameGoesOn)
{
    engine->run_script("do <recurse>");
    // The innermost call's two lines are both abandoned, and nothing else.
    EXPECT_EQ(nesting_diagnostics(), 2u);
    EXPECT_EQ(gi.diagnostics().size(), 2u);
    EXPECT_EQ(engine->script_depth, 0);
    int depth = engine->get_ivar("depth");
    EXPECT_GT(depth, 100);

    gi.clear();
    engine->run_script("msg <still playing>");
    EXPECT_EQ(gi.printed(), "still playing\n");
    EXPECT_TRUE(gi.diagnostics().empty());
}

// Written the way a published game counts to a hundred: each pass calls the procedure
// again from a multi-line brace group, three levels of nesting per pass.
TEST_F(Limits, RealGamesRecursingAHundredTimesAreNotStopped)
{
    load_game(fixture_game(
        "define variable <points>\n"
        "type numeric\n"
        "value <0>\n"
        "end define\n"
        "define variable <roll>\n"
        "type numeric\n"
        "value <0>\n"
        "end define",
        "define room <room>\n"
        "end define\n"
        "define procedure <allocate>\n"
        "if ( %points% <= 99 ) then set numeric <roll; 1> else {\n"
        "    set numeric <points; 0>\n"
        "    set numeric <roll; 0>\n"
        "    msg <All points allocated.>\n"
        "}\n"
        "if ( %roll% = 1 ) then {\n"
        "    inc <points; 1>\n"
        "    do <allocate> }\n"
        "end define"));
    engine->run_script("do <allocate>");
    EXPECT_EQ(gi.printed(), "All points allocated.\n");
    EXPECT_TRUE(gi.diagnostics().empty());
}

TEST_F(Limits, OtherRecursionsAreBoundedToo)
{
    // A function that calls itself from a condition, and an onchange that writes its own
    // variable: both nest through run_script.
    EXPECT_EQ(engine->eval_string("[$deeper$]"), "[]");
    EXPECT_GE(nesting_diagnostics(), 1u);
    EXPECT_EQ(engine->script_depth, 0);

    gi.clear();
    engine->run_script("inc <echo>");
    EXPECT_EQ(nesting_diagnostics(), 1u);
    EXPECT_GT(engine->get_ivar("echo"), 100);

    gi.clear();
    std::string braces(5000, '{');
    engine->run_script(braces + " msg <too deep>");
    EXPECT_EQ(nesting_diagnostics(), 1u);
    EXPECT_EQ(gi.printed(), "");
}

TEST_F(Limits, StatementBudgetEndsEndlessLoops)
{
    engine->statement_limit = 50;
    {
        front_end_call call(*engine, "script");
        engine->run_script("repeat while is <1;1> do <nothing>");
        engine->run_script("for <i; 0; 2000000000> msg <x>");
        engine->run_script("msg <skipped>");
        EXPECT_EQ(engine->statement_budget, 0);
    }
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{
                                    "Over 50 statements in one script, abandoning the rest of it"});
    EXPECT_EQ(gi.printed(), "");

    // Outside a call scripts are unbounded again.
    gi.clear();
    engine->run_script("msg <running again>");
    EXPECT_EQ(gi.printed(), "running again\n");
}

TEST_F(Limits, BudgetCountsStatements)
{
    engine->statement_limit = 4;
    front_end_call call(*engine, "script");
    engine->run_script("for <i; 0; 10> msg <%i%>");
    // The for statement and two bodies run; the third body spends the budget, and the loop
    // stops after its step.
    EXPECT_EQ(gi.printed(), "0\n1\n");
    EXPECT_EQ(engine->get_ivar("i"), 3);
}

// Nested then-ifs and else-if chains, bare or braced, count one level each, as scripts nested
// in each other do: a short chain runs to its end, a long one is abandoned at the bound with
// the rest of the line as that level saw it.
TEST_F(Limits, IfChainsCountALevelPerIf)
{
    auto repeat = [](const std::string& text, int n) {
        std::string out;
        for (int i = 0; i < n; ++i)
            out += text;
        return out;
    };
    const std::string then_if = "if is <1;1> then ";
    const std::string else_if = "if is <1;2> then msg <no> else ";
    const std::string braced_then = "if is <1;1> then {";
    const std::string braced_else = "if is <1;2> then msg <no> else {";
    struct Case {
        std::string line;
        std::string printed;
        std::string rest;  // what the abandoned level holds; empty when none is
    } cases[] = {
        {repeat(then_if, 50) + "msg <in>", "in\n", ""},
        {repeat(else_if, 50) + "msg <last>", "last\n", ""},
        {repeat(then_if, 1000) + "msg <in>", "", repeat(then_if, 200) + "msg <in>"},
        // An else-part starts where "else" ends, so with the blank after it.
        {repeat(else_if, 1000) + "msg <last>", "", " " + repeat(else_if, 200) + "msg <last>"},
        {repeat(else_if, 50) + "{ msg <braced> }", "braced\n", ""},
        // A braced part is a level of its own, and so is the if in it.
        {repeat(braced_then, 50) + "msg <in>" + repeat("}", 50), "in\n", ""},
        {repeat(braced_else, 50) + "msg <last>" + repeat("}", 50), "last\n", ""},
        {repeat(braced_then, 1000) + "msg <in>" + repeat("}", 1000), "",
         repeat(braced_then, 600) + "msg <in>" + repeat("}", 600)},
        {repeat(braced_else, 1000) + "msg <last>" + repeat("}", 1000), "",
         repeat(braced_else, 600) + "msg <last>" + repeat("}", 600)},
    };
    for (const Case& c : cases) {
        gi.clear();
        engine->run_script(c.line);
        EXPECT_EQ(gi.printed(), c.printed) << c.line.substr(0, 40);
        const std::vector<std::string> expected =
            c.rest.empty() ? std::vector<std::string>{}
                           : std::vector<std::string>{
                                 "Scripts nested more than 800 deep, abandoning " + c.rest};
        EXPECT_EQ(gi.diagnostics(), expected) << c.line.substr(0, 40);
        EXPECT_EQ(engine->script_depth, 0);
    }
}

TEST_F(Limits, TracesNameEveryStatementAndCondition)
{
    TraceCapture traces;
    engine->run_script("if is <1;1> then msg <a>");
    const std::string text = traces.text();
    EXPECT_NE(text.find("run_script: if is <1;1> then msg <a>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("run_script: msg <a>\n"), std::string::npos) << text;
    EXPECT_NE(text.find("eval_conds: is <1;1> \n"), std::string::npos) << text;
    EXPECT_NE(text.find("eval_conds: true\n"), std::string::npos) << text;
}

}  // namespace
