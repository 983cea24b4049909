// timers-test.cpp: counting down, firing once, restarting, and standing still after the end.
#include <gtest/gtest.h>

#include <string>

#include "state/record-lookup.h"
#include "support/engine-fixture.h"

namespace {

// Drives the timers tick by tick and checks when their actions run, what restarts them and what an
// ended game or a failing action does to them. The fixture loads these blocks, script lines switch
// timers on and off, and ticks gathers the output of each tick. Order matters, because timers are
// handled in the order they are declared: bell goes before doom, and mute comes last. A timer with
// interval 0 is due on the very next tick, and of doom's two action lines the first is the one
// that runs.
const char* const timer_blocks =
    "define room <room>\n"
    "end define\n\n"
    "define timer <bell>\n"
    "interval <3>\n"
    "enabled\n"
    "action msg <Bell.>\n"
    "end define\n\n"
    "define timer <clock>\n"
    "interval <2>\n"
    "enabled\n"
    "action {\n"
    "msg <Tick.>\n"
    "timeron <clock>\n"
    "}\n"
    "end define\n\n"
    "define timer <fuse>\n"
    "interval <4>\n"
    "disabled\n"
    "action msg <Boom.>\n"
    "end define\n\n"
    "define timer <doom>\n"
    "interval <0>\n"
    "disabled\n"
    "action {\n"
    "msg <Doom.>\n"
    "stop\n"
    "}\n"
    "action msg <Second action line.>\n"
    "end define\n\n"
    "define timer <mute>\n"
    "interval <0>\n"
    "disabled\n"
    "end define\n";

struct Timers : EngineFixture, ::testing::Test {
    void SetUp() override { start_game(fixture_game("", timer_blocks)); }

    // Finds a timer by name. An unknown name marks the test as failed but lets it go on, so some
    // record must be returned: the first one stands in, which requires a list that isn't empty.
    TimerRecord& timer(const std::string& name)
    {
        if (TimerRecord* record = find_record(engine->state.timers, name, false))
            return *record;
        ADD_FAILURE() << "no timer " << name;
        return engine->state.timers.front();
    }

    // What each tick printed, ticks joined by "|".
    std::string ticks(int count)
    {
        std::string out;
        for (int ix = 0; ix < count; ++ix) {
            // Cleared before each tick, so a piece holds that tick's output alone. Output from
            // before the call is lost as well.
            gi.clear();
            engine->tick_timers();
            out += (ix ? "|" : "") + gi.printed();
        }
        return out;
    }

    void script(const std::string& line) { engine->run_script(line); }
};

}  // namespace

TEST_F(Timers, FiresOnTheTickAfterItsIntervalAndThenRestsOrRestarts)
{
    timer("clock").is_running = false;
    // Three ticks take bell from 3 to 0 and the fourth fires it, hence three bars before the text.
    // It then rests with its count back at 3.
    EXPECT_EQ(ticks(6), "|||Bell.\n||");
    EXPECT_FALSE(timer("bell").is_running);
    EXPECT_EQ(timer("bell").timeleft, 3u);

    timer("bell").is_running = false;
    script("timeron <clock>");
    // The clock's action restarts it from 2, and the firing tick doesn't count, so it fires every
    // third tick: 3, 6 and 9. A timer has to be stopped before its action runs, or the action's
    // own timeron would be lost.
    EXPECT_EQ(ticks(9), "||Tick.\n|||Tick.\n|||Tick.\n");
}

TEST_F(Timers, TimeronAfterTimeroffStartsFromTheInterval)
{
    timer("bell").is_running = false;
    timer("clock").is_running = false;
    script("timeron <fuse>");
    ticks(2);
    EXPECT_EQ(timer("fuse").timeleft, 2u);
    script("timeroff <fuse>");
    EXPECT_EQ(ticks(3), "||");
    EXPECT_EQ(timer("fuse").timeleft, 2u);
    script("timeron <fuse>");
    // A restart counts from 4 again and fires on the fifth tick. Carrying on from the remaining 2
    // would have fired it on the third.
    EXPECT_EQ(ticks(5), "||||Boom.\n");
}

TEST_F(Timers, NothingMovesOnceTheGameHasEnded)
{
    engine->state.running = false;
    // Ten ticks would be plenty for bell, which is due on the fourth in a running game.
    ticks(10);
    EXPECT_EQ(timer("bell").timeleft, 3u);
    EXPECT_TRUE(timer("bell").is_running);
    EXPECT_EQ(gi.printed(), "");
}

TEST_F(Timers, EndingTheGameInATickStillFinishesThatTick)
{
    // Makes bell due on the coming tick, the same one on which doom and mute fire.
    timer("bell").timeleft = 0;
    script("timeron <doom>");
    script("timeron <mute>");
    // bell fires first (it is earlier in the list), then doom ends the game, and the
    // timers after it are still counted down in the same tick.
    EXPECT_EQ(ticks(1), "Bell.\nDoom.\n");
    EXPECT_FALSE(engine->state.running);
    EXPECT_EQ(timer("clock").timeleft, 1u);
    // Mute stands after doom and has no action, so its change from running to stopped is the sign
    // that the tick went on past the end of the game.
    EXPECT_FALSE(timer("mute").is_running);
    EXPECT_EQ(ticks(3), "||");
}

TEST_F(Timers, AnErrorInAnActionEndsOnlyThatTickAndTakesTheActionBack)
{
    // Replaces the game from SetUp. The faulty action first changes a string, another timer and
    // itself, and then exec runs into the unpaired hash in the command pattern, so there is
    // something to take back.
    start_game(fixture_game("command <break #thing> msg <Never.>\n"
                            "startscript setstring <mark; before>",
                            "define room <room>\n"
                            "end define\n\n"
                            "define timer <faulty>\n"
                            "interval <0>\n"
                            "enabled\n"
                            "action {\n"
                            "setstring <mark; changed>\n"
                            "set interval <after; 7>\n"
                            "timeron <after>\n"
                            "timeroff <after>\n"
                            "timeron <faulty>\n"
                            "exec <break it>\n"
                            "}\n"
                            "end define\n\n"
                            "define timer <after>\n"
                            "interval <1>\n"
                            "enabled\n"
                            "action msg <After.>\n"
                            "end define\n"));
    EXPECT_EQ(ticks(1), "");
    ASSERT_EQ(gi.diagnostics().size(), 1u);
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // a prefix.
    EXPECT_EQ(gi.diagnostics()[0].rfind("Unpaired hashes in command string ", 0), 0u);
    // The timer records the action changed are as it found them too.
    EXPECT_EQ(timer("after").timeleft, 1u);
    EXPECT_EQ(timer("after").interval, 1u);
    EXPECT_TRUE(timer("after").is_running);
    EXPECT_EQ(engine->get_svar("mark"), "before");
    // The failed timer stays stopped, so it holds back neither itself nor the others.
    EXPECT_FALSE(timer("faulty").is_running);
    EXPECT_TRUE(engine->state.running);
    // The failed tick ended before it counted after down. Its 1 therefore goes to 0 on the first
    // tick here and it fires on the second.
    EXPECT_EQ(ticks(2), "|After.\n");
    EXPECT_TRUE(gi.diagnostics().empty());
}
