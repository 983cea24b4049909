// start-test.cpp: starting a game: its settings, the introduction, the start script, the room.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

// The room's own script prints a line that no expected output contains, so running it during a
// start would fail these tests. The hall is there as a second place to start.
const char* const intro_blocks =
    "define text <intro>\n"
    "Welcome.\n"
    "end define\n\n"
    "define room <room>\n"
    "script msg <Not at start.>\n"
    "end define\n\n"
    "define room <hall>\n"
    "end define\n";

// Inheriting the engine fixture lets a test use engine and gi directly. Tests that loop over a
// table build a separate fixture for each row, so one start cannot leave settings behind for the
// next.
struct Start : EngineFixture, ::testing::Test {};

}  // namespace

TEST_F(Start, IntroThenStartScriptThenRoom)
{
    start_game(fixture_game("startscript msg <Starting.>", intro_blocks), true);
    EXPECT_TRUE(engine->state.running);
    EXPECT_EQ(engine->state.location, "room");
    // The single string fixes the order: introduction, start script, then the room's description.
    EXPECT_EQ(gi.printed(), "Welcome.\nStarting.\nYou are in room\n");
    EXPECT_TRUE(gi.diagnostics().empty());
    // Starting leaves nothing to undo, so a player cannot step back to before the first turn.
    EXPECT_EQ(engine->undo_buffer.size(), 0);
}

TEST_F(Start, SettingsOfTheGameBlock)
{
    start_game(fixture_game("background <#000080>\n"
                            "foreground <white>\n"
                            "default fontname <Times New Roman>\n"
                            "default fontsize <14>\n"
                            "gametype singleplayer\n"
                            "nodebug",
                            intro_blocks),
               true);
    EXPECT_EQ(gi.texts_of("set_background"), std::vector<std::string>{"#000080"});
    EXPECT_EQ(gi.texts_of("set_foreground"), std::vector<std::string>{"white"});
    EXPECT_EQ(gi.default_font, "Times New Roman");
    EXPECT_EQ(gi.default_font_size, 14u);
    // The gametype and nodebug lines have no visible effect; an empty list shows that they are
    // accepted.
    EXPECT_TRUE(gi.diagnostics().empty());
    EXPECT_EQ(gi.printed(), "Welcome.\nYou are in room\n");
}

TEST_F(Start, MalformedSettingsAreReportedAndSkipped)
{
    struct Case {
        const char* line;
        const char* diagnostic;  // "" for none
    };
    // Both ends of the version range, 311 and 353, are accepted, and their neighbours 310 and 354
    // are warned about. A number too large for 32 bits gets the same warning, while a version
    // without angle brackets gets a different message. Unknown settings such as "default colour"
    // pass without any report.
    const Case cases[] = {
        {"asl-version <311>", ""},
        {"asl-version <353>", ""},
        {"asl-version <310>", "Warning: Keth only supports ASL  versions 3.11 to 3.53"},
        {"asl-version <354>", "Warning: Keth only supports ASL  versions 3.11 to 3.53"},
        {"asl-version <99999999999999>", "Warning: Keth only supports ASL  versions 3.11 to 3.53"},
        {"asl-version 350", "Version asl-version 350 has invalid version 350"},
        {"background blue", "Non-parameter for background color in \"background blue\""},
        {"foreground", "Non-parameter for foreground color in \"foreground\""},
        {"default fontname Arial", "Non-parameter for font name in \"default fontname Arial\""},
        {"default fontsize 12", "Non-parameter for font size in \"default fontsize 12\""},
        {"default colour <red>", ""},
        {"fontname <Arial>", ""},
        {"start hall", "Non-parameter for start room in \"start hall\""},
        {"gametype adventure", "Unexpected game type gametype adventure"},
        {"gametype", "Unexpected game type gametype"},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        f.start_game(fixture_game(c.line, intro_blocks), true);
        std::vector<std::string> expected;
        // An empty string stands for no report, so the list stays empty and the comparison also
        // catches unexpected extra messages.
        if (*c.diagnostic)
            expected.push_back(c.diagnostic);
        EXPECT_EQ(f.gi.diagnostics(), expected) << c.line;
        // Every row still starts in the usual room, including the one whose start line is
        // malformed.
        EXPECT_EQ(f.engine->state.location, "room") << c.line;
        EXPECT_EQ(f.gi.printed(), "Welcome.\nYou are in room\n") << c.line;
        EXPECT_TRUE(f.gi.texts_of("set_background").empty()) << c.line;
        EXPECT_EQ(f.gi.default_font, "") << c.line;
    }
}

TEST_F(Start, LaterStartLineWinsAndOnlyTheFirstStartScriptRuns)
{
    // The start line stands between the two scripts, yet the first script's output comes before
    // the hall is described: the room is shown only after the script has run.
    start_game(fixture_game("startscript msg <First.>\n"
                            "start <hall>\n"
                            "startscript msg <Second.>",
                            intro_blocks),
               true);
    EXPECT_EQ(engine->state.location, "hall");
    EXPECT_EQ(gi.printed(), "Welcome.\nFirst.\nYou are in hall\n");
}

TEST_F(Start, StartScriptEdgeCases)
{
    // Started and running are separate results. A game that ends in its own start script has
    // started but is no longer running, so the error text decides the first and the flag the
    // second.
    struct Case {
        const char* name;
        const char* game_lines;
        const char* printed;
        std::vector<std::string> diagnostics;
        const char* error;  // of the outcome: empty when the game started
        bool running;       // afterwards
    };
    // In the last row "After." is missing from the output, because the error leaves the whole
    // script and not just the exec statement.
    const Case cases[] = {
        // Nothing after the keyword: an empty script, and the start goes on.
        {"bare keyword", "startscript", "Welcome.\nYou are in room\n", {}, "", true},
        // A game that ends at once has started: a front end plays on, echoing commands.
        {"ends at once", "startscript playerlose", "Welcome.\nYou are in room\n",
         {"No such text block <lose>"}, "", false},
        // An error from a command run by the start script ends the start there: the
        // introduction and the script's earlier output stay, the room is not described,
        // and the game did not start.
        {"error from exec",
         "command <break #thing> msg <Never.>\n"
         "startscript {\nmsg <Before.>\nexec <break it>\nmsg <After.>\n}",
         "Welcome.\nBefore.\n",
         {"Unpaired hashes in command string break #thing"},
         "Unpaired hashes in command string break #thing",
         false},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        f.start_game(fixture_game(c.game_lines, intro_blocks), true);
        EXPECT_EQ(f.gi.printed(), c.printed) << c.name;
        EXPECT_EQ(f.gi.diagnostics(), c.diagnostics) << c.name;
        const KethStartOutcome& outcome = f.engine->start_outcome();
        // No separate column is needed: a start succeeds exactly when its expected error is empty.
        EXPECT_EQ(outcome.started, *c.error == '\0') << c.name;
        EXPECT_EQ(outcome.error, c.error) << c.name;
        EXPECT_EQ(f.engine->state.running, c.running) << c.name;
    }
}

TEST_F(Start, MultiplayerGameStopsAfterTheLinesBeforeIt)
{
    // Lines take effect in order until the gametype line: blue is set, while the later red and the
    // start script are never reached.
    start_game(fixture_game("background <blue>\n"
                            "gametype multiplayer\n"
                            "foreground <red>\n"
                            "startscript msg <Starting.>",
                            intro_blocks),
               true);
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{"Error: keth is single player only."});
    EXPECT_EQ(gi.texts_of("set_background"), std::vector<std::string>{"blue"});
    EXPECT_TRUE(gi.texts_of("set_foreground").empty());
    EXPECT_EQ(gi.printed(), "");
    EXPECT_FALSE(engine->start_outcome().started);
    EXPECT_EQ(engine->start_outcome().error, "Error: keth is single player only.");
    // It takes no turns: a front end that plays on only echoes.
    EXPECT_FALSE(engine->state.running);
    // Nothing had been printed before, so the expected text is the complete output: the echoed
    // command with no reply from the game.
    engine->run_command("look");
    EXPECT_EQ(gi.printed(), "\n> look\n");
}

TEST_F(Start, FilesThatDoNotStart)
{
    struct Case {
        const char* name;
        const char* source;
        std::vector<std::string> diagnostics;
        const char* error;
    };
    // Files without any definitions give a reason in the outcome but no diagnostic. The other two
    // rows report the same text in both places.
    const Case cases[] = {
        {"empty file", "", {}, "it holds no game definitions"},
        {"no definitions", "just some words\n", {}, "it holds no game definitions"},
        {"no game block", "define room <room>\nend define\n", {"Error: no game block found"},
         "Error: no game block found"},
        {"loading error", "define game <x>\nstartscript {\nend define\n",
         {"Braces Unbalanced (line 2)"}, "Braces Unbalanced (line 2)"},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        // The source is passed as written, without the fixture's usual game block, since what is
        // absent from the file is the point of these rows.
        f.start_game(c.source, true);
        EXPECT_FALSE(f.engine->state.running) << c.name;
        EXPECT_FALSE(f.engine->start_outcome().started) << c.name;
        EXPECT_EQ(f.engine->start_outcome().error, c.error) << c.name;
        EXPECT_EQ(f.gi.printed(), "") << c.name;
        EXPECT_EQ(f.gi.diagnostics(), c.diagnostics) << c.name;
        // A command after a failed start must be harmless even though no game was set up; it is
        // echoed and gets no answer.
        f.engine->run_command("look");
        EXPECT_EQ(f.gi.printed(), "\n> look\n") << c.name;
    }
}

TEST_F(Start, TracesAroundTheStart)
{
    // The capture has to exist before the start, because the first trace line is written as the
    // start begins.
    TraceCapture traces;
    start_game(fixture_game("gametype multiplayer", intro_blocks));
    const std::string text = traces.text();
    // Searching backwards from position 0 can only match at the very beginning, so this tests how
    // the text starts.
    EXPECT_EQ(text.rfind("set_game (...)\n", 0), 0u) << text;
    EXPECT_NE(text.find("Error: keth is single player only.\n"), std::string::npos) << text;
    // A refused game still writes the closing trace, so the opening and closing lines stay paired.
    EXPECT_TRUE(text.ends_with("s_g: done with set_game (...)\n\n")) << text;
}

TEST_F(Start, EmptyFileTracesOnlyTheStart)
{
    TraceCapture traces;
    start_game("");
    // With an empty file the start is left before the closing trace, unlike the refused
    // multiplayer game above.
    EXPECT_EQ(traces.text().find("s_g: done"), std::string::npos);
}
