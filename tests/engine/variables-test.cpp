// variables-test.cpp: numeric and string variables, array elements, kinds and onchange scripts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/record-lookup.h"
#include "support/engine-fixture.h"

namespace {

// Checks numeric and string variables through get_ivar, set_ivar, get_svar and set_svar. Each
// call's effect is judged by its return value, by the stored data vectors, by the text printed and
// by the diagnostics. The Variables fixture loads this game anew for each test, so a test starts
// from n = 4, s = first, i = 2 and label = hi whatever another test wrote. Both n and s print from
// their onchange scripts, which makes printed text the evidence that a script ran. The last two
// tests load games of their own, for a script that triggers itself and for many blocks.
const std::string variable_game = fixture_game(
    "define variable <n>\n"
    "type numeric\n"
    "value <4>\n"
    "onchange msg <n is now %n%>\n"
    "end define\n"
    "define variable <s>\n"
    "type string\n"
    "value <first>\n"
    "onchange msg <s is now #s#>\n"
    "end define\n"
    "define variable <i>\n"
    "type numeric\n"
    "value <2>\n"
    "end define\n"
    "define variable <label>\n"
    "type string\n"
    "value <hi>\n"
    "end define",
    "define room <room>\nend define");

class Variables : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override { load_game(variable_game); }

    // Gives null when no numeric variable has the name. Look the record up again after a write
    // instead of keeping the pointer, because creating a variable appends to the list it points
    // into.
    const IVarRecord* ivar(const std::string& name)
    {
        return find_record(engine->state.ivars, name, false);
    }

    const SVarRecord* svar(const std::string& name)
    {
        return find_record(engine->state.svars, name, false);
    }
};

// A failed numeric read gives -32767. A failed string read has two results: "!" for an index past
// the end of an existing string variable, and "" for a missing name, a numeric variable or a
// bracket left open.
TEST_F(Variables, ReadsByNameAndElement)
{
    struct Case {
        const char* name;
        std::string ref;
        int expected;
    };
    // In the n[i] row the index resolves first: i is 2, n holds a single element, so element 2 is
    // past the end and reads as -32767.
    const Case cases[] = {
        {"plain name", "n", 4},
        {"element zero", "n[0]", 4},
        {"empty index is element zero", "n[]", 4},
        {"past the end", "n[1]", -32767},
        {"missing variable", "nothing", -32767},
        {"missing variable element", "nothing[3]", -32767},
        {"bracket without close", "n[0", -32767},
        {"index from a variable (i = 2)", "n[i]", -32767},
        {"string variable read as number", "label", -32767},
    };
    for (const Case& c : cases)
        EXPECT_EQ(engine->get_ivar(c.ref), c.expected) << c.name;

    EXPECT_EQ(engine->get_svar("label"), "hi");
    EXPECT_EQ(engine->get_svar("label[0]"), "hi");
    EXPECT_EQ(engine->get_svar("label[1]"), "!") << "an existing string read past its end";
    EXPECT_EQ(engine->get_svar("missing[0]"), "") << "a missing string reads as empty";
    EXPECT_EQ(engine->get_svar("n"), "") << "a numeric variable read as string";
    EXPECT_EQ(engine->get_svar("label[0"), "");
    // None of the failed reads above may leave a diagnostic; the caller learns of them by the
    // returned value.
    EXPECT_TRUE(gi.diagnostics().empty());
}

TEST_F(Variables, ElementWritesGrowTheListAndSkipOnchange)
{
    // n starts as {4}. Writing element 3 grows it to four elements and fills the gap, elements 1
    // and 2, with 0.
    engine->set_ivar("n[3]", 7);
    ASSERT_NE(ivar("n"), nullptr);
    EXPECT_EQ(ivar("n")->data, (std::vector<int>{4, 0, 0, 7}));
    // The gap in a string list is filled with empty strings, here element 1.
    engine->set_svar("s[2]", "third");
    EXPECT_EQ(svar("s")->data, (std::vector<std::string>{"first", "", "third"}));
    EXPECT_EQ(gi.printed(), "") << "writes of other elements never run onchange";

    engine->set_ivar("n[i]", 9);  // i is 2
    EXPECT_EQ(ivar("n")->data[2], 9);
    engine->set_ivar("n[n[3]]", 1);  // n[3] is 7: grows to eight elements
    EXPECT_EQ(ivar("n")->data.size(), 8u);
    // The earlier write went to n[7], so n[3] still holds 7 and the same nested reference finds
    // the 1 again.
    EXPECT_EQ(engine->get_ivar("n[n[3]]"), 1);
    EXPECT_EQ(engine->get_svar("s[i]"), "third");
}

TEST_F(Variables, ElementZeroWritesRunOnchangeEveryTime)
{
    // The second write stores the value n already has and still prints, so onchange follows the
    // write and not a difference in value. The message shows the new number, which means the value
    // is stored before the script runs. Writing n[0] counts the same as writing n.
    engine->set_ivar("n", 5);
    engine->set_ivar("n", 5);
    engine->set_ivar("n[0]", 6);
    engine->set_svar("s", "second");
    EXPECT_EQ(gi.printed(), "n is now 5\nn is now 5\nn is now 6\ns is now second\n");
}

TEST_F(Variables, FirstWriteCreatesTheVariable)
{
    // Creating a variable through an element fills the elements below it: fresh[2] = 3 gives {0,
    // 0, 3}.
    engine->set_ivar("fresh[2]", 3);
    ASSERT_NE(ivar("fresh"), nullptr);
    EXPECT_EQ(ivar("fresh")->data, (std::vector<int>{0, 0, 3}));
    EXPECT_EQ(engine->state.ivars.back().name, "fresh") << "new variables are appended";
    engine->set_svar("word", "x");
    ASSERT_NE(svar("word"), nullptr);
    EXPECT_EQ(svar("word")->data, (std::vector<std::string>{"x"}));
    EXPECT_TRUE(gi.diagnostics().empty());
}

TEST_F(Variables, OneNameHasOneKind)
{
    // The kind is fixed by the existing variable, so each of these three writes is refused with
    // one diagnostic, in this order. The third shows that an element write is refused like a plain
    // one, and with the plain name in the message.
    engine->set_svar("n", "text");
    engine->set_ivar("label", 3);
    engine->set_svar("n[2]", "text");
    EXPECT_EQ(gi.diagnostics(),
              (std::vector<std::string>{
                  "Defining n as string variable when there is already a numeric variable of "
                  "that name.",
                  "Defining label as numeric variable when there is already a string variable "
                  "of that name.",
                  "Defining n as string variable when there is already a numeric variable of "
                  "that name.",
              }));
    // A refused write must leave no trace: no second record of the other kind, no changed data in
    // the existing one and, as the last check shows, no onchange run.
    EXPECT_EQ(svar("n"), nullptr);
    EXPECT_EQ(ivar("label"), nullptr);
    EXPECT_EQ(svar("label")->data, (std::vector<std::string>{"hi"}));
    EXPECT_EQ(gi.printed(), "");
}

TEST_F(Variables, BadIndicesAreRefused)
{
    engine->set_ivar("n[nothing]", 1);     // a missing index variable reads -32767
    // This form takes the index as a number of its own instead of inside brackets. The index is
    // refused before the list grows, so n is still {4} below.
    engine->set_ivar("n", 1000001, 1);
    engine->set_svar("s", -1, "x");
    engine->set_ivar("n[2", 1);            // badly formatted: traced only
    EXPECT_EQ(gi.diagnostics(),
              (std::vector<std::string>{
                  "Array index -32767 out of range for n",
                  "Array index 1000001 out of range for n",
                  "Array index -1 out of range for s",
              }));
    EXPECT_EQ(ivar("n")->data, (std::vector<int>{4}));
    EXPECT_EQ(svar("s")->data, (std::vector<std::string>{"first"}));
    // Reading at a negative index gives the same values as reading past the end: -32767 for a
    // number, "!" for a string.
    EXPECT_EQ(engine->get_ivar("n", -1), -32767);
    EXPECT_EQ(engine->get_svar("s", -1), "!");
}

TEST_F(Variables, DeeplyNestedIndexIsBounded)
{
    // Builds the reference from the inside out: 1, i[1], i[i[1]] and so on to 5000 levels, deep
    // enough to exhaust an evaluator that recursed without a limit.
    std::string ref = "1";
    for (int depth = 0; depth < 5000; ++depth)
        ref = "i[" + ref + "]";
    EXPECT_EQ(engine->get_ivar(ref), -32767);
    // The whole reference gives one diagnostic, not one for each level that is abandoned.
    EXPECT_EQ(gi.diagnostics().size(), 1u);
    // rfind with position 0 is a starts-with test, so the rest of the message, which follows the
    // prefix, is left unchecked.
    EXPECT_EQ(gi.diagnostics()[0].rfind("Array index nested too deeply in ", 0), 0u);
}

}  // namespace

namespace {

// The onchange script increments its own variable. That is a write of element zero, which runs
// onchange again, so the chain ends just by the engine's limit on nested scripts.
TEST(VariablesOnchange, SelfWritingOnchangeIsBoundedAndPlayGoesOn)
{
    EngineFixture fx;
    fx.load_game(fixture_game("define variable <loop>\n"
                              "type numeric\n"
                              "value <0>\n"
                              "onchange inc <loop>\n"
                              "end define",
                              "define room <room>\nend define"));
    fx.engine->set_ivar("loop", 1);
    std::vector<std::string> diagnostics = fx.gi.diagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_EQ(diagnostics[0].rfind("Scripts nested more than ", 0), 0u) << diagnostics[0];
    // Each nested run adds one to loop, so its value tells how deep the chain went. The test asks
    // for more than 100 and leaves the exact limit open.
    int reached = fx.engine->get_ivar("loop");
    EXPECT_GT(reached, 100) << "the onchange chain runs until the depth limit";
    // A script started afterwards must still run. It would be refused if the nesting depth were
    // left at the limit when the chain unwinds.
    fx.engine->run_script("msg <still here>");
    EXPECT_EQ(fx.gi.printed(), "still here\n");
}

}  // namespace

// Among many variable blocks, writes still find exactly the onchange scripts of their own
// name: two blocks of one name both run, a name only the case tells apart runs none (the
// comparison is exact), and a name without a block none.
TEST(VariablesMany, OnchangeOfManyBlocks)
{
    std::string blocks;
    for (int i = 0; i < 30; ++i)
        blocks += "define variable <v" + std::to_string(i) + ">\ntype numeric\nvalue <0>\n"
                  "onchange msg <v" + std::to_string(i) + " changed>\nend define\n";
    // A second block for v7, placed after the thirty from the loop. The expected output has "v7
    // changed" before "again", so the scripts of one name run in block order.
    blocks += "define variable <v7>\ntype numeric\nvalue <0>\nonchange msg <again>\nend define\n";
    for (bool quest_rules : {false, true}) {
        EngineFixture fixture;
        // Must be set before load_game, which hands the flag both to the engine's settings and to
        // the loader.
        fixture.quest_rules = quest_rules;
        fixture.load_game(fixture_game(blocks, "define room <room>\nend define"));
        fixture.engine->set_ivar("v7", 1);
        fixture.engine->set_ivar("v29", 1);
        fixture.engine->set_ivar("V3", 1);
        fixture.engine->set_ivar("w", 1);
        EXPECT_EQ(fixture.gi.printed(), "v7 changed\nagain\nv29 changed\n") << quest_rules;
    }
}
