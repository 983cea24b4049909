// expressions-test.cpp: substitutions in game text and the stop rules for malformed ones.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

// The first argument becomes lines of the game block and the second the blocks after it. "who"
// holds the name of an object with an alias and "plain" that of one without, so #@...# can be
// tried both ways. The function "echo" puts brackets and a bar around its arguments so that blanks
// show in the result.
const std::string expression_game = fixture_game(
    "define variable <score>\n"
    "type numeric\n"
    "value <42>\n"
    "end define\n"
    "define variable <name>\n"
    "type string\n"
    "value <Ann>\n"
    "end define\n"
    "define variable <who>\n"
    "type string\n"
    "value <lamp>\n"
    "end define\n"
    "define variable <plain>\n"
    "type string\n"
    "value <box>\n"
    "end define\n"
    "define variable <shout>\n"
    "type string\n"
    "value <LOUD>\n"
    "end define",
    "define room <room>\n"
    "define object <lamp>\n"
    "alias <brass lamp>\n"
    "properties <weight=3>\n"
    "end define\n"
    "define object <box>\n"
    "end define\n"
    "end define\n"
    "define function <echo>\n"
    "return <[$parameter(0)$|$parameter(1)$]>\n"
    "end define");

struct SubstitutionCase {
    const char* name;
    std::string text;
    std::string expected;
    std::vector<std::string> diagnostics;
};

class Expressions : public ::testing::Test, public EngineFixture {
protected:
    // The game is loaded before each test, so variables changed in one test do not reach another.
    void SetUp() override { load_game(expression_game); }
};

TEST_F(Expressions, Substitutions)
{
    // An unmatched # or % drops everything from that mark on: "50% off" gives "50". An unmatched $
    // instead returns the whole text untouched, with %score% unexpanded, and adds a diagnostic.
    // Failed reads have fixed results: -32767 for text that is no number, "!" for an element past
    // the end of a known string, and empty text for an unknown one. In $echo(_a_; b )$ the blanks
    // around each argument are trimmed first and underscores then turn into blanks, giving " a "
    // and "b".
    const SubstitutionCase cases[] = {
        {"no markers", "plain text", "plain text", {}},
        {"empty text", "", "", {}},
        {"string variable", "Hi #name#!", "Hi Ann!", {}},
        {"numeric variable", "Score: %score%.", "Score: 42.", {}},
        {"two hashes", "a ## b", "a # b", {}},
        {"two percent signs", "100%% sure", "100% sure", {}},
        {"lone percent cuts the rest", "50% off", "50", {}},
        {"lone hash cuts the rest", "item #3 of 4", "item ", {}},
        {"numeric read as string", "[#score#]", "[]", {}},
        {"string read as number", "[%name%]", "[-32767]", {}},
        {"element of a string", "#name[0]#", "Ann", {}},
        {"string past its end", "#name[1]#", "!", {}},
        {"missing string element", "[#nothing[0]#]", "[]", {}},
        {"object property", "#lamp:weight#", "3", {}},
        {"missing object property", "[#lamp:colour#]", "[]", {}},
        {"object name with alias", "#@who#", "brass lamp", {}},
        {"object name without alias", "#@plain#", "box", {}},
        {"unmatched object name", "x #@who", "x ", {}},
        {"property of a named object", "#(who):alias#", "brass lamp", {}},
        {"missing paren stops", "a #(who:alias# b", "a ", {}},
        {"function with arguments", "$lcase(ABC)$", "abc", {}},
        {"substitution inside a call", "$lcase(#shout#)$", "loud", {}},
        {"underscores keep spaces", "$echo(_a_; b )$", "[ a |b]", {}},
        {"text after the paren is ignored", "$lcase(AB)cd$", "ab", {}},
        {"empty function name", "[$$]", "[]", {"No function  found."}},
        {"unmatched dollar", "x $lcase(ABC) %score%",
         "x $lcase(ABC) %score%", {"Unmatched $s in x $lcase(ABC) %score%"}},
        {"no right paren", "[$lcase(ABC$]", "[]", {"No matching right paren in lcase(ABC"}},
        {"bytes above 0x7f", "caf\xe9 #name#", "caf\xe9 Ann", {}},
    };
    for (const SubstitutionCase& c : cases) {
        // Diagnostics pile up in gi, so without clearing, a case that expects none would fail on
        // those of an earlier case.
        gi.clear();
        EXPECT_EQ(engine->eval_string(c.text), c.expected) << c.name;
        EXPECT_EQ(gi.diagnostics(), c.diagnostics) << c.name;
    }
}

TEST_F(Expressions, ParameterIsExpandedContents)
{
    // The angle brackets are part of the input and are taken off. An empty parameter is valid and
    // gives empty text.
    EXPECT_EQ(engine->eval_param("<#name# has %score%>"), "Ann has 42");
    EXPECT_EQ(engine->eval_param("<>"), "");
}

TEST_F(Expressions, PrintEvalExpandsAndEndsTheLine)
{
    engine->print_eval("hello #name#");
    // The capital is applied after expansion: "#who#" first becomes "lamp" and then "Lamp". Made
    // capital before expansion, the text would begin with '#' and stay as it was. Empty text has
    // no first letter and still ends its line, hence the blank line in the output.
    engine->print_eval_capfirst("#who# glows");
    engine->print_eval_capfirst("");
    EXPECT_EQ(gi.printed(), "hello Ann\nLamp glows\n\n");
}

TEST_F(Expressions, LongTextWithManySubstitutionsStaysLinear)
{
    std::string text;
    std::string expected;
    // Each round adds 15 characters and yields 6, so 300000 characters become 120000. No time is
    // measured: code that copied the rest of the text at every substitution would show up as a
    // very slow test.
    for (int i = 0; i < 20000; ++i) {
        text += "#name#%score%##";
        expected += "Ann42#";
    }
    EXPECT_EQ(engine->eval_string(text), expected);
}

// Traces are for authors, so their texts matter as much as the results.
TEST_F(Expressions, MalformedSubstitutionsAreTraced)
{
    struct Case {
        const char* name;
        std::string text;
        std::string trace_line;
    };
    // The reported index tells the forms apart: a plain name is traced as [0] and "#nothing[2]#"
    // as [2]. A missing property read through a plain object name is traced with the object alone,
    // while the form in parentheses names both the object and the property.
    const Case cases[] = {
        {"missing property", "#lamp:colour#", "e_s: Evaluating nonexistent var lamp\n"},
        {"missing property of a named object", "#(who):colour#",
         "e_s: Evaluating nonexistent object property: {lamp}:{colour}\n"},
        {"missing paren", "a #(who:alias# b",
         "e_s: Missing paren in '#(who:alias#' of 'a #(who:alias# b'\n"},
        {"unmatched hash", "x #y", "eval_string: Unmatched hash in x #y\n"},
        {"unmatched object hash", "x #@y", "eval_string: Unmatched hash in x #@y\n"},
        {"unmatched percent", "5% off", "e_s: Unmatched %s in 5% off\n"},
        {"undefined int", "%nothing%", "get_ivar: Tried to read undefined int 'nothing' [0]\n"},
        {"undefined string element", "#nothing[2]#",
         "get_svar(,): Tried to read undefined string 'nothing' [2]\n"},
        {"badly formatted numeric name", "%score[0%", "get_ivar: Badly formatted name score[0\n"},
        {"badly formatted string name", "#name[0#", "get_svar: Badly formatted name name[0\n"},
    };
    for (const Case& c : cases) {
        std::string traced;
        {
            // The capture lasts only for this inner block, so its text is copied out before it
            // ends and the checks below run without it.
            TraceCapture traces;
            engine->eval_string(c.text);
            traced = traces.text();
        }
        // The line is searched for rather than compared whole, because evaluating one text may
        // trace other lines as well.
        EXPECT_NE(traced.find(c.trace_line), std::string::npos) << c.name << ": " << traced;
    }
}

}  // namespace
