// statements-test.cpp: running statements: dispatch, braces, if, loops, choose, create, set.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

// Feeds script lines to the engine and compares the printed text, the diagnostics and, for some
// statements, engine state or traces. Table tests hand rows to check, which reloads this game for
// each row; direct run_script calls in one test share a game, so later ones see what earlier ones
// left. Expected results lean on the values declared here: n starts at 0, name is Ada, tick is
// disabled with interval 5, and there is a win text but no lose text. The order of rooms and
// objects matters too, since looping over the whole game prints it.
const std::string statement_game = fixture_game(
    "define variable <n>\n"
    "type numeric\n"
    "value <0>\n"
    "end define\n"
    "define variable <name>\n"
    "type string\n"
    "value <Ada>\n"
    "end define",
    "define room <room>\n"
    "define object <lamp>\n"
    "action <rub> msg <The lamp glows.>\n"
    "end define\n"
    "define object <box>\n"
    "end define\n"
    "end define\n"
    "define room <kitchen>\n"
    "define object <coin>\n"
    "end define\n"
    "end define\n"
    "define procedure <count>\n"
    "inc <n>\n"
    "msg <n=%n%>\n"
    "end define\n"
    "define procedure <never>\n"
    "msg <never ran>\n"
    "end define\n"
    "define selection <menu>\n"
    "info <Pick a colour>\n"
    "choice <Red> msg <You chose red.>\n"
    "choice <Blue> msg <You chose blue.>\n"
    "end define\n"
    "define selection <bare>\n"
    "info <Nothing to pick>\n"
    "end define\n"
    "define selection <odd>\n"
    "info\n"
    "choice\n"
    "whatever <x>\n"
    "choice <Only> msg <only one>\n"
    "end define\n"
    "define text <win>\n"
    "You have won, #name#!\n"
    "end define\n"
    "define timer <tick>\n"
    "interval <5>\n"
    "disabled\n"
    "end define");

// One row of a table test. The lines share one loaded game, so a later line can show what an
// earlier one left behind, as "msg <after: %i%>" does after a loop.
struct StatementCase {
    const char* name;
    std::vector<std::string> lines;  // run in order
    // The output of all the lines joined together, with a newline after each message.
    std::string printed;
    // The complete list in the order reported, so an empty list asserts that the lines raised no
    // complaint at all.
    std::vector<std::string> diagnostics;
};

// Deriving from the engine fixture as well as the test class makes engine and gi plain members
// inside each test body.
class Statements : public ::testing::Test, public EngineFixture {
protected:
    // Tests that drive the engine directly start from this load; rows given to check get a load of
    // their own.
    void SetUp() override { load_game(statement_game); }

    // Rows are independent of each other: a row may change variables, timers or exits without
    // disturbing the next. After it returns, the game of the last row is still loaded, and several
    // tests go on using it.
    void check(const std::vector<StatementCase>& cases)
    {
        for (const StatementCase& c : cases) {
            // Names the row in failures raised anywhere in the loop body, including inside
            // load_game.
            SCOPED_TRACE(c.name);
            // Starts both the game and the recorded output afresh. Without it the counting rows,
            // which expect n to begin at 0, would depend on the rows above them.
            load_game(statement_game);
            for (const std::string& line : c.lines)
                engine->run_script(line);
            EXPECT_EQ(gi.printed(), c.printed) << c.name;
            EXPECT_EQ(gi.diagnostics(), c.diagnostics) << c.name;
            // Every way out of a statement, complaints included, has to give back the nesting
            // level it took. A leaked level would bring the nesting limit nearer for all later
            // scripts.
            EXPECT_EQ(engine->script_depth, 0) << c.name;
        }
    }

    // Runs a line through the overload that hands back a returned value. It does not reload the
    // game or clear gi, so diagnostics pile up over successive calls.
    std::string run_returning(const std::string& line)
    {
        // A marker that no tested line returns: getting it back means that the value was left
        // untouched, which an empty start could not tell from a returned empty text.
        std::string value = "before";
        engine->run_script(line, value);
        return value;
    }
};

// The first word picks the statement, by exact case. A msg uses its first parameter and drops the
// rest, so "msg <a> msg <b>" prints only a; braces group text but do not make a sequence of
// statements.
TEST_F(Statements, DispatchAndBraces)
{
    // Blank lines and empty braces are valid and silent, and an unclosed brace runs to the end of
    // the line. The picture row holds for this game's version; a Quest 4 game says nothing about
    // that statement.
    check({
        {"empty line", {""}, "", {}},
        {"only spaces", {"   \t "}, "", {}},
        {"msg", {"msg <Hello>"}, "Hello\n", {}},
        {"keywords are case-sensitive", {"MSG <Hello>"}, "", {"Unrecognized script MSG <Hello>"}},
        {"unknown word", {"frobnicate <x>"}, "", {"Unrecognized script frobnicate <x>"}},
        {"known but not carried out", {"picture <a.jpg>", "with <x>"}, "",
         {"Unrecognized script picture <a.jpg>", "Unrecognized script with <x>"}},
        {"msg without parameter", {"msg Hello"}, "",
         {"Expected parameter after msg in msg Hello"}},
        {"text after a statement is ignored", {"msg <a> msg <b>"}, "a\n", {}},
        {"spaced braces", {"{ msg <a> }"}, "a\n", {}},
        {"tight braces", {"{msg <a>}"}, "a\n", {}},
        {"unclosed brace", {"{ msg <a>"}, "a\n", {}},
        {"empty braces", {"{}"}, "", {}},
        {"nested braces", {"{ { msg <deep> } }"}, "deep\n", {}},
    });
}

// Covers how an if line is cut into condition, then-part and else-part. Braces are counted even
// inside conditions, so the text of a comparison can decide which else an if finds.
TEST_F(Statements, If)
{
    // In "if is <1;1> then if is <{;x> then msg <a> else msg <c> }" the outer then stands at brace
    // depth 0, while the inner then and the else both stand at depth 1. The outer if therefore
    // finds no else, and the inner one, being false, prints c. Had the outer if claimed that else,
    // nothing would be printed.
    check({
        {"true takes then", {"if is <1;1> then msg <a> else msg <b>"}, "a\n", {}},
        {"false takes else", {"if is <1;2> then msg <a> else msg <b>"}, "b\n", {}},
        {"false without else", {"if is <1;2> then msg <a>"}, "", {}},
        {"empty then-part", {"if is <1;1> then"}, "", {}},
        {"else inside braces belongs to the inner if",
         {"if is <1;1> then { if is <1;2> then msg <x> else msg <y> } else msg <z>"}, "y\n", {}},
        {"outer else after a braced then",
         {"if is <1;2> then { if is <1;1> then msg <x> else msg <y> } else msg <z>"}, "z\n", {}},
        {"unbraced else belongs to the outer if",
         {"if is <1;1> then if is <1;2> then msg <x> else msg <y>",
          "if is <1;2> then if is <1;1> then msg <x> else msg <y>"}, "y\n", {}},
        {"no then", {"if is <1;1> msg <a>"}, "", {"Expected then in if: if is <1;1> msg <a>"}},
        {"condition with and", {"if is <1;1> and is <2;2> then msg <both>"}, "both\n", {}},
        // A nested if's else is the first one at the brace depth of its own "then", so braces
        // in the conditions of a chain move the else each level finds.
        {"a nested condition that opens braces",
         {"if is <1;1> then if is <{;{> then msg <a> else msg <b> }}",
          "if is <1;1> then if is <{;x> then msg <a> else msg <c> }"}, "a\nc\n", {}},
        {"two nested conditions that open braces",
         {"if is <1;1> then if is <{;{> then if is <{;{> then msg <a> else msg <b> }}}}",
          "if is <1;1> then if is <{;{> then if is <{;x> then msg <a> else msg <c> }}}"},
         "a\nc\n", {}},
        {"a nested condition that closes them again",
         {"if is <1;1> then if is <{;{> then if is <};}> then msg <a> else msg <b> }}"}, "a\n",
         {}},
        // A braced part is the text between its first "{" and its last "}": an if in it
        // ends there, and finds its else in there alone.
        {"nested braced then-parts",
         {"if is <1;1> then {if is <1;1> then {if is <1;2> then msg <a> else msg <b>}}",
          "if is <1;1> then {if is <1;1> then {msg <c>} msg <d>} msg <e>",
          "if is <1;1> then { {if is <1;1> then msg <f>} }"},
         "b\nc\nf\n", {}},
        {"braced then-parts followed by elses",
         {"if is <1;1> then {if is <1;2> then {msg <a>} else msg <b>} else msg <c>",
          "if is <1;1> then {if is <1;1> then {if is <1;2> then msg <a>} else msg <d>} else "
          "msg <e>",
          "if is <1;1> then {if is <1;2> then msg <f> else} else msg <g>",
          "if is <1;1> then {if is <1;1> then msg <h> else}"},
         "b\nh\n", {}},
        {"braced else-parts",
         {"if is <1;2> then msg <a> else {if is <1;2> then msg <b> else {msg <c>}}",
          "if is <1;2> then msg <a> else { if is <1;1> then msg <d> else msg <e> } msg <f>",
          "if is <1;2> then msg <a> else {if is <1;2> then {msg <g>} else {if is <1;1> then "
          "msg <h>}}"},
         "c\nd\nh\n", {}},
        {"braced parts whose conditions open and close braces",
         {"if is <1;1> then {if is <{;{> then {if is <};}> then msg <a> else msg <b>} else "
          "msg <c> }}",
          "if is <1;1> then {if is <{;x> then {msg <d>} else {if is <};}> then msg <e> else "
          "msg <f>}}} msg <g>"},
         "a\ne\n", {}},
        {"unclosed braced parts", {"if is <1;1> then {if is <1;1> then {msg <a>"}, "a\n", {}},
        {"a braced if without then",
         {"if is <1;1> then {if is <1;1> msg <a>} msg <b>"}, "",
         {"Expected then in if: if is <1;1> msg <a>"}},
    });
}

// A return reaches the caller from the line itself or from a bare then-part or else-part. Braces
// and loops run their text without passing the value on, even when the braces are themselves a
// part of an if.
TEST_F(Statements, ReturnReachesOnlyThroughIf)
{
    EXPECT_EQ(run_returning("return <x>"), "x");
    EXPECT_EQ(run_returning("if is <1;1> then return <then>"), "then");
    EXPECT_EQ(run_returning("if is <1;2> then msg <a> else return <else>"), "else");
    // The braces alone are enough to lose the value; the return inside still counts as a valid
    // statement and raises no diagnostic.
    EXPECT_EQ(run_returning("{ return <braced> }"), "before");
    EXPECT_EQ(run_returning("for <i; 0; 2> return <looped>"), "before");
    // Compare with the unbraced then-part above: the same taken branch returns nothing once it is
    // wrapped in braces.
    EXPECT_EQ(run_returning("if is <1;1> then { return <inner> }"), "before");
    EXPECT_EQ(run_returning("if is <1;1> then {if is <1;1> then return <nested>}"), "before");
    EXPECT_EQ(run_returning("if is <1;2> then msg <a> else {if is <1;1> then return <b>}"),
              "before");
    // A return without a parameter leaves the value as it was and complains.
    EXPECT_EQ(run_returning("return"), "before");
    // This list covers all the calls above, so it also shows that the lost returns were dropped
    // silently.
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Expected parameter after return in return"});
}

// Both loop forms test before each pass, so a body may never run. A counting loop still sets its
// variable first: "for <i; 5; 1>" runs no pass but leaves i at 5.
TEST_F(Statements, Loops)
{
    // The counter is the game variable itself, read back after the body. In "for <j; 0; 9> inc <j;
    // 3>" j goes 0 to 3, steps to 4, goes to 7, steps to 8, goes to 11 and steps to 12, where the
    // loop ends. A repeat line is split at its last "do", so in "do <never> do <count>" only count
    // runs.
    check({
        {"counting for excludes the end", {"for <i; 1; 3> msg <%i%>", "msg <after: %i%>"},
         "1\n2\nafter: 3\n", {}},
        {"counting for with a step", {"for <i; 1; 10; 4> msg <%i%>"}, "1\n5\n9\n", {}},
        {"counting for that never runs", {"for <i; 5; 1> msg <%i%>", "msg <%i%>"}, "5\n", {}},
        {"braced body", {"for <i; 0; 3> { msg <%i%> }"}, "0\n1\n2\n", {}},
        {"body changes the variable", {"for <j; 0; 9> inc <j; 3>", "msg <j=%j%>"}, "j=12\n", {}},
        {"counting for with two pieces", {"for <i; 1> msg <x>"}, "",
         {"Expected at least 3 elements in param in for <i; 1> msg <x>"}},
        {"for each object in a room", {"for each object in <kitchen> msg <#quest.thing#>"},
         "coin\n", {}},
        {"for each object in game", {"for each object in game msg <#quest.thing#>"},
         "game\nroom\nkitchen\nlamp\nbox\ncoin\n", {}},
        {"for each with a wrong word", {"for each thing in game msg <x>"}, "",
         {"Unrecognized script for each thing in game msg <x>"}},
        {"for each in a bare word", {"for each object in kitchen msg <x>"}, "",
         {"Unrecognized script for each object in kitchen msg <x>"}},
        {"for of another form", {"for ever msg <x>"}, "",
         {"Unrecognized script for ever msg <x>"}},
        {"repeat while counts", {"repeat while is <%n% lt; 3> do <count>"}, "n=1\nn=2\nn=3\n", {}},
        {"repeat until tests first", {"repeat until is <1;1> do <never>"}, "", {}},
        {"repeat until counts", {"repeat until is <%n%;2> do <count>"}, "n=1\nn=2\n", {}},
        {"repeat takes the last do", {"repeat while is <%n% lt; 2> do <never> do <count>"},
         "n=1\nn=2\n", {}},
        {"repeat without do", {"repeat while is <1;1> msg <x>"}, "",
         {"No script found after condition in repeat while is <1;1> msg <x>"}},
        {"repeat without while", {"repeat forever do <count>"}, "",
         {"Expected while or until after repeat in repeat forever do <count>"}},
    });
}

// A selection becomes one prompt made of its info text and its choices, and the answer picks the
// script to run.
TEST_F(Statements, Choose)
{
    // Answers count from zero over the choices, so 1 picks Blue; the info line is not counted.
    gi.choice_answers = {1};
    engine->run_script("choose <menu>");
    // The recording joins the info text and the choices with bars, in the order the block lists
    // them.
    EXPECT_EQ(gi.texts_of("make_choice"), std::vector<std::string>{"Pick a colour|Red|Blue"});
    EXPECT_EQ(gi.printed(), "You chose blue.\n");
    EXPECT_TRUE(gi.diagnostics().empty());

    // A selection without choices is reported instead of run. Bad lines inside a block are
    // reported one by one and skipped, so a valid choice after them can still be picked.
    check({
        {"only an info line", {"choose <bare>"}, "", {"No choices in selection bare"}},
        {"no such selection", {"choose <nothing>"}, "", {"No selection called nothing found"}},
        {"no parameter", {"choose menu"}, "", {"Expected parameter after choose in choose menu"}},
        {"bad lines are reported, good ones kept", {"choose <odd>"}, "only one\n",
         {"Expected parameter after info in info", "Expected parameter after choice in choice",
          "Bad line whatever <x> in selection"}},
    });
}

// A created exit is kept as text: src holds the first piece of the parameter, and dest holds
// everything after the word "create", with that first piece still in it.
TEST_F(Statements, CreateExit)
{
    engine->run_script("create exit north <room; kitchen>");
    // Stops the test here if no exit was added, since the next lines index the list. One entry
    // also means that the game itself starts with no created exits.
    ASSERT_EQ(engine->state.exits.size(), 1u);
    EXPECT_EQ(engine->state.exits[0].src, "room");
    EXPECT_EQ(engine->state.exits[0].dest, "exit north <room; kitchen>");

    // The object and room forms pass without a word, whereas an unknown kind such as door is
    // reported.
    check({
        {"object and room are ignored", {"create object <box2>", "create room <hall>"}, "", {}},
        {"place exit", {"create exit <room; kitchen>"}, "",
         {"Not yet able to create place type exits"}},
        {"three pieces", {"create exit north <a; b; c>"}, "",
         {"Expected 2 elements in param in create exit north <a; b; c>"}},
        {"no parameter", {"create exit north"}, "",
         {"Expected param after create exit in create exit north"}},
        {"other kind", {"create door <a>"}, "", {"Bad create line create door <a>"}},
    });
}

// A plain set needs a variable that already exists, whose type then decides how the value is read;
// "set numeric", "set string", setvar and setstring create one when needed.
TEST_F(Statements, SetAndFriends)
{
    // Numeric values are evaluated as whole-number expressions, so "10 / 3" stores 3. From n at 0,
    // the inc and dec row goes 1, 6, 4, 3. Adding to 2147483647 stays there, as wrapping round
    // would turn a high count negative. Some complaints borrow another statement's word: dec
    // reports "inc" and setvar reports "set".
    check({
        {"undefined variable", {"set <score; 5>"}, "",
         {"Undefined variable score in set <score; 5>"}},
        {"declared numeric creates",
         {"set numeric <score; 2 * 3>", "set <score; %score% + 1>", "msg <%score%>"}, "7\n", {}},
        {"existing string keeps bracketed blanks", {"set <name; [ Bob ]>", "msg <(#name#)>"},
         "( Bob )\n", {}},
        {"declared string element", {"set string <list[2]; c>", "msg <#list[2]#>"}, "c\n", {}},
        {"existing numeric", {"set <n; 4>", "msg <%n%>"}, "4\n", {}},
        {"one expression", {"set <n>"}, "", {"Only one expression in set in set <n>"}},
        {"not a parameter", {"set numeric n"}, "", {"Expected parameter in set numeric n"}},
        {"setstring strips brackets", {"setstring <s; [x y]>", "msg <#s#>"}, "x y\n", {}},
        {"setvar evaluates", {"setvar <v; 10 / 3>", "msg <%v%>"}, "3\n", {}},
        {"setvar with one expression", {"setvar <v>"}, "",
         {"Only one expression in set in setvar <v>"}},
        {"setstring without parameter", {"setstring"}, "", {"Expected parameter in setstring"}},
        {"inc and dec", {"inc <n>", "inc <n; 5>", "dec <n; 2>", "dec <n>", "msg <%n%>"}, "3\n",
         {}},
        {"inc without parameter", {"dec n"}, "", {"Expected parameter after inc in dec n"}},
        {"inc saturates", {"setvar <n; 2147483647>", "inc <n>", "msg <%n%>"}, "2147483647\n", {}},
        {"set interval missing timer", {"set interval <tock; 3>"}, "",
         {"no interval named tock found!"}},
        {"set interval without semicolon", {"set interval <tick>"}, "",
         {"No semicolon in param in set interval <tick>"}},
        {"set interval without parameter", {"set interval tick"}, "",
         {"Expected param after set interval in set interval tick"}},
    });

    // Runs on the game left by the last row, where tick still has interval 5. Changing the
    // interval must not start a timer that is disabled.
    engine->run_script("set interval <tick; 9>");
    ASSERT_FALSE(engine->state.timers.empty());
    EXPECT_EQ(engine->state.timers[0].interval, 9u);
    EXPECT_FALSE(engine->state.timers[0].is_running);
}

// Stopping a timer and starting it again is not a pause: timeron begins a full interval, whatever
// time was left.
TEST_F(Statements, Timers)
{
    // A value different from the interval of 5, so that keeping the time and resetting it give
    // different results below.
    engine->state.timers[0].timeleft = 2;
    engine->run_script("timeroff <tick>");
    EXPECT_FALSE(engine->state.timers[0].is_running);
    // timeroff leaves the remaining time alone; it is timeron that sets it back to 5.
    EXPECT_EQ(engine->state.timers[0].timeleft, 2u);
    engine->run_script("timeron <tick>");
    EXPECT_TRUE(engine->state.timers[0].is_running);
    EXPECT_EQ(engine->state.timers[0].timeleft, 5u);
    // An unknown timer and a missing parameter are both reported, and neither stops the calls that
    // follow.
    engine->run_script("timeron <tock>");
    engine->run_script("timeroff tick");
    EXPECT_EQ(gi.diagnostics(), (std::vector<std::string>{
                                    "No timer tock found",
                                    "Expected parameter after timeroff in timeroff tick"}));
}

// say and debug substitute variables in their parameter, while displaytext prints its block as
// written, so #name# stays in the output.
TEST_F(Statements, OutputStatements)
{
    check({
        {"say quotes", {"say <Hi #name#>"}, "\"Hi Ada\"\n", {}},
        {"displaytext is verbatim", {"displaytext <win>"}, "You have won, #name#!\n", {}},
        {"displaytext of a missing block", {"displaytext <intro>"}, "",
         {"No such text block <intro>"}},
        {"debug", {"debug <n is %n%>"}, "", {"n is 0"}},
        {"background shares the foreground message", {"background red"}, "",
         {"Expected parameter after foreground in background red"}},
        {"wait with a bare word", {"wait key"}, "", {"Expected parameter after wait in wait key"}},
    });

    // These calls go on in the game of the last row, so name is still Ada. They are checked
    // through the interface calls gi records, because they print no text.
    engine->run_script("pause <%n%2>");
    engine->run_script("pause <250>");
    EXPECT_EQ(gi.texts_of("pause"), (std::vector<std::string>{"0", "250"}));
    // A bare wait is valid and passes an empty prompt. That differs from "wait key" above, where a
    // word without angle brackets is a complaint.
    engine->run_script("wait");
    engine->run_script("wait <Press a key, #name#>");
    EXPECT_EQ(gi.texts_of("wait_keypress"), (std::vector<std::string>{"", "Press a key, Ada"}));
    engine->run_script("foreground <red>");
    engine->run_script("background <blue>");
    engine->run_script("speak <hello>");
    engine->run_script("clear");
    EXPECT_EQ(gi.texts_of("set_foreground"), std::vector<std::string>{"red"});
    EXPECT_EQ(gi.texts_of("set_background"), std::vector<std::string>{"blue"});
    EXPECT_EQ(gi.texts_of("speak"), std::vector<std::string>{"hello"});
    EXPECT_EQ(gi.texts_of("clear_screen").size(), 1u);
}

// Ending the game clears state.running but does not make run_script refuse work: whatever drives
// the scripts has to look at the flag itself.
TEST_F(Statements, GameOverKeepsRunningTheScript)
{
    // The win block comes out verbatim, as displaytext prints it, and the flag is cleared even
    // from inside braces.
    engine->run_script("{ playerwin }");
    EXPECT_FALSE(engine->state.running);
    EXPECT_EQ(gi.printed(), "You have won, #name#!\n");

    // Reloading drops the win text recorded above, which is why the output expected below is a
    // single line.
    load_game(statement_game);
    engine->run_script("if is <1;1> then { stop }");
    engine->run_script("msg <still here>");
    EXPECT_FALSE(engine->state.running);
    EXPECT_EQ(gi.printed(), "still here\n");

    load_game(statement_game);
    // With no lose block the game still ends; the missing text only adds a diagnostic.
    engine->run_script("playerlose");
    EXPECT_FALSE(engine->state.running);
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{"No such text block <lose>"});
}

// Each statement names itself in its complaint, some with a borrowed or shortened word; a
// byte off and an author searching for the message finds nothing.
TEST_F(Statements, MissingParameterDiagnostics)
{
    // A word without angle brackets, as in "say hi", gets the same treatment as no word at all, as
    // in "speak". The message repeats the whole line, and whether it says "param" or "parameter"
    // depends on the statement.
    check({
        {"debug", {"debug text"}, "", {"Expected param after debug in debug text"}},
        {"displaytext", {"displaytext win"}, "",
         {"Expected parameter after displaytext in displaytext win"}},
        {"do", {"do count"}, "", {"Expected parameter after do in do count"}},
        {"doaction", {"doaction lamp"}, "", {"Expected parameter after doaction in doaction lamp"}},
        {"enter", {"enter answer"}, "", {"Expected parameter after enter in enter answer"}},
        {"foreground", {"foreground"}, "", {"Expected parameter after foreground in foreground"}},
        {"say", {"say hi"}, "", {"Expected param after say in say hi"}},
        {"speak", {"speak"}, "", {"Expected param after speak in speak"}},
        {"timeron", {"timeron tick"}, "", {"Expected parameter after timeron in timeron tick"}},
    });
}

// Two statements complain on the trace channel instead of to debug_print.
TEST_F(Statements, MissingParameterTraces)
{
    struct Case {
        const char* name;
        std::string line;
        // The trailing newline is part of the expected text, so the message has to end exactly
        // there.
        std::string traced;
    };
    const Case cases[] = {
        {"pause", "pause 10", "Expected parameter after pause in pause 10\n"},
        {"property", "property lamp", "Expected parameter in 'property lamp'\n"},
    };
    for (const Case& c : cases) {
        gi.clear();
        std::string traced;
        {
            // The capture lives in its own block so that it ends before the checks run; the text
            // is copied out while it still exists.
            TraceCapture capture;
            engine->run_script(c.line);
            traced = capture.text();
        }
        // A search rather than an equality test, because run_script also traces the line it is
        // running.
        EXPECT_NE(traced.find(c.traced), std::string::npos) << c.name << ": " << traced;
        EXPECT_TRUE(gi.diagnostics().empty()) << c.name;
        // Without a parameter the interface must not be asked to pause at all, not even for zero.
        EXPECT_TRUE(gi.texts_of("pause").empty()) << c.name;
    }
}

// enter stores the typed line whole, blanks included, in a string variable that need not be
// declared, as answer is not in the game above.
TEST_F(Statements, EnterAndDontprocess)
{
    gi.string_answers = {"typed words"};
    engine->run_script("enter <answer>");
    engine->run_script("msg <#answer#>");
    EXPECT_EQ(gi.printed(), "typed words\n");
    // Checked first so that the later true can come only from dontprocess, not from enter or msg.
    EXPECT_FALSE(engine->dont_process);
    engine->run_script("dontprocess");
    EXPECT_TRUE(engine->dont_process);
}

}  // namespace
