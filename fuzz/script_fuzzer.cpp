// script_fuzzer.cpp: one arbitrary statement, text, condition or typed line on a fixed game.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "fuzz/call-checks.h"
#include "fuzz/fuzz-entry.h"
#include "fuzz/fuzz-interface.h"
#include "runner/call-bound.h"
#include "runner/keth-impl.h"
#include "util/keth-error.h"
#include "util/trace.h"

namespace {

// Runs one fuzz input against a small fixed game and aborts if the engine is left unbalanced
// afterwards. The game is loaded once per process, and what its start leaves behind is kept as the
// state that inputs are run on. Its text holds things that loop: types heavy and heavier name each
// other, changes and changes2 raise each other, and the procedure recurse calls itself. An edit
// here changes what a stored input does, since inputs use these names.
const char* const fixture_source = R"(define game <Fuzz Fixture>
asl-version <350>
game version <1.0>
game author <Fuzz>
game info <A fixture.>
start <hall>
startscript set numeric <score; 1>
command <shout #text#> msg <You shout #text#.>
command <#a# #b# #c# #d# x> msg <Four.>
command <#a##b##c#y> msg <Three.>
command <put #@first# in #@second#; place #@first# on #@second#> move <#first#; #second#>
beforeturn inc <turns>
afterturn if is <%turns%; gt; 1000> then stop
error <badcommand; What?>
properties <mood=calm>
action <ring> msg <The game rings for $thisobject$.>
description msg <Somewhere, #quest.formatroom#.>
define variable <count>
type numeric
value <3>
onchange inc <changes>
end define
end define

define type <heavy>
weight = 9
look = It is heavy.
properties <dense; mass=4>
action <shake> msg <You shake the $thisobjectname$ ($thisobject$).>
type <heavier>
end define

define type <heavier>
type <heavy>
speak = Heavy thoughts.
end define

define room <hall>
alias <the Hall>
prefix <the>
north <kitchen>
east msg <The east door is locked.>
south <hall>
script msg <Welcome.>
description msg <A hall with #count# doors.>
command <ring #@object#> msg <Ring #object#.>
define object <lamp>
alias <brass lamp>
alt <lamp; lantern; light; brass; old>
prefix <a>
suffix <please>
detail <the brass lamp>
take
properties <lit; colour=gold; home=#hall:alias#>
use on <box> msg <You light the box.>
gain msg <Got it.>
lose msg <Lost it.>
end define
define object <box>
type <heavy>
give to <man> msg <Thanks.>
drop everywhere <It thuds.>
end define
define object <ghost>
invisible
alt <ghost; spirit; ghost spirit>
end define
define object <coin>
hidden
take <Shiny.>
end define
define object <another lamp>
alias <lamp>
prefix <the>
take
end define
end define

define room <kitchen>
out <hall>
up do <climb>
place <the; hall>
place <cellar> msg <The cellar is locked.>
define object <man>
speak msg <Hello.>
give anything msg <He takes #quest.give.object.name#.>
use anything msg <Used #quest.use.object#.>
end define
end define

define variable <changes>
type numeric
value <0>
onchange inc <changes2>
end define

define variable <changes2>
type numeric
value <0>
onchange inc <changes>
end define

define variable <name>
type string
value <Ada>
onchange setstring <echo; #name#>
display <Name: !>
end define

define variable <score>
type numeric
value <0>
display nozero <Score: ! point*s*>
end define

define procedure <args>
msg <$numberparameters$: #quest.function.parameter.1#>
do <args(#quest.function.parameter.1#x; $parameter(0)$)>
end define

define procedure <greet>
msg <Hello #name#, score %score%.>
if got <lamp> then msg <You glow.> else msg <Dark.>
end define

define procedure <recurse>
inc <depth>
do <recurse>
end define

define procedure <climb>
goto <kitchen>
end define

define function <twice>
return <$parameter(0)$$parameter(0)$>
end define

define function <deep>
return <$deep($parameter(0)$x)$>
end define

define selection <menu>
info <Pick one>
choice <Red> msg <Red.>
choice <Blue> choose <menu>
end define

define synonyms
grab; pick up = take
lantern = lamp
end define

define timer <tick>
interval <2>
enabled
action msg <Tick.>
end define

define text <intro>
Welcome to the fixture.
end define

define text <win>
You won.
end define
)";

// The engine is given the address of gi, so gi is declared first: it is built before the engine
// and destroyed after it.
struct Fixture {
    FuzzInterface gi;
    std::unique_ptr<keth_implementation> engine;
    KethState initial;

    Fixture()
    {
        // The text has to be in place before set_game, which starts the game. The quit hook is
        // replaced before that too, so it already does nothing while the start script runs.
        gi.file_text = fixture_source;
        engine = std::make_unique<keth_implementation>(&gi);
        engine->quit_hook = [] {};
        engine->set_game("fixture.asl");
        // A fixture that no longer loads would make every input test nothing.
        if (!engine->state.running) {
            std::fprintf(stderr, "==fuzz== the fixture game did not start\n");
            std::abort();
        }
        // Taken only after set_game, so it holds what the start has done, such as the score that
        // startscript sets.
        initial = engine->state;
    }
};

constexpr long long statements_per_input = 5000;

std::FILE* trace_sink = nullptr;

}  // namespace

KETH_FUZZ_INITIALIZE(script_fuzzer)
{
    // Traces go to a stream that discards them, so the code that builds them runs without flooding
    // the output. If fopen fails, the sink is null, the same value that turns traces off.
    trace_sink = std::fopen("/dev/null", "w");
    return 0;
}

// The first byte chooses what the rest is: a statement, a text to expand, a condition or a
// typed line; its bit 2 turns traces on. Every input starts from the fixture's first state.
KETH_FUZZ_ONE_INPUT(script_fuzzer)
{
    // Built on the first call and kept for the life of the process, so loading the game is paid
    // for once.
    static Fixture fixture;
    // An empty input has no first byte to read, and size - 1 below would wrap round.
    if (size == 0)
        return 0;
    keth_implementation& engine = *fixture.engine;
    // Restoring the state is not enough: the undo buffer, arguments, flag, limit and front end
    // answers live outside it and are reset one by one. Whatever else an input can change outside
    // the state needs a line here, or a finding would depend on the inputs run before it.
    engine.state = fixture.initial;
    engine.undo_buffer = LimitStack<KethState>(20);
    engine.current_args.clear();
    engine.dont_process = false;
    engine.statement_limit = statements_per_input;
    fixture.gi.answers = {"\x01", "answer"};
    fixture.gi.next_answer = 0;
    fixture.gi.style = KethFontStyle();
    set_trace_stream(traces_wanted(data[0] & 4) ? trace_sink : nullptr);

    // Built with a length, so zero bytes inside the input are kept; a one-byte input gives an
    // empty text.
    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    {
        // Declared before call and so destroyed after it: the time measured includes the end of
        // the front-end call.
        CallTimer timer("script input");
        front_end_call call(engine, "input");
        // A game error ends the input as it would end a turn; a logic error escapes.
        game_error_of([&] {
            // Uses the two low bits, which leaves bit 2 free for the traces. A first byte of 6
            // gives 6 % 4 = 2, a condition, and 6 & 4 is set, so traces are on unless the
            // environment forces them.
            switch (data[0] % 4) {
            case 0:
                engine.run_script(text);
                break;
            case 1:
                engine.eval_string(text);
                break;
            case 2:
                engine.eval_conds(text);
                break;
            default:
                engine.run_command(text);
                break;
            }
        });
    }
    set_trace_stream(nullptr);
    // Must hold after a game error too, when the calls were left by an exception. script_depth is
    // not reset before an input, so a leftover depth would carry over into the next one.
    if (engine.script_depth != 0 || !engine.current_args.empty()) {
        std::fprintf(stderr, "==fuzz== depth %d, %zu arguments left after the input\n",
                     engine.script_depth, engine.current_args.size());
        std::abort();
    }
    return 0;
}
