// statements-stack-test.cpp: how much stack the deepest allowed nesting of scripts takes.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "gamefile/readfile.h"
#include "runner/keth-impl.h"
#include "support/engine-fixture.h"
#include "support/recording-interface.h"

namespace {

// Notes where the stack stands when the depth diagnostic arrives: the deepest point.
class StackProbe : public RecordingInterface {
public:
    std::uintptr_t deepest = 0;
    int depth = 0;
    const keth_implementation* engine = nullptr;

    void debug_print(const std::string& text) override
    {
        if (deepest == 0 && text.find("nested more than") != std::string::npos) {
            deepest = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
            depth = engine->script_depth;
        }
        RecordingInterface::debug_print(text);
    }
};

const std::string recursion_game = fixture_game(
    "command <again> exec <again>\n"
    "define variable <echo>\n"
    "type numeric\n"
    "value <0>\n"
    "onchange inc <echo>\n"
    "end define",
    "define room <room>\n"
    "end define\n"
    "define room <east>\n"
    "script goto <west>\n"
    "end define\n"
    "define room <west>\n"
    "script goto <east>\n"
    "end define\n"
    "define procedure <recurse>\n"
    "do <recurse>\n"
    "end define\n"
    "define function <incondition>\n"
    "if is <$incondition(x; y)$;x> and got <nothing> then return <y>\n"
    "end define\n"
    "define function <inmsg>\n"
    "msg <$inmsg$>\n"
    "end define\n"
    "define procedure <looping>\n"
    "for <i; 0; 1> if is <1;1> then { do <looping> }\n"
    "end define");

struct StackCase {
    const char* name;
    std::string line;
};

// ASan's red zones make frames several times larger than in a plain build, so this is the
// build that matters: at the bound, every way of nesting must leave at least half of a
// default 8 MB stack unused.
TEST(ScriptStack, DeepestNestingStaysWellInsideTheStack)
{
    const StackCase cases[] = {
        {"procedure", "do <recurse>"},
        {"function in a condition", "msg <$incondition(a; b)$>"},
        {"function in a message", "msg <$inmsg$>"},
        {"onchange", "inc <echo>"},
        {"exec", "exec <again>"},
        {"goto", "goto <east>"},
        {"braces", std::string(5000, '{')},
        {"loops", "do <looping>"},
    };
    for (const StackCase& c : cases) {
        StackProbe gi;
        gi.files[fixture_game_name] = recursion_game;
        keth_implementation engine(&gi);
        engine.gf = load_game_file(&gi, fixture_game_name);
        engine.state = KethState(&gi, engine.gf);
        engine.state.running = true;
        engine.state.location = "room";
        gi.engine = &engine;

        auto top = reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
        engine.run_script(c.line);
        ASSERT_NE(gi.deepest, 0u) << c.name << ": the depth limit was never reached";
        std::uintptr_t used = top - gi.deepest;
        std::printf("%-24s %8zu bytes at depth %d, %zu per level\n", c.name,
                    static_cast<std::size_t>(used), gi.depth,
                    static_cast<std::size_t>(used / static_cast<unsigned>(gi.depth)));
        EXPECT_LT(used, 4u * 1024 * 1024) << c.name;
        EXPECT_EQ(engine.script_depth, 0) << c.name;
    }
}

}  // namespace
