// script_fuzzer.cpp: runs one arbitrary statement, text or condition against a fixed game.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

#include "fuzz/fuzz-interface.h"
#include "runner/keth-impl.h"

namespace {

const char* const fixture_source = R"(define game <Fuzz Fixture>
asl-version <350>
start <hall>
startscript set numeric <score; 1>
command <shout #text#> msg <You shout #text#.>
error <badcommand; What?>
define variable <count>
type numeric
value <3>
onchange inc <changes>
end define
end define

define type <heavy>
weight = 9
look = It is heavy.
end define

define room <hall>
alias <the Hall>
prefix <the>
north <kitchen>
east msg <The east door is locked.>
script msg <Welcome.>
define object <lamp>
alias <brass lamp>
alt <lamp; lantern; light>
prefix <a>
take
properties <lit; colour=gold>
use on <box> msg <You light the box.>
end define
define object <box>
type <heavy>
give to <man> msg <Thanks.>
end define
end define

define room <kitchen>
out <hall>
define object <man>
speak msg <Hello.>
give anything msg <He takes #quest.give.object.name#.>
end define
end define

define variable <changes>
type numeric
value <0>
end define

define variable <name>
type string
value <Ada>
end define

define procedure <greet>
msg <Hello #name#, score %score%.>
if got <lamp> then msg <You glow.> else msg <Dark.>
end define

define procedure <recurse>
inc <depth>
do <recurse>
end define

define function <twice>
return <$parameter(0)$$parameter(0)$>
end define

define selection <menu>
info <Pick one>
choice <Red> msg <Red.>
choice <Blue> msg <Blue.>
end define

define synonyms
grab = take
end define

define timer <tick>
interval <2>
enabled
action msg <Tick.>
end define

define text <intro>
Welcome to the fixture.
end define
)";

struct Fixture {
    FuzzInterface gi;
    std::unique_ptr<keth_implementation> engine;
    KethState initial;

    Fixture()
    {
        gi.file_text = fixture_source;
        engine = std::make_unique<keth_implementation>(&gi);
        engine->quit_hook = [] {};
        engine->set_game("fixture.asl");
        initial = engine->state;
    }
};

constexpr long long statements_per_input = 20000;

}  // namespace

// The first byte chooses what the rest is: a statement, a text to expand or a condition.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static Fixture fixture;
    if (size == 0)
        return 0;
    keth_implementation& engine = *fixture.engine;
    engine.state = fixture.initial;
    engine.current_args.clear();
    engine.dont_process = false;
    engine.statement_budget = statements_per_input;
    fixture.gi.answers = {"\x01", "answer"};
    fixture.gi.next_answer = 0;

    std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    switch (data[0] % 3) {
    case 0:
        engine.run_script(text);
        break;
    case 1:
        engine.eval_string(text);
        break;
    default:
        engine.eval_conds(text);
        break;
    }
    return 0;
}
