// objects-loop-test.cpp: loops that move a room's objects leave its lists, the state's bytes
// and what is shown exactly as one move at a time does.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

#include "runner/call-bound.h"
#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

const std::string loop_game = fixture_game(
    "command <show> msg <#quest.objects#>",
    "define type <thing>\nprefix = a\nend define\n"
    "define procedure <tell>\ngive <#quest.thing#>\nmsg <#quest.formatobjects#>\nend define\n"
    "define procedure <fetch>\nmove <#quest.thing#; room>\nmsg <#quest.objects#>\nend define\n"
    "define procedure <down>\ndec <i>\nmove <t%i%; yard>\nend define\n"
    "define room <room>\n"
    "define object <t0>\nend define\ndefine object <t1>\nend define\n"
    "define object <t2>\nalias <third>\nend define\n"
    "define object <apple>\nalias <red apple>\ntype <thing>\nend define\n"
    "define object <pear>\ntype <thing>\n"
    "action <gain> property <pear; alias=ripe pear>\nend define\n"
    "define object <ghost>\nhidden\nend define\n"
    "define object <box>\nsuffix <(open)>\nend define\n"
    "define object <coin>\nprefix <the>\nend define\n"
    "end define\n"
    "define room <yard>\nend define");

struct Outcome {
    std::string printed;
    std::vector<std::string> diagnostics;
    std::string plain;
    std::string formatted;
    std::size_t added_bytes = 0;
};

// Plays the loops from a start whose byte count is set to start_bytes. With traces on the
// loops tell the lists at every move, as a single move does: the reference.
struct ObjectsLoop : EngineFixture, ::testing::Test {
    Outcome play(const std::vector<std::string>& scripts, std::size_t start_bytes, bool traced)
    {
        start_game(loop_game);
        engine->state.added_bytes = start_bytes;
        // Near the allowance a loop's counter may find no room, and the loop runs on until
        // the statement budget ends it.
        engine->statement_limit = 5000;
        {
            TraceCapture capture;
            if (!traced)
                set_trace_stream(nullptr);
            for (const std::string& script : scripts) {
                front_end_call call(*engine, "script");
                engine->run_script(script);
            }
        }
        return {gi.printed(), gi.diagnostics(), engine->get_svar("quest.objects"),
                engine->get_svar("quest.formatobjects"), engine->state.added_bytes};
    }
};

}  // namespace

TEST_F(ObjectsLoop, ListsAndBytesAsOneMoveAtATime)
{
    const std::vector<std::vector<std::string>> cases = {
        {"for each object in <room> give <#quest.thing#>"},
        {"for each object in <room> do <tell>"},
        {"for each object in <room> move <#quest.thing#; yard>",
         "for each object in <yard> do <fetch>"},
        {"for each object in <room> give <#quest.thing#>",
         "for each object in <inventory> move <#quest.thing#; room>",
         "for each object in game give <#quest.thing#>"},
        {"for each object in <room> for each object in <room> give <#quest.thing#>"},
        {"for <i; 0; 3> give <t%i%>", "for <i; 0; 3> move <t%i%; room>",
         "repeat while ( %i% > 0 ) do <down>"},
    };
    const std::size_t limit = KethState::max_added_bytes;
    for (const std::vector<std::string>& scripts : cases) {
        for (std::size_t start : {std::size_t(0), limit - 200, limit - 60, limit - 20}) {
            SCOPED_TRACE(scripts.front() + " from " + std::to_string(start));
            const Outcome reference = play(scripts, start, true);
            const Outcome tallied = play(scripts, start, false);
            EXPECT_EQ(tallied.printed, reference.printed);
            EXPECT_EQ(tallied.diagnostics, reference.diagnostics);
            EXPECT_EQ(tallied.plain, reference.plain);
            EXPECT_EQ(tallied.formatted, reference.formatted);
            EXPECT_EQ(tallied.added_bytes, reference.added_bytes);
        }
    }
}

// After the loop the lists are the room's as it is now, and a look says so.
TEST_F(ObjectsLoop, RoomDescribedAfterTheLoop)
{
    start_game(loop_game);
    front_end_call call(*engine, "script");
    engine->run_script("for each object in <room> give <#quest.thing#>");
    EXPECT_EQ(engine->get_svar("quest.objects"), "");
    gi.clear();
    engine->run_command("look");
    EXPECT_EQ(gi.printed().find("There is"), std::string::npos);
    engine->run_command("drop coin");
    EXPECT_EQ(engine->get_svar("quest.objects"), "the coin");
}
