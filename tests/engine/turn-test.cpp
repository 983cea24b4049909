// turn-test.cpp: one typed line through the whole turn, and undo between turns.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

// Sends typed lines through a whole turn and checks the order of output, the stored state and
// undo. A turn echoes the line, runs the before-turn scripts, interprets the command, runs the
// after-turn scripts and then stores the state for undo. The room and game scripts print distinct
// texts, so the expected strings show which ran and in what order. The variable turns makes undo
// visible, because each count command adds 1 to it.
const char* const turn_blocks =
    "define synonyms\n"
    "lantern = lamp\n"
    "end define\n\n"
    "define room <room>\n"
    "beforeturn msg <Room before.>\n"
    "afterturn msg <Room after in #quest.currentroom#.>\n"
    "command <shout> msg <You shout.>\n"
    "command <stay> dontprocess\n"
    "command <win> playerwin\n"
    "command <count> inc <turns>\n"
    "north <hall>\n"
    "end define\n\n"
    "define room <hall>\n"
    "afterturn msg <Hall after.>\n"
    "south <room>\n"
    "end define\n\n"
    "define variable <turns>\n"
    "type numeric\n"
    "value <0>\n"
    "end define\n";

// In the game block these run after the room's own lines of the same kind, unless one of the
// room's lines says override.
const char* const turn_game_lines =
    "beforeturn msg <Game before.>\n"
    "afterturn msg <Game after.>";

struct Turn : EngineFixture, ::testing::Test {
    void SetUp() override
    {
        start_game(fixture_game(turn_game_lines, turn_blocks));
        // Only notes that the engine asked to quit, so a test can check that quit is ignored once
        // the game is over.
        engine->quit_hook = [this] { quit_called = true; };
    }

    // Clears the recorder first, so the result is the output of this one line, its echo included.
    std::string turn(const std::string& line)
    {
        gi.clear();
        engine->run_command(line);
        return gi.printed();
    }

    bool quit_called = false;
};

const char* const badcommand =
    "I don't understand your command. Type HELP for a list of valid commands.\n";

}  // namespace

TEST_F(Turn, EchoComesFirstAndKeepsTheLineAsTyped)
{
    turn("Shout");
    // Stops the test if there are too few calls for the indexing below.
    ASSERT_GE(gi.calls.size(), 3u);
    EXPECT_EQ(gi.calls[0].op, "print_newline");
    EXPECT_EQ(gi.calls[1].op, "print_normal");
    EXPECT_EQ(gi.calls[1].text, "> Shout");
    EXPECT_EQ(gi.calls[2].op, "print_newline");
    EXPECT_EQ(gi.printed(),
              "\n> Shout\nRoom before.\nGame before.\nYou shout.\n"
              "Room after in room.\nGame after.\n");

    // The original command keeps case and spacing. The working copy is put in lower case and has
    // its synonym replaced, lantern by lamp, but the double blank stays.
    turn("Take  LANTERN");
    EXPECT_EQ(engine->get_svar("quest.originalcommand"), "Take  LANTERN");
    EXPECT_EQ(engine->get_svar("quest.command"), "take  lamp");
}

// An empty line counts as a turn: the scripts run around it and it is answered like any unknown
// command.
TEST_F(Turn, EmptyLineIsInterpretedToo)
{
    EXPECT_EQ(turn(""), std::string("\n> \nRoom before.\nGame before.\n") + badcommand +
                            "Room after in room.\nGame after.\n");
}

TEST_F(Turn, OverrideStopsTheGameBlockLines)
{
    struct Case {
        const char* name;
        const char* room_lines;
        const char* printed;
    };
    // An override drops the game block's line of the same kind and nothing else. In the first case
    // both of the room's before-turn lines still run, and so does the game's after-turn line.
    const Case cases[] = {
        {"before-turn override",
         "beforeturn override msg <Room before.>\nbeforeturn msg <Room again.>\n",
         "Room before.\nRoom again.\nYou shout.\nGame after.\n"},
        {"after-turn override", "afterturn override msg <Room after.>\n",
         "Game before.\nYou shout.\nRoom after.\n"},
    };
    for (const Case& c : cases) {
        start_game(fixture_game(turn_game_lines, std::string("define room <room>\n") +
                                                     c.room_lines +
                                                     "command <shout> msg <You shout.>\n"
                                                     "end define\n"));
        EXPECT_EQ(turn("shout"), std::string("\n> shout\n") + c.printed) << c.name;
    }
}

TEST_F(Turn, DontProcessSkipsInterpretationOnly)
{
    start_game(fixture_game(turn_game_lines,
                            "define room <room>\n"
                            "beforeturn if ( #quest.command# = wait ) then dontprocess\n"
                            "end define\n"));
    EXPECT_EQ(turn("wait"), "\n> wait\nGame before.\nGame after.\n");
    // The skipped command still counts as a turn and is stored for undo.
    EXPECT_EQ(engine->undo_buffer.size(), 1);
    // The flag holds for one turn only, so the next line is interpreted as usual.
    EXPECT_EQ(turn("jump"),
              std::string("\n> jump\nGame before.\n") + badcommand + "Game after.\n");
    EXPECT_FALSE(engine->dont_process);
}

// The room is looked up again once the command has run. After n the player is in the hall, so the
// hall's after-turn line runs and that of the room just left doesn't.
TEST_F(Turn, AfterTurnScriptsAreTheNewRoomsAfterAMove)
{
    std::string out = turn("n");
    EXPECT_EQ(engine->state.location, "hall");
    EXPECT_TRUE(out.ends_with("Hall after.\nGame after.\n")) << out;
    EXPECT_EQ(out.find("Room after"), std::string::npos) << out;
}

TEST_F(Turn, UndoStepsBackOneTurnAtATime)
{
    EXPECT_EQ(turn("undo"), "\n> undo\n(No more undo information available!)\n");
    turn("count");
    // The newest stored state is the current one, so a single turn leaves nothing earlier to go
    // back to.
    EXPECT_EQ(turn("undo"), "\n> undo\n(No more undo information available!)\n");
    turn("count");
    turn("count");
    EXPECT_EQ(engine->get_ivar("turns"), 3);
    // The states stored so far hold 1, 2 and 3. Undo drops the 3 and restores the 2, the next one
    // restores the 1, and the last entry is never dropped.
    EXPECT_EQ(turn("undo"), "\n> undo\nUndone.\n");
    EXPECT_EQ(engine->get_ivar("turns"), 2);
    EXPECT_EQ(turn("undo"), "\n> undo\nUndone.\n");
    EXPECT_EQ(engine->get_ivar("turns"), 1);
    EXPECT_EQ(turn("undo"), "\n> undo\n(No more undo information available!)\n");
    // The restored state stays the newest entry: the next turn builds on it.
    turn("count");
    EXPECT_EQ(engine->get_ivar("turns"), 2);
    EXPECT_EQ(turn("undo"), "\n> undo\nUndone.\n");
    EXPECT_EQ(engine->get_ivar("turns"), 1);
}

TEST_F(Turn, HistoryKeepsTheLastNineteenStates)
{
    for (int ix = 0; ix < 25; ++ix)
        turn("count");
    int undone = 0;
    while (turn("undo") == "\n> undo\nUndone.\n")
        ++undone;
    // Of the 25 states the last nineteen remain, those with turns from 7 to 25. The newest is the
    // current one, which leaves 18 steps back, and 25 - 18 = 7.
    EXPECT_EQ(undone, 18);
    EXPECT_EQ(engine->get_ivar("turns"), 7);
}

TEST_F(Turn, UndoOnlyWhenTypedExactly)
{
    turn("count");
    turn("count");
    // Undo is compared with the line as typed, before any change of case or trimming. These
    // variants go through an ordinary turn and are not understood, so turns keeps its value.
    for (const char* line : {"undo ", "UNDO", " undo"}) {
        EXPECT_EQ(turn(line), std::string("\n> ") + line + "\nRoom before.\nGame before.\n" +
                                  badcommand + "Room after in room.\nGame after.\n")
            << "'" << line << "'";
    }
    EXPECT_EQ(engine->get_ivar("turns"), 2);
}

TEST_F(Turn, AfterTheGameEndsLinesOnlyEcho)
{
    turn("count");
    turn("count");
    std::string out = turn("win");
    EXPECT_FALSE(engine->state.running);
    // The winning turn still runs its after-turn lines, but stores nothing for undo.
    EXPECT_TRUE(out.ends_with("Room after in room.\nGame after.\n")) << out;
    // These are the two count turns, with turns at 1 and 2.
    EXPECT_EQ(engine->undo_buffer.size(), 2);

    EXPECT_EQ(turn("quit"), "\n> quit\n");
    // Quit is an ordinary command as far as an ended game is concerned: it is echoed and the hook
    // isn't called.
    EXPECT_FALSE(quit_called);
    EXPECT_EQ(turn("shout"), "\n> shout\n");

    // Undo drops the copy of the last running turn and restores the one before it.
    EXPECT_EQ(turn("undo"), "\n> undo\nUndone.\n");
    EXPECT_TRUE(engine->state.running);
    EXPECT_EQ(engine->get_ivar("turns"), 1);
    EXPECT_EQ(turn("shout"),
              "\n> shout\nRoom before.\nGame before.\nYou shout.\nRoom after in room.\n"
              "Game after.\n");
}

TEST_F(Turn, UndoAfterAnEarlyWinHasNothingToRestore)
{
    // This stores one state, and the winning turn adds none. Undo needs two, so the game stays
    // ended.
    turn("count");
    turn("win");
    EXPECT_EQ(turn("undo"), "\n> undo\n(No more undo information available!)\n");
    EXPECT_FALSE(engine->state.running);
}

TEST_F(Turn, NoGameLoadedOnlyEchoes)
{
    // A second fixture is used because SetUp has already loaded a game into this one. Its engine
    // is built by hand and gets no game.
    EngineFixture idle;
    idle.engine = std::make_unique<keth_implementation>(&idle.gi);
    idle.engine->run_command("look");
    EXPECT_EQ(idle.gi.printed(), "\n> look\n");
    EXPECT_EQ(idle.engine->undo_buffer.size(), 0);
}

TEST_F(Turn, DumpStatusGoesToTheTraceChannel)
{
    // Has to exist before the turn runs, or the dump would go past it.
    TraceCapture traces;
    EXPECT_EQ(turn("dump status"), "\n> dump status\n");
    const std::string text = traces.text();
    EXPECT_NE(text.find("turns"), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with("\n")) << text;
    // Dumping isn't a turn: no scripts run, and nothing is stored for undo.
    EXPECT_EQ(engine->undo_buffer.size(), 0);
}

TEST_F(Turn, MissingRoomBlockIsTracedAndTheTurnGoesOn)
{
    // No block has this name, so there are no room scripts or room commands to find. The game
    // block's lines still run and the turn is stored.
    engine->state.location = "nowhere";
    TraceCapture traces;
    EXPECT_EQ(turn("jump"),
              std::string("\n> jump\nGame before.\n") + badcommand + "Game after.\n");
    EXPECT_NE(traces.text().find("Unable to find block nowhere.\n"), std::string::npos);
    EXPECT_EQ(engine->undo_buffer.size(), 1);
}

TEST_F(Turn, AnErrorEndsOnlyTheTurnAndTakesItBack)
{
    // The before-turn script copies the typed line into mark, so the failing turn has changed
    // something by the time its command pattern raises the error. That makes the return from break
    // it to shout observable.
    start_game(fixture_game("beforeturn {\n"
                            "setstring <mark; #quest.originalcommand#>\n"
                            "msg <Game before.>\n"
                            "}",
                            "define room <room>\n"
                            "command <break #thing> msg <Never.>\n"
                            "command <shout> msg <You shout.>\n"
                            "end define\n"));
    turn("shout");
    // What the turn printed stays on the screen; what it changed does not stay.
    EXPECT_EQ(turn("break it"), "\n> break it\nGame before.\n");
    ASSERT_EQ(gi.diagnostics().size(), 1u);
    EXPECT_EQ(gi.diagnostics()[0].rfind("Unpaired hashes in command string ", 0), 0u);
    EXPECT_EQ(engine->get_svar("mark"), "shout");
    EXPECT_EQ(engine->get_svar("quest.originalcommand"), "shout");
    // The failed turn stores nothing; the one entry belongs to the first shout.
    EXPECT_EQ(engine->undo_buffer.size(), 1);
    EXPECT_TRUE(engine->state.running);
    EXPECT_EQ(turn("shout"), "\n> shout\nGame before.\nYou shout.\n");
}
