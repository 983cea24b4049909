// player-commands-test.cpp: save, restore, restart, the "/" commands and where they enter a turn.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "state/state-io.h"
#include "state/state-read.h"
#include "support/engine-fixture.h"

namespace {

// Every kind of record a turn can change.
const char* const saver_lines =
    "command <change> {\n"
    "move <ball; hall>\n"
    "hide <box>\n"
    "property <ball; colour=red>\n"
    "action <ball; kick> msg <Kicked.>\n"
    "create exit north <room; hall>\n"
    "timeron <stopped>\n"
    "timeroff <ticking>\n"
    "setstring <words[2]; two>\n"
    "setvar <nums[3]; 33>\n"
    "inc <score>\n"
    "goto <hall>\n"
    "}\n"
    "command <win> playerwin\n"
    "command <more> inc <score>";

// Each line of "change" acts on something declared here, so the names must stay in step. The score
// must stay the first numeric variable, because a later test reads it as ivars[0]. The refusal
// cases also search for exact pieces of this text, such as "define room <hall>" followed directly
// by "south <room>".
const char* const saver_blocks =
    "define room <room>\n"
    "end define\n\n"
    "define room <hall>\n"
    "south <room>\n"
    "end define\n\n"
    "define object <ball>\n"
    "end define\n\n"
    "define object <box>\n"
    "end define\n\n"
    "define timer <ticking>\n"
    "interval <5>\n"
    "enabled\n"
    "action msg <Tick.>\n"
    "end define\n\n"
    "define timer <stopped>\n"
    "interval <3>\n"
    "disabled\n"
    "end define\n\n"
    "define variable <score>\n"
    "type numeric\n"
    "value <7>\n"
    "display <Score: !>\n"
    "end define\n\n"
    "define variable <words>\n"
    "type string\n"
    "value <one>\n"
    "end define\n";

// Comparing two states means comparing this text, so a difference that the stream operator does
// not print goes unnoticed by the tests.
std::string dump(const KethState& state)
{
    std::ostringstream out;
    out << state;
    return out.str();
}

// The process id keeps test programs that run side by side apart. Within one process the same name
// gives the same path, so a test can name a file again to find it, but two tests sharing a name
// would overwrite each other's file.
std::string temp_path(const std::string& name)
{
    return ::testing::TempDir() + "keth-player-" + std::to_string(::getpid()) + "-" + name;
}

// Opening with "wb" empties an existing file first, so one path can be reused for many variants,
// and it writes the bytes untranslated. The function returns void because ASSERT_NE needs that; a
// failed assertion ends only this helper, not the calling test.
void write_file(const std::string& path, const std::string& bytes)
{
    std::FILE* f = std::fopen(path.c_str(), "wb");
    ASSERT_NE(f, nullptr);
    std::fwrite(bytes.data(), 1, bytes.size(), f);
    std::fclose(f);
}

// Reads through the engine's own reader. A failure is recorded with its reason and the test goes
// on with whatever bytes were filled in, since a function returning a string cannot use
// ASSERT_TRUE.
std::string read_file(const std::string& path)
{
    std::string bytes;
    std::string reason;
    EXPECT_TRUE(read_saved_file(path, bytes, reason)) << reason;
    return bytes;
}

// Each test gets its own object and so begins with a newly started game; a test that needs other
// game text calls start again.
struct PlayerCommands : EngineFixture, ::testing::Test {
    void SetUp() override { start(fixture_game(saver_lines, saver_blocks)); }

    void start(const std::string& source)
    {
        start_game(source);
        // The hook goes on after start_game, and with every call of start, so a game started later
        // in a test reports quitting too.
        engine->quit_hook = [this] { quit_called = true; };
    }

    std::string turn(const std::string& line)
    {
        // Only this line's output may be returned, so the earlier output goes first. Answers
        // queued before the call survive the clearing, which lets tests push them and then call
        // turn. What gi recorded stays readable until the next turn.
        gi.clear();
        engine->run_command(line);
        return gi.printed();
    }

    // Saves through the plain command and returns the file's bytes.
    std::string save(const std::string& path)
    {
        // The answer has to be waiting before the turn runs, because the command asks for the file
        // name in the middle of it.
        gi.file_answers.push_back(path);
        EXPECT_NE(turn("save").find("Saved."), std::string::npos) << gi.printed();
        return read_file(path);
    }

    bool quit_called = false;
};

}  // namespace

TEST_F(PlayerCommands, SaveAndRestoreRoundTripEveryRecordKind)
{
    turn("change");
    const std::string path = temp_path("round.qsg");
    const std::string bytes = save(path);
    const std::string saved_dump = dump(engine->state);
    // The length is given because the text contains a zero byte: eight characters and the zero
    // make 9. Without it the string would end before the zero and the terminator would go
    // unchecked.
    EXPECT_EQ(bytes.compare(0, 9, std::string("QUEST300\0", 9)), 0);
    EXPECT_NE(bytes.find(std::string("Fixture\nfixture.asl\0", 20)), std::string::npos);

    // One more turn and a restart move the live game away from the saved state. The assertion
    // below proves it, as otherwise a restore that did nothing would pass.
    turn("more");
    gi.choice_answers.push_back(0);
    turn("restart");
    ASSERT_NE(dump(engine->state), saved_dump);

    gi.file_answers.push_back(path);
    const std::string shown = turn("restore");
    EXPECT_NE(shown.find("Restored.\n"), std::string::npos);
    EXPECT_NE(shown.find("hall"), std::string::npos) << "the room is described";
    EXPECT_EQ(dump(engine->state), saved_dump);
    // The history starts from the restored state: one turn can be undone, back to it.
    turn("more");
    // The first undo takes back "more". The second finds nothing, so turns played before the
    // restore cannot be reached through it.
    turn("undo");
    EXPECT_EQ(dump(engine->state), saved_dump);
    EXPECT_EQ(turn("undo"), "\n> undo\n(No more undo information available!)\n");
}

TEST_F(PlayerCommands, EmptyVariablesAndExtremeNumbersRoundTrip)
{
    // A variable with no elements at all, which is different from one holding an empty text or a
    // zero.
    engine->state.svars.push_back({{}, "empty"});
    // The lowest int is written as a subtraction because 2147483648 does not fit an int, and
    // braces refuse the narrowing. The three values are the two limits and zero.
    engine->state.ivars.push_back({{-2147483647 - 1, 2147483647, 0}, "edges"});
    // The largest 32-bit unsigned value; read back as a signed int it would not fit.
    engine->state.timers[0].timeleft = 4294967295U;
    const std::string path = temp_path("edges.qsg");
    save(path);
    const std::string saved_dump = dump(engine->state);
    turn("more");
    // restore_game returns the reason for a refusal, so an empty text means success.
    EXPECT_EQ(engine->restore_game(path), "");
    EXPECT_EQ(dump(engine->state), saved_dump);
}

TEST_F(PlayerCommands, RefusedFilesLeaveTheGameAsItWas)
{
    turn("change");
    const std::string path = temp_path("good.qsg");
    const std::string good = save(path);
    turn("more");
    const std::string before = dump(engine->state);
    const std::string bad = temp_path("bad.qsg");

    // Writes the bytes, tries to restore them and checks that the state is untouched. It returns
    // whether a reason was given, so callers judge the refusal and the state check cannot be
    // forgotten.
    auto refused = [&](const std::string& bytes) {
        write_file(bad, bytes);
        const std::string reason = engine->restore_game(bad);
        EXPECT_EQ(dump(engine->state), before);
        return !reason.empty();
    };
    // Tries every proper prefix, from the empty file to the one lacking just its last byte, so a
    // cut inside any field is covered.
    for (std::size_t n = 0; n < good.size(); ++n)
        EXPECT_TRUE(refused(good.substr(0, n))) << "truncated to " << n << " bytes";
    // The body stores each byte as 255 minus its value, as the loop below does, so this extra byte
    // reads as a zero, the end of an empty text. It must be refused although every record before
    // it is complete.
    EXPECT_TRUE(refused(good + '\xff')) << "a byte too many";
    EXPECT_TRUE(refused("QUEST300")) << "no header";
    EXPECT_TRUE(refused("a plain text file\n"));

    // A count far beyond the bytes that follow is refused before anything is made of it.
    std::string huge = std::string("QUEST300\0Fixture\nfixture.asl\0", 29);
    // Five bytes for the room name and 21 for the number, each with its zero, make 26; 'r', 114,
    // is stored as 141. The literal is split because "\01" would be read as one octal escape. The
    // number is the largest 64-bit unsigned value, so even adding one to it would wrap.
    for (char c : std::string("room\0" "18446744073709551615\0", 26))
        huge += static_cast<char>(255 - static_cast<unsigned char>(c));
    EXPECT_TRUE(refused(huge));

    EXPECT_FALSE(engine->restore_game(temp_path("missing.qsg")).empty());
    // On some systems a folder can be opened for reading and only the read fails, so this takes a
    // different path from the missing file.
    EXPECT_FALSE(engine->restore_game(::testing::TempDir()).empty()) << "a folder";
    EXPECT_EQ(dump(engine->state), before);
    // The history is the game's still: undo goes back past the failed restores.
    turn("undo");
    EXPECT_NE(dump(engine->state), before);
}

TEST_F(PlayerCommands, EveryFlippedByteIsRefusedOrRestoresAPlayableGame)
{
    turn("change");
    const std::string good = save(temp_path("flip-source.qsg"));
    turn("more");
    // The saved state plus one "more". Each round of the loop must begin from exactly this state.
    const std::string before = dump(engine->state);
    const std::string bad = temp_path("flip.qsg");
    for (std::size_t i = 0; i < good.size(); ++i) {
        std::string bytes = good;
        // Turns over all eight bits of one byte, so the result differs from the original at every
        // position.
        bytes[i] = static_cast<char>(~static_cast<unsigned char>(bytes[i]));
        write_file(bad, bytes);
        if (!engine->restore_game(bad).empty()) {
            EXPECT_EQ(dump(engine->state), before) << "byte " << i;
            continue;
        }
        // A flip inside a text can make another valid state: it must play, then go back.
        turn("look");
        turn("more");
        // Loading the intact file and playing "more" rebuilds the state in "before". The
        // assertions stop the test if that fails, since later rounds would compare against a wrong
        // start.
        ASSERT_EQ(engine->restore_game(temp_path("flip-source.qsg")), "");
        turn("more");
        ASSERT_EQ(dump(engine->state), before);
    }
}

TEST(PlayerCommandsRefusal, AnotherGameOrOneThatDoesNotFitIsRefused)
{
    EngineFixture source;
    source.start_game(fixture_game(saver_lines, saver_blocks));
    // The answer is queued early and waits through "change", which asks for no file.
    source.gi.file_answers.push_back(temp_path("other.qsg"));
    source.engine->run_command("change");
    source.engine->run_command("save");
    const std::string path = temp_path("other.qsg");

    struct Case {
        const char* what;
        std::string game;
        const char* reason_part;
    };
    // Replaces the first match only. If the pattern is absent, find gives npos and replace throws,
    // so a stale pattern breaks the test instead of leaving the game unaltered.
    auto with = [](std::string text, const std::string& from, const std::string& to) {
        text.replace(text.find(from), from.size(), to);
        return text;
    };
    const std::string same = fixture_game(saver_lines, saver_blocks);
    // Each game differs from the saved one in a single respect, and the last column is a piece of
    // the reason it should produce, which shows that the intended check refused it.
    const std::vector<Case> cases = {
        {"another game", with(same, "define game <Fixture>", "define game <Other>"),
         "saved game of \"Fixture\""},
        {"an object it lacks", with(same, "define object <box>", "define object <crate>"),
         "rooms and objects"},
        {"a room it lacks", with(same, "define room <hall>\nsouth <room>", "define room <attic>"),
         "rooms and objects"},
        {"other timers", with(same, "define timer <stopped>", "define timer <paused>"),
         "timers"},
        {"a string variable the game counts",
         with(same, "define variable <words>\ntype string", "define variable <words>\ntype numeric"),
         "variable words"},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        f.start_game(c.game);
        // Moves the game off its starting state, so a refusal that reset it would show in the
        // comparison.
        f.engine->run_command("more");
        const std::string before = dump(f.engine->state);
        const std::string reason = f.engine->restore_game(path);
        EXPECT_NE(reason.find(c.reason_part), std::string::npos) << c.what << ": " << reason;
        EXPECT_EQ(dump(f.engine->state), before) << c.what;
    }
}

TEST_F(PlayerCommands, RestartAsksAndStartsAfresh)
{
    const std::string initial = dump(engine->state);
    turn("change");
    // Answers are positions in the list of choices: 1 is No and 0 is Yes.
    gi.choice_answers.push_back(1);
    turn("restart");
    EXPECT_EQ(gi.texts_of("make_choice"),
              std::vector<std::string>{"Restart the game from the beginning?|Yes|No"});
    EXPECT_NE(dump(engine->state), initial) << "no: nothing changes";

    gi.choice_answers.push_back(0);
    // Capitals and a trailing space must not stop the command from being recognised.
    turn("RESTART ");
    EXPECT_EQ(dump(engine->state), initial);
    EXPECT_EQ(turn("undo"), "\n> undo\n(No more undo information available!)\n");
}

TEST_F(PlayerCommands, CancelledPromptsDoNothing)
{
    const std::string before = dump(engine->state);
    for (const char* line : {"save", "restore", "transcript"}) {
        // An empty file name is how the interface reports a cancelled prompt; the reply is then
        // the echo alone, with no error.
        gi.file_answers.push_back("");
        EXPECT_EQ(turn(line), std::string("\n> ") + line + "\n") << line;
    }
    EXPECT_FALSE(gi.transcript.is_open());
}

TEST_F(PlayerCommands, AGameCommandOfTheSameNameShadowsThePlainFormOnly)
{
    start(fixture_game("command <save> msg <The game saves.>\n"
                       "command <restart> msg <The game restarts.>",
                       "define room <room>\nend define\n"));
    // No file name is queued here: the game's own command answers and the player's prompt is not
    // reached.
    EXPECT_EQ(turn("save"), "\n> save\nThe game saves.\n");
    EXPECT_EQ(turn("restart"), "\n> restart\nThe game restarts.\n");
    gi.file_answers.push_back("");
    // The slash form is matched without regard to case or outer spaces, yet echoed as typed. The
    // one recorded question shows that it passed by the game's "save".
    EXPECT_EQ(turn(" /Save "), "\n>  /Save \n");
    EXPECT_EQ(gi.texts_of("ask_file_name"), std::vector<std::string>{"saved game to write"});
}

TEST_F(PlayerCommands, SlashCommandsNeverReachTheGameAndWorkAfterItEnded)
{
    start(fixture_game("beforeturn msg <Before.>\n" + std::string(saver_lines),
                       saver_blocks));
    // "Before." is missing from the reply, so beforeturn did not run. In the status line the
    // score's 7 takes the place of the "!" in its display text.
    EXPECT_EQ(turn("/status"), "\n> /status\nRoom: room\nStatus: Score: 7\nExits: none\n");
    const std::string path = temp_path("ended.qsg");
    gi.file_answers.push_back(path);
    // Saved before the win, so the file holds a game still running, which is what lets the restore
    // below revive it.
    turn("/save");
    turn("win");
    ASSERT_FALSE(engine->game_running());

    // Every other line only echoes, the plain commands too.
    EXPECT_EQ(turn("save"), "\n> save\n");
    EXPECT_NE(turn("/status").find("The game has ended"), std::string::npos);
    EXPECT_NE(turn("/save").find("nothing to save"), std::string::npos);
    EXPECT_NE(turn("/bogus").find("\"/bogus\" is not one of Keth's commands: /save"),
              std::string::npos);
    EXPECT_NE(turn("/help").find("/transcript off"), std::string::npos);
    gi.file_answers.push_back(path);
    EXPECT_NE(turn("/restore").find("Restored."), std::string::npos);
    EXPECT_TRUE(engine->game_running());
    EXPECT_EQ(turn("more"), "\n> more\nBefore.\n");

    turn("/quit");
    EXPECT_TRUE(quit_called);
}

// A save is a turn like any other; a restore replaces the game, so the after-turn scripts
// of the game that was left behind do not run on the restored one.
TEST_F(PlayerCommands, RestoreEndsItsTurnAndASaveDoesNot)
{
    start(fixture_game("afterturn inc <score>\n" + std::string(saver_lines), saver_blocks));
    auto score = [this] { return engine->state.ivars[0].data[0]; };
    turn("more");  // 7 + 1 + 1
    const std::string path = temp_path("afterturn.qsg");
    save(path);
    // The file was written during the turn with 9; the after-turn script then raised the live
    // score to 10.
    EXPECT_EQ(score(), 10);
    turn("more");
    gi.file_answers.push_back(path);
    turn("restore");
    // The turn before had brought the score to 12. The restore puts back 9, and a script run
    // afterwards would have made it 10.
    EXPECT_EQ(score(), 9);
}

// Clones are object records the game file does not have; they come back with their records.
TEST_F(PlayerCommands, ClonesRoundTripAndAStrayObjectIsRefused)
{
    start(fixture_game("command <copy> clone <ball; ball2; hall>\n" + std::string(saver_lines),
                       saver_blocks));
    turn("copy");
    const std::string path = temp_path("clone.qsg");
    save(path);
    const std::string saved = dump(engine->state);
    gi.choice_answers.push_back(0);
    // The restart removes the clone, so the restore has to create it again instead of finding it
    // in place.
    turn("restart");
    ASSERT_EQ(engine->restore_game(path), "");
    EXPECT_EQ(dump(engine->state), saved);

    // The same file with the clone's own record gone names an object the game lacks.
    KethState stray = engine->state;
    erase_if(stray.props, [](const PropertyRecord& r) { return r.name == "ball2"; });
    const std::string stray_path = temp_path("stray.qsg");
    // The header matches the running game, so the refusal can come only from the records.
    save_state(saved_header("Fixture", "fixture.asl"), stray_path, stray);
    turn("more");
    const std::string before = dump(engine->state);
    EXPECT_NE(engine->restore_game(stray_path).find("ball2"), std::string::npos);
    EXPECT_EQ(dump(engine->state), before);
}
