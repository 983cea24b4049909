// conditions-test.cpp: the is comparison, each condition keyword and the and/or rule.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "script/is-comparison.h"
#include "state/record-lookup.h"
#include "support/engine-fixture.h"

namespace {

// The tests exercise script conditions at two levels. CompareIs hands bare strings to compare_is,
// which answers with an optional bool. The Conditions fixture loads a small game, adjusts its
// state, and passes whole condition texts to eval_conds, checking both the truth value and the
// diagnostics that gi recorded. Most of it is driven by tables whose rows carry a name for the
// failure message. Rows of one table share the same loaded game, so a new row must not change
// state that a later row relies on.
struct IsCase {
    const char* name;
    std::string value;
    // An empty optional means that no operator was found, which is different from a comparison
    // that came out false. At the keyword level it becomes the "Bad is condition" diagnostic, as
    // the row for is <abc> shows.
    std::optional<bool> expected;
};

TEST(CompareIs, MarkersBracketsNumbersAndTheSemicolonForm)
{
    // Each value is split at its operator, then the sides are trimmed and compared. In "10 gt;
    // 9+2" the right side is summed to 11, and 10 > 11 is false. "-3 lt; 0" compares 0 with 0, so
    // it is false too. In "a;;!=;a" the semicolon form drops one semicolon and leaves "a;" against
    // "a", hence true; dropping both would give false.
    const IsCase cases[] = {
        {"equal", "a;a", true},
        {"case matters", "a;A", false},
        {"brackets removed", "[a];a", true},
        {"blanks trimmed", " a ; a ", true},
        {"bracketed blanks kept", "[ a ];a", false},
        {"different", "a;b", false},
        {"empty sides", ";", true},
        {"less, as numbers", "2 lt; 10", true},
        {"less or equal", "2 lt=; 2", true},
        {"greater or equal", "3 gt=; 4", false},
        {"greater with a sum", "10 gt; 9+2", false},
        {"greater", "5 gt; 4", true},
        {"negative reads as 0", "-3 lt; 0", false},
        {"not equal", "a!=;b", true},
        {"not equal, same", "a!=;a", false},
        {"no marker", "abc", std::nullopt},
        {"empty value", "", std::nullopt},
        {"!= before a plain semicolon", "a;b!=;a;b", false},
        {"semicolon form, same", "b;!=;b", false},
        {"semicolon form, different", "a;!=;b", true},
        {"semicolon form with blanks", " b ; != ; b ", false},
        {"semicolon form with brackets", "[x];!=;[x]", false},
        {"semicolon form, numbers", "5;gt;3", true},
        {"semicolon form, lt=", "2;lt=;2", true},
        {"only one semicolon is dropped", "a;;!=;a", true},
        {"plain semicolon is not mended", "a;;a", false},
    };
    // The comparison is between two optionals, so an empty result does not pass for an expected
    // false.
    for (const IsCase& c : cases)
        EXPECT_EQ(compare_is(c.value), c.expected) << c.name;
}

// The objects are laid out so that a keyword can both succeed and fail: the lamp is visible in the
// room, the cup stands there but is invisible, and the key is in another room. The variable x is
// negative for the sake of the numeric is rows, and name supplies the text for the #name# rows.
const std::string condition_game = fixture_game(
    "define variable <x>\n"
    "type numeric\n"
    "value <-3>\n"
    "end define\n"
    "define variable <n>\n"
    "type numeric\n"
    "value <5>\n"
    "end define\n"
    "define variable <name>\n"
    "type string\n"
    "value <Ada>\n"
    "end define",
    "define room <room>\n"
    "define object <lamp>\n"
    "properties <lit>\n"
    "action <rub> msg <The lamp glows.>\n"
    "end define\n"
    "define object <cup>\n"
    "properties <invisible>\n"
    "end define\n"
    "define object <coin>\n"
    "end define\n"
    "end define\n"
    "define room <kitchen>\n"
    "define object <key>\n"
    "end define\n"
    "end define");

struct ConditionCase {
    const char* name;
    std::string text;
    bool expected;
    // The whole list must match, so an empty one asserts silence. That is what proves
    // short-circuiting: had "bogus" been evaluated in "got <lamp> and bogus", a "Bad condition"
    // entry would have been recorded.
    std::vector<std::string> diagnostics;
};

class Conditions : public ::testing::Test, public EngineFixture {
protected:
    // The game is loaded and the location then set by hand. GoogleTest builds a new fixture for
    // each test, so what one test changes does not reach the next.
    void SetUp() override
    {
        load_game(condition_game);
        engine->state.location = "room";
        engine->run_script("flag on <dark>");
        // Writing the parent straight into the record puts the coin in the inventory without
        // playing a turn. The result is dereferenced at once, so condition_game has to keep
        // defining a coin.
        find_record(engine->state.objs, "coin", false)->parent = "inventory";
    }

    void check(const std::vector<ConditionCase>& cases)
    {
        for (const ConditionCase& c : cases) {
            // Without this, a diagnostic from one row would still be in the list compared for the
            // next. Both checks below are non-fatal, so the remaining rows run after a mismatch.
            gi.clear();
            EXPECT_EQ(engine->eval_conds(c.text), c.expected) << c.name;
            EXPECT_EQ(gi.diagnostics(), c.diagnostics) << c.name;
        }
    }
};

// Operators take effect from left to right with no precedence. "got <coin> or here <lamp> and flag
// <light>" is (true or ...) and false, thus false, whereas binding "and" tighter would give true.
// A skipped operand does not end the chain: the "and" after it is still applied.
TEST_F(Conditions, AndOrRule)
{
    // An empty remainder counts as true, which is why a trailing "and" leaves the result
    // unchanged. A bad condition counts as false and is reported, so putting "not" before it
    // yields true along with the diagnostic. An "and" between angle brackets belongs to the
    // parameter and does not split the text.
    check({
        {"empty text", "", true, {}},
        {"blank text", "   ", true, {}},
        {"a and b", "got <coin> and here <lamp>", true, {}},
        {"a and false b", "got <coin> and got <lamp>", false, {}},
        {"false a and b is not looked at", "got <lamp> and bogus", false, {}},
        {"a or b", "got <lamp> or here <lamp>", true, {}},
        {"true a or b is not looked at", "got <coin> or bogus", true, {}},
        {"false a or bad b", "got <lamp> or bogus <x>", false, {"Bad condition bogus <x>"}},
        {"a or b and c is a and c", "got <coin> or here <lamp> and flag <light>", false, {}},
        {"false a or true b and true c", "got <lamp> or here <lamp> and flag <dark>", false, {}},
        {"a and b or c", "got <coin> and got <lamp> or here <lamp>", true, {}},
        {"trailing and", "got <coin> and", true, {}},
        {"stray words after a condition", "got <coin> whatever words", true, {}},
        {"and inside a parameter", "is <cats and dogs;cats and dogs>", true, {}},
        {"not negates one condition", "not got <lamp> and here <lamp>", true, {}},
        {"not of the first only", "not got <coin> and here <lamp>", false, {}},
        {"double not", "not not got <lamp>", false, {}},
        {"not of a bad condition", "not type <x>", true, {"Bad condition type <x>"}},
        {"bad condition after and", "got <coin> and type <x>", false, {"Bad condition type <x>"}},
    });
}

// The keywords differ in how they treat an unknown name: got and here report it, while exists and
// real stay silent unless the parameter ends in "report". A room satisfies real but not exists.
TEST_F(Conditions, Keywords)
{
    // Message text is matched word for word, including the word "property" in the messages for
    // action. Variables are expanded before is compares: <%x% lt; 0> becomes "-3 lt; 0", whose
    // left side reads as 0, so the row expects false.
    check({
        {"got", "got <coin>", true, {}},
        {"got trims", "got < coin >", true, {}},
        {"got elsewhere", "got <lamp>", false, {}},
        {"got missing", "got <ghost>", false, {"No object ghost found while evaling got <ghost>"}},
        {"got without parameter", "got coin", false, {"expected parameter after got in got coin"}},
        {"here", "here <lamp>", true, {}},
        {"here but invisible", "here <cup>", false, {}},
        {"here elsewhere", "here <key>", false, {}},
        {"here missing", "here <ghost>", false,
         {"No object ghost found while evaling here <ghost>"}},
        {"exists placed", "exists <lamp>", true, {}},
        {"exists room", "exists <kitchen>", false, {}},
        {"exists missing", "exists <ghost>", false, {}},
        {"exists missing, reported", "exists <ghost; report>", false,
         {"exists ghost failed due to nonexistence"}},
        {"exists with a modifier", "exists <lamp; loud>", true,
         {"Got modifier loud after exists"}},
        {"exists without parameter", "exists", false,
         {"expected parameter after exists in exists"}},
        {"real room", "real <kitchen>", true, {}},
        {"real game", "real <game>", true, {}},
        {"real missing, reported", "real <ghost; report>", false,
         {"real ghost failed due to nonexistence"}},
        {"real with a modifier", "real <lamp; loud>", true, {"Got modifier loud after exists"}},
        {"real without parameter", "real x", false, {"expected parameter after real in real x"}},
        {"flag", "flag <dark>", true, {}},
        {"flag trims", "flag < dark >", true, {}},
        {"flag unset", "flag <light>", false, {}},
        {"flag without parameter", "flag dark", false,
         {"expected parameter after flag in flag dark"}},
        {"property", "property <lamp; lit>", true, {}},
        {"property unset", "property <lamp; dim>", false, {}},
        {"property, one argument", "property <lamp>", false,
         {"Only one argument to property in property <lamp>"}},
        {"property without parameter", "property lamp", false,
         {"expected parameter after property in property lamp"}},
        {"action", "action <lamp; rub>", true, {}},
        {"action undefined", "action <lamp; kick>", false, {}},
        {"action, one argument", "action <lamp>", false,
         {"Only one argument to property in action <lamp>"}},
        {"action without parameter", "action lamp", false,
         {"expected parameter after property in action lamp"}},
        {"is expands", "is <#name#;Ada>", true, {}},
        {"is, negative variable", "is <%x% lt; 0>", false, {}},
        {"is, semicolon form", "is <%n%;gt;3>", true, {}},
        {"is, semicolon form with a variable", "is <#name#;!=;Ada>", false, {}},
        {"is without operator", "is <abc>", false, {"Bad is condition abc in is <abc>"}},
        {"is without parameter", "is abc", false, {"expected parameter after is in is abc"}},
        {"type is no condition", "type <x>", false, {"Bad condition type <x>"}},
        {"keywords are case-sensitive", "GOT <coin>", false, {"Bad condition GOT <coin>"}},
    });
}

TEST_F(Conditions, AskUsesTheYesNoQuestion)
{
    // Queued answers are used up in order, one for each question: 0 picks Yes and makes the
    // condition true, 1 picks No and makes it false.
    gi.choice_answers = {0, 1};
    EXPECT_TRUE(engine->eval_conds("ask <Really, #name#?>"));
    EXPECT_FALSE(engine->eval_conds("ask <Really, #name#?>"));
    EXPECT_EQ(gi.texts_of("make_choice"),
              (std::vector<std::string>{"Really, Ada?|Yes|No", "Really, Ada?|Yes|No"}));
    // With no parameter there is nothing to ask, so the condition is false and only the diagnostic
    // tells why.
    EXPECT_FALSE(engine->eval_conds("ask"));
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{"expected parameter after ask in ask"});
}

// Long chains run as loops: neither the stack nor the time grows with the depth.
TEST_F(Conditions, LongChainsDoNotRecurse)
{
    std::string ands;
    std::string ors;
    std::string nots;
    // The "and" links are all true and the "or" links all false, so no link settles its chain
    // early and the condition appended below decides the result.
    for (int i = 0; i < 20000; ++i) {
        ands += "is <1;1> and ";
        ors += "is <1;2> or ";
        nots += "not ";
    }
    EXPECT_TRUE(engine->eval_conds(ands + "is <1;1>"));
    EXPECT_FALSE(engine->eval_conds(ands + "is <1;2>"));
    EXPECT_TRUE(engine->eval_conds(ors + "is <1;1>"));
    EXPECT_FALSE(engine->eval_conds(ors + "is <1;2>"));
    // 20000 is even, so the negations cancel out and the true condition stays true. The next line
    // adds one more, making 20001, and the result flips.
    EXPECT_TRUE(engine->eval_conds(nots + "is <1;1>"));
    EXPECT_FALSE(engine->eval_conds(nots + "not is <1;1>"));
    EXPECT_TRUE(gi.diagnostics().empty());
}

}  // namespace
