// functions-test.cpp: built-in functions, game functions, their arguments and procedures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"

namespace {

// "args" shows a call from each side: the count, two arguments by $parameter(n)$ counted from 0,
// and the variable quest.function.parameter.1, counted from 1. "show" prints the same for
// procedures. "plainouter" calls "inner" without parentheses, and the game's own "lcase" is there
// to lose to the built-in one.
const std::string function_game = fixture_game(
    "define variable <seen>\n"
    "type string\n"
    "value <>\n"
    "end define",
    "define room <room>\n"
    "define object <lamp>\n"
    "properties <weight=3>\n"
    "end define\n"
    "end define\n"
    "define timer <ticking>\n"
    "interval <5>\n"
    "enabled\n"
    "end define\n"
    "define timer <still>\n"
    "interval <5>\n"
    "disabled\n"
    "end define\n"
    "define function <args>\n"
    "return <$numberparameters$:$parameter(0)$,$parameter(1)$,#quest.function.parameter.1#>\n"
    "end define\n"
    "define function <outer>\n"
    "return <$args(x)$/$numberparameters$/$parameter(0)$>\n"
    "end define\n"
    "define function <inner>\n"
    "return <$numberparameters$>\n"
    "end define\n"
    "define function <plainouter>\n"
    "return <$inner$>\n"
    "end define\n"
    "define function <twice>\n"
    "return <first>\n"
    "return <second>\n"
    "end define\n"
    "define function <silent>\n"
    "msg <silent ran>\n"
    "end define\n"
    "define function <lcase>\n"
    "return <game lcase>\n"
    "end define\n"
    "define procedure <greet>\n"
    "msg <hello>\n"
    "return <ignored>\n"
    "msg <again>\n"
    "end define\n"
    "define procedure <show>\n"
    "msg <$numberparameters$:$parameter(0)$,$parameter(1)$,#quest.function.parameter.1#>\n"
    "end define\n"
    "define procedure <nest>\n"
    "do <show($parameter(1)$; inner)>\n"
    "msg <after $numberparameters$:$parameter(0)$>\n"
    "end define\n"
    "define function <calls>\n"
    "do <show(q)>\n"
    "return <$parameter(0)$>\n"
    "end define");

struct CallCase {
    const char* name;
    std::string text;
    std::string expected;
    std::vector<std::string> diagnostics;
};

class Functions : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override { load_game(function_game); }

    // All cases of one table run in the same engine, in order, and only the recorded output is
    // cleared between them. Variables set by one call are therefore still there for the next, and
    // some expected values rely on that.
    void check(const std::vector<CallCase>& cases)
    {
        for (const CallCase& c : cases) {
            gi.clear();
            EXPECT_EQ(engine->eval_string(c.text), c.expected) << c.name;
            EXPECT_EQ(gi.diagnostics(), c.diagnostics) << c.name;
        }
    }
};

TEST_F(Functions, BuiltIns)
{
    // Positions count from 0: the first "l" of "hello" is at 2, and $mid(hello; 1; 3)$ gives
    // "ell". Values out of range are quiet: a negative length returns the whole text, a start past
    // the end gives -1 or empty text. A wrong number of arguments gives empty text and a
    // diagnostic. An unknown object or timer is reported by $locationof$ but answered with "!" by
    // $objectproperty$ and $timerstate$.
    check({
        {"lcase", "$lcase(ABC dE)$", "abc de", {}},
        {"ucase", "$ucase(abc)$", "ABC", {}},
        {"capfirst", "$capfirst(apple)$", "Apple", {}},
        {"instr", "$instr(hello; l)$", "2", {}},
        {"instr from a start", "$instr(3; hello; l)$", "3", {}},
        {"instr not found", "$instr(hello; z)$", "-1", {}},
        {"instr start past the end", "$instr(9; hello; h)$", "-1", {}},
        {"instr negative start", "$instr(-1; hello; h)$", "-1", {}},
        {"left", "$left(hello; 2)$", "he", {}},
        {"left longer than text", "$left(hi; 5)$", "hi", {}},
        {"left negative", "$left(hello; -1)$", "hello", {}},
        {"right", "$right(hello; 3)$", "llo", {}},
        {"right negative", "$right(hello; -2)$", "hello", {}},
        {"mid", "$mid(hello; 1; 3)$", "ell", {}},
        {"mid past the end", "[$mid(hello; 9; 1)$]", "[]", {}},
        {"mid runs short", "$mid(hello; 3; 10)$", "lo", {}},
        {"lengthof", "$lengthof(hello)$", "5", {}},
        {"lengthof counts bytes", "$lengthof(caf\xe9)$", "4", {}},
        {"ubound", "[$ubound(x)$]", "[]", {}},
        {"loadmethod", "$loadmethod$ $loadmethod(a; b)$", "normal normal", {}},
        {"speechenabled", "$speechenabled$", "0", {}},
        {"symbol gt", "$symbol(gt)$", ">", {}},
        {"symbol lt", "$symbol(lt)$", "<", {}},
        {"symbol other", "[$symbol(eq)$]", "[]", {"Bad symbol argument: eq"}},
        {"locationof", "$locationof(lamp)$", "room", {}},
        {"locationof missing", "[$locationof(ghost)$]", "[]",
         {"Tried to find parent of nonexistent object ghost"}},
        {"objectproperty", "$objectproperty(lamp; weight)$", "3", {}},
        {"objectproperty missing", "$objectproperty(lamp; colour)$", "!", {}},
        {"timerstate running", "$timerstate(ticking)$", "1", {}},
        {"timerstate stopped", "$timerstate(still)$", "0", {}},
        {"timerstate missing", "$timerstate(none)$", "!", {}},
        {"numberparameters outside a call", "$numberparameters$", "0", {}},
        {"built-in before game function", "$lcase(ABC)$", "abc", {}},
        {"missing arguments", "[$lcase$]", "[]", {"Called lcase with 0 arguments."}},
        {"too many arguments", "[$left(a; 1; 2)$]", "[]", {"Called left with 3 arguments."}},
        {"speechenabled with one", "[$speechenabled(x)$]", "[]",
         {"Called speechenabled with 1 arguments."}},
        {"parameter outside a call", "[$parameter(0)$]", "[]", {}},
        {"parameter with two", "[$parameter(0; 1)$]", "[]", {"parameter called with 2 args"}},
        {"getobjectname is not built in", "[$getobjectname(lamp)$]", "[]",
         {"No function getobjectname found."}},
    });
}

TEST_F(Functions, RandStaysInItsBounds)
{
    // The draws are random, so the test repeats them and checks the bounds only. The bounds may
    // come in either order. A result that is not a number makes std::stoi throw, which fails the
    // test too.
    for (int i = 0; i < 200; ++i) {
        int r = std::stoi(engine->eval_string("$rand(1; 6)$"));
        EXPECT_TRUE(r >= 1 && r <= 6) << r;
        int swapped = std::stoi(engine->eval_string("$rand(6; 1)$"));
        EXPECT_TRUE(swapped >= 1 && swapped <= 6) << swapped;
    }
    EXPECT_EQ(engine->eval_string("$rand(4; 4)$"), "4");
    // The whole int range must neither overflow nor divide by zero.
    engine->eval_string("$rand(-2147483648; 2147483647)$");
    // The span here is 2147483647 + 2147483648 + 1 = 4294967296, which wraps to 0 in 32 bits and
    // would then be a zero divisor. Any int is a valid answer, so the results are not compared.
    engine->eval_string("$rand(2147483647; -2147483648)$");
    EXPECT_TRUE(gi.diagnostics().empty());
}

TEST_F(Functions, GameFunctionsSeeTheirArguments)
{
    // The order of the cases matters: "$args$" sets no parameters, so its last field is the " a "
    // left by the case before. In "$outer(o; p)$" the inner call sees one argument, giving
    // "1:x,,x", and afterwards the count is 2 and the first argument "o" again. A call without
    // parentheses brings no list of its own, so "inner" counts the three arguments given to
    // "plainouter".
    check({
        {"two arguments", "$args(a; b)$", "2:a,b,a", {}},
        {"trimmed and underscores", "$args(_a_; b )$", "2: a ,b, a ", {}},
        {"no arguments keeps parameter 1 of the last call", "$args$", "0:,, a ", {}},
        {"nested call restores the outer list", "$outer(o; p)$", "1:x,,x/2/o", {}},
        {"call without parens sees the enclosing list", "$plainouter(a; b; c)$", "3", {}},
        {"last return wins", "$twice$", "second", {}},
        {"missing function", "[$nosuch(1)$]", "[]", {"No function nosuch found."}},
    });
    EXPECT_TRUE(engine->current_args.empty()) << "restored after every call";
    // The "b" comes from $plainouter(a; b; c)$, which wrote over the "p" of $outer(o; p)$. The
    // calls after it have at most one argument and leave the second variable alone.
    EXPECT_EQ(engine->get_svar("quest.function.parameter.2"), "b")
        << "parameters of an earlier, longer call stay behind";
}

TEST_F(Functions, CallWithTheCurrentListItself)
{
    engine->current_args = {"a", "b"};
    // The argument is the very list that the call replaces while it runs. If the old list were
    // emptied before the new one was read, the function would see no arguments. The list must also
    // be back in place afterwards.
    EXPECT_EQ(engine->call_function("args", engine->current_args), "2:a,b,a");
    EXPECT_EQ(engine->current_args, (std::vector<std::string>{"a", "b"}));
}

TEST_F(Functions, FunctionWithoutReturnGivesEmptyText)
{
    // The function's other lines still run, so the message is printed although the value is empty.
    // The brackets make that empty value visible.
    EXPECT_EQ(engine->eval_string("[$silent$]"), "[]");
    EXPECT_EQ(gi.printed(), "silent ran\n");
}

TEST_F(Functions, ProceduresRunEveryLine)
{
    // A return line does not end a procedure: "again" is printed although it comes after one.
    engine->run_procedure("greet");
    EXPECT_EQ(gi.printed(), "hello\nagain\n");
    gi.clear();
    engine->run_procedure("missing");
    // Names must match exactly. The leading blank is kept, which is why the diagnostic has two
    // blanks before "greet".
    engine->run_procedure(" greet");
    EXPECT_EQ(gi.printed(), "");
    EXPECT_EQ(gi.diagnostics(), (std::vector<std::string>{"No procedure missing found.",
                                                          "No procedure  greet found."}));
}

TEST_F(Functions, ProceduresTakeArgumentsLikeFunctions)
{
    // The cases build on one another through quest.function.parameter.1. The first leaves "a"
    // there, so the second passes "ax" and 3. In the nested case "show" gets "y" and "inner", and
    // "nest" then sees its own "x" again. "do <show()>" passes one empty argument and so empties
    // the variable, which is why "do <show>" prints nothing in its last field.
    const struct {
        const char* name;
        std::string script;
        std::string printed;
        std::vector<std::string> diagnostics;
    } cases[] = {
        {"two arguments", "do <show(a; b)>", "2:a,b,a\n", {}},
        {"arguments expanded first", "do <show(#quest.function.parameter.1#x; $lengthof(abc)$)>",
         "2:ax,3,ax\n", {}},
        {"nested call, caller's restored", "do <nest(x; y)>", "2:y,inner,y\nafter 2:x\n", {}},
        {"empty list is one empty argument", "do <show()>", "1:,,\n", {}},
        {"no parentheses, no arguments", "do <show>", "0:,,\n", {}},
        {"unclosed list", "do <show(a>", "", {"No matching right paren in show(a"}},
        {"missing procedure", "do <none(1)>", "", {"No procedure none found."}},
    };
    for (const auto& c : cases) {
        gi.clear();
        engine->run_script(c.script);
        EXPECT_EQ(gi.printed(), c.printed) << c.name;
        EXPECT_EQ(gi.diagnostics(), c.diagnostics) << c.name;
        EXPECT_TRUE(engine->current_args.empty()) << c.name;
    }
    gi.clear();
    // The procedure called inside the function has its own argument "q", which must be gone when
    // the return line reads argument 0.
    EXPECT_EQ(engine->eval_string("$calls(f)$"), "f") << "a function's own arguments come back";
    EXPECT_EQ(gi.printed(), "1:q,,q\n");
}

TEST_F(Functions, ParameterVariablesRunOnchange)
{
    // This game takes the place of the one from SetUp and declares a variable with the name the
    // engine uses for the first argument. Passing an argument then counts as setting that
    // variable, so its onchange script runs and already sees "one". The second argument has no
    // declared variable and triggers nothing.
    load_game(fixture_game("define variable <quest.function.parameter.1>\n"
                           "type string\n"
                           "onchange msg <arg #quest.function.parameter.1#>\n"
                           "end define",
                           "define room <room>\nend define\n"
                           "define function <f>\nreturn <done>\nend define"));
    EXPECT_EQ(engine->eval_string("$f(one; two)$"), "done");
    EXPECT_EQ(gi.printed(), "arg one\n");
}

}  // namespace

namespace {

TEST(FunctionsRecursion, SelfCallingFunctionIsBounded)
{
    EngineFixture fx;
    // Each call of "rec" makes another before it can return, so only a limit in the engine can end
    // it.
    fx.load_game(fixture_game("", "define room <room>\nend define\n"
                                  "define function <rec>\nreturn <[$rec(x)$]>\nend define"));
    std::string result = fx.engine->eval_string("$rec(x)$");
    // The calls that did start still finish normally, each putting its brackets around what the
    // inner one gave, so the text begins with '['.
    EXPECT_EQ(result.front(), '[');
    std::vector<std::string> diagnostics = fx.gi.diagnostics();
    // Hitting the limit is reported once and not again at each level on the way out. The count is
    // asserted because the next line reads the first entry.
    ASSERT_EQ(diagnostics.size(), 1u);
    // A result of 0 from rfind with start 0 means the text begins with these words. The limit that
    // follows them is left open, so it can change without breaking the test.
    EXPECT_EQ(diagnostics[0].rfind("Scripts nested more than ", 0), 0u) << diagnostics[0];
    // The argument list is restored even when the calls end at the limit.
    EXPECT_TRUE(fx.engine->current_args.empty());
}

}  // namespace
