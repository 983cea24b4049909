// quest4-exits-test.cpp: Quest 4's locked exits as exit records, and the statements' mistakes.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command-helpers.h"
#include "support/engine-fixture.h"

namespace {

// Checks that locking and unlocking exits is kept as records in the game state, laid over what the
// room blocks declare. The first tests run single statements on a loaded game and read the exit
// back through find_exit, the list of records and the diagnostics. The last one types commands in
// a started game, so that undo and the refusal messages take part. The same blocks are also loaded
// as older games, where these lines mean something else.
const char* const rooms = R"(
define room <room>
    north locked <hall>
    south <yard>
    east msg <A wall.>
end define
define room <hall>
end define
define room <yard>
end define
)";

struct Quest4Exits : EngineFixture, ::testing::Test {
    void SetUp() override
    {
        // The game is loaded but not started, so no room has been entered and the location must be
        // set by hand.
        load_game(fixture_game_at("410", "", rooms));
        engine->state.location = "room";
    }

    std::vector<std::string> run(const std::string& line)
    {
        // Drops earlier diagnostics, so the result belongs to this statement alone; an empty list
        // means it was accepted.
        gi.clear();
        engine->run_script(line);
        return gi.diagnostics();
    }

    // Asks for the exit as the engine resolves it, from the room block and any record together,
    // not for the record itself.
    bool locked(const std::string& direction)
    {
        return engine->find_exit("room", direction).locked;
    }
};

}  // namespace

// Locking and unlocking again and again changes one record, not a growing list.
TEST_F(Quest4Exits, OneRecordPerExit)
{
    EXPECT_TRUE(locked("north"));
    for (int i = 0; i < 5; ++i) {
        run("unlock <room; north>");
        EXPECT_FALSE(locked("north"));
        run("lock <room; north>");
        EXPECT_TRUE(locked("north"));
        // Names the exit by where it leads; "yard" is reached by going south, so this must change
        // the same record as the direction would.
        run("lock <room; yard>");
        EXPECT_TRUE(locked("south"));
        run("unlock <room; yard>");
    }
    // Twenty statements touched two exits, so two records remain. North comes first because it was
    // changed first, and each keeps its last state: north locked, south open.
    EXPECT_EQ(engine->state.exits.size(), 2u);
    EXPECT_EQ(engine->state.exits[0].dest, "exit north locked <room;hall>");
    EXPECT_EQ(engine->state.exits[1].dest, "exit south <room;yard>");
    EXPECT_EQ(engine->find_exit("room", "south").destination, "yard");
}

TEST_F(Quest4Exits, MistakesAreReported)
{
    struct mistake {
        const char* line;
        const char* diagnostic;
    };
    // West has no exit, and east is a script, which has no lock to change. The destroy statement
    // accepts a direction only, so "yard" is refused there although lock accepts it.
    const mistake cases[] = {
        {"lock room; north", "Expected param after lock in lock room; north"},
        {"unlock <room>", "Expected 2 elements in param in unlock <room>"},
        {"unlock <room; west>", "No exit to unlock in unlock <room; west>"},
        {"lock <room; east>", "No exit to lock in lock <room; east>"},
        {"unlock <room; nowhere>", "No exit to unlock in unlock <room; nowhere>"},
        {"destroy exit <room>", "Expected a room and a direction in destroy exit <room>"},
        {"destroy exit <room; yard>",
         "Expected a room and a direction in destroy exit <room; yard>"},
        {"destroy <room>", "Unrecognized script destroy <room>"},
    };
    for (const mistake& c : cases)
        EXPECT_EQ(run(c.line), std::vector<std::string>{c.diagnostic}) << c.line;
    // A refused statement must not leave a record behind.
    EXPECT_TRUE(engine->state.exits.empty());
    // What is already so is no change at all.
    EXPECT_EQ(run("lock <room; north>"), std::vector<std::string>{});
    // North is locked by its room block already, so the accepted statement adds nothing.
    EXPECT_TRUE(engine->state.exits.empty());
}

TEST(Quest4ExitsOlder, LockStatementsAreUnknownBelow390)
{
    EngineFixture f;
    f.load_game(fixture_game("", rooms));
    for (const char* line : {"lock <room; south>", "unlock <room; north>",
                             "destroy exit <room; south>", "create exit west locked <room; hall>"}) {
        f.gi.clear();
        f.engine->run_script(line);
        // Exactly one diagnostic for each, so the statement is reported once and not again for its
        // parts.
        EXPECT_EQ(f.gi.diagnostics().size(), 1u) << line;
    }
    EXPECT_TRUE(f.engine->state.exits.empty());
    // In an older game the words "locked <hall>" after the direction are taken as a script, not as
    // a locked way to the hall.
    EXPECT_EQ(f.engine->find_exit("room", "north").is_script, true);
}

// "place locked <room[; message]>": listed, refused while locked, and opened and shut again by
// destination, with undo taking an unlock back.
TEST(Quest4PlaceLocks, LockedPlacesAreListedRefusedAndChangedByDestination)
{
    const std::string places = R"(
define room <room>
    place locked <attic; The hatch is shut.>
    place locked <loft>
    place <cellar>
    command <open hatch> unlock <room; attic>
    command <shut hatch> lock <room; attic>
end define
define room <attic>
end define
define room <loft>
end define
define room <cellar>
end define
)";
    EngineFixture f;
    f.start_game(fixture_game_at("410", "", places));
    // Locked places are listed like open ones, in the order of the block, with "or" before the
    // last.
    EXPECT_EQ(f.engine->get_svar("quest.doorways.places"), "|battic|xb, |bloft|xb or |bcellar|xb");
    struct Step {
        const char* typed;
        const char* answer;
    };
    // The steps share one game, so their order matters: undo follows "open hatch" and must shut it
    // again, and the final step leaves it open for the move below.
    const Step steps[] = {
        {"go to attic", "The hatch is shut.\n"},
        {"go to loft", "That way is locked.\n"},
        {"open hatch", ""},
        {"shut hatch", ""},
        {"go to attic", "The hatch is shut.\n"},
        {"open hatch", ""},
        {"undo", "Undone.\n"},
        {"go to attic", "The hatch is shut.\n"},
        {"open hatch", ""},
    };
    for (const Step& step : steps)
        EXPECT_EQ(play_turn(f, step.typed), step.answer) << step.typed;
    play_turn(f, "go to attic");
    EXPECT_EQ(f.engine->state.location, "attic");

    // Before Quest 4 the line is no place at all.
    EngineFixture old;
    old.start_game(fixture_game_at("350", "", places));
    // Only the plain place is left, and the two locked lines add no entry.
    EXPECT_EQ(old.engine->get_svar("quest.doorways.places"), "|bcellar|xb");
}
