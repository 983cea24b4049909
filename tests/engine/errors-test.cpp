// errors-test.cpp: which errors end a start, a turn or a tick, and which reach the front end.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <vector>

#include "interface/internal-error.h"
#include "runner/keth-impl.h"
#include "support/engine-fixture.h"
#include "support/recording-interface.h"
#include "util/keth-error.h"

namespace {

// Throws what fault throws from the game's "clear" statement, once it is set.
class FaultyInterface : public RecordingInterface {
public:
    // While this is empty the screen clears normally, so a game can start without trouble before a
    // test sets the fault.
    std::function<void()> fault;

    int clear_screen() override
    {
        if (fault)
            fault();
        return RecordingInterface::clear_screen();
    }
};

// The "wipe" command and the timer's action change a variable, then clear the screen.
std::string wiping_game(const std::string& start_script = "setstring <mark; start>")
{
    // The variable is changed before the screen is cleared, so a fault strikes halfway through and
    // leaves a change that has to be taken back. The timer runs the same command, which sends
    // ticks down the same path as typed turns.
    return "define game <Faults>\n"
           "start <room>\n"
           "startscript " +
           start_script +
           "\n"
           "command <wipe> {\n"
           "setstring <mark; wiped>\n"
           "clear\n"
           "}\n"
           "end define\n"
           "define room <room>\n"
           "end define\n"
           "define timer <wiper>\n"
           "interval <0>\n"
           "enabled\n"
           "action exec <wipe>\n"
           "end define\n"
           "define text <intro>\n"
           "end define\n";
}

struct Errors : ::testing::Test {
    // Declared before the engine, which keeps a pointer to it: members are destroyed in reverse
    // order, so the engine goes first.
    FaultyInterface gi;
    std::unique_ptr<keth_implementation> engine;

    void start(const std::string& source)
    {
        gi.files[fixture_game_name] = source;
        engine = std::make_unique<keth_implementation>(&gi);
        engine->set_game(fixture_game_name);
    }
};

}  // namespace

TEST_F(Errors, OutOfMemoryEndsTheCallWithItsOwnMessageAndTakesItBack)
{
    start(wiping_game());
    ASSERT_TRUE(engine->start_outcome().started);
    gi.fault = [] { throw std::bad_alloc(); };
    // A typed command and a timer tick enter the engine separately, so each must catch the error
    // and roll back by itself.
    const std::vector<std::function<void()>> calls = {
        [this] { engine->run_command("wipe"); },
        [this] { engine->tick_timers(); },
    };
    for (const auto& call : calls) {
        gi.clear();
        call();
        EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{out_of_memory_message});
        // The command had already set "wiped"; finding "start" again shows that the change was
        // undone.
        EXPECT_EQ(engine->get_svar("mark"), "start");
        EXPECT_TRUE(engine->state.running);
    }
    // A call that was taken back must not leave a step for the player to undo.
    EXPECT_EQ(engine->undo_buffer.size(), 0);
}

TEST_F(Errors, OutOfMemoryStopsTheStart)
{
    // Set before the start, so the start script's own clear statement hits it. The message is then
    // found in the start outcome.
    gi.fault = [] { throw std::bad_alloc(); };
    start(wiping_game("clear"));
    EXPECT_FALSE(engine->start_outcome().started);
    EXPECT_EQ(engine->start_outcome().error, out_of_memory_message);
    EXPECT_FALSE(engine->state.running);
}

// A logic error is the interpreter's own fault: no engine call may turn it into a
// diagnostic that the console throws away.
TEST_F(Errors, LogicErrorsReachTheFrontEnd)
{
    start(wiping_game());
    ASSERT_TRUE(engine->start_outcome().started);
    // std::out_of_range derives from std::logic_error, so it stands for that whole family here.
    gi.fault = [] { throw std::out_of_range("basic_string::substr"); };
    EXPECT_THROW(engine->run_command("wipe"), std::out_of_range);
    EXPECT_THROW(engine->tick_timers(), std::out_of_range);
    // Prints each unexpected diagnostic, so a failure shows which text the error was turned into.
    for (const std::string& text : gi.diagnostics())
        ADD_FAILURE() << "diagnostic: " << text;

    gi.fault = [] { throw std::logic_error("broken"); };
    EXPECT_THROW(start(wiping_game("clear")), std::logic_error);
}

TEST(InternalError, ReportsOnTheGivenStreamAndEndsTheProgram)
{
#ifdef KETH_ABORT_ON_INTERNAL_ERROR
    // The build setting decides how the program ends: any abnormal end will do here, while the
    // other branch demands the exact exit status. Stream 2 is standard error, where death tests
    // look for the message.
    EXPECT_DEATH(internal_error(2, "keth-plain", "vector::at"),
                 "^keth-plain: internal error: vector::at\n");
#else
    EXPECT_EXIT(internal_error(2, "keth-plain", "vector::at"),
                ::testing::ExitedWithCode(internal_error_status),
                "^keth-plain: internal error: vector::at\n");
#endif
}
