// verbs-info-test.cpp: looking, examining, the inventory, help, about and quit.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command-helpers.h"
#include "support/engine-fixture.h"

namespace {

// Runs look, examine, inventory, help, about and quit through interpret and compares the text each
// prints. load_in_room puts the player in the room without starting the game, so no intro or room
// description mixes with the answers. interpret clears the recorded calls before each command,
// which lets the rows of a table share one game. The objects here differ in which look or examine
// text they define, so that each fallback is reached.
const char* const lookables = R"(
define room <room>
    define object <lamp>
        look msg <The lamp by action.>
        examine <Examined lamp.>
    end define
    define object <book>
        look <A dusty book.>
    end define
    define object <rock>
    end define
    define object <at>
        alias <atlas>
    end define
    define object <coin>
        hidden
    end define
    define object <ring>
        alias <|bgold ring|xb>
    end define
end define
)";

class LookVerbs : public ::testing::Test {
protected:
    EngineFixture f;
    void SetUp() override { load_in_room(f, fixture_game("", lookables)); }
};

struct look_case {
    const char* name;
    const char* command;
    // True runs the command as the exec script command would, which changes how names and built-in
    // words are matched.
    bool from_exec;
    const char* printed;
};

TEST_F(LookVerbs, Table)
{
    // The two "look at" rows differ in from_exec alone. The object named at has the alias atlas,
    // so a player typing "at" finds nothing, while exec may use the internal name and gets the
    // default text.
    const look_case cases[] = {
        {"look action", "look at lamp", false, "The lamp by action.\n"},
        {"look property", "look book", false, "A dusty book.\n"},
        {"default look", "look at rock", false, "Nothing out of the ordinary.\n"},
        {"examine property first", "examine lamp", false, "Examined lamp.\n"},
        {"examine falls back on look", "x book", false, "A dusty book.\n"},
        {"default examine", "x rock", false, "Nothing out of the ordinary.\n"},
        {"look at alone names 'at'", "look at", false, "You don't see any at.\n"},
        {"exec may use the internal name 'at'", "look at", true,
         "Nothing out of the ordinary.\n"},
        {"look at with a blank names nothing", "look at ", false, "You don't see any .\n"},
        {"built-in words fold case through exec", "LOOK AT book", true, "A dusty book.\n"},
    };
    for (const look_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(interpret(f, row.command, row.from_exec), row.printed);
    }
}

TEST_F(LookVerbs, ExamineAloneIsNotACommand)
{
    // Starts as true so that the false checked below must come from interpret_command.
    bool handled = true;
    interpret(f, "examine", false, false, &handled);
    EXPECT_FALSE(handled);
}

TEST_F(LookVerbs, InventoryListsVisibleThingsAsWritten)
{
    EXPECT_EQ(interpret(f, "inventory"), "You are carrying nothing.\n");
    // coin is hidden, so it is carried but left out, and the list still reads as empty.
    carry(f, "coin");
    EXPECT_EQ(interpret(f, "i"), "You are carrying nothing.\n");
    carry(f, "book");
    carry(f, "ring");
    // The ring appears under its alias with the | codes untouched; the inventory does not strip or
    // interpret them.
    EXPECT_EQ(interpret(f, "inventory"), "You are carrying:\nbook\n|bgold ring|xb\n");
}

TEST(InfoVerbs, HelpIsOneFormattedText)
{
    EngineFixture f;
    load_in_room(f, fixture_game("", "define room <room>\nend define\n"));
    std::string help = interpret(f, "help");
    // Finding the title at position 0 means that nothing is printed before it.
    EXPECT_EQ(help.find("Quest Quick Help"), 0u);
    EXPECT_NE(help.find("type GO NORTH, SOUTH, E, etc."), std::string::npos);
    EXPECT_NE(help.find("Type ABOUT to get information on the current game.\n"),
              std::string::npos);
    // No | may be left, which shows that the help text went through formatting instead of being
    // printed raw.
    EXPECT_EQ(help.find('|'), std::string::npos);
}

TEST(InfoVerbs, AboutGroupsTheGameLines)
{
    EngineFixture f;
    load_in_room(f, fixture_game("game author <Ann>\n"
                             "game version <1.0>\n"
                             "game info <Made for tests.>\n"
                             "game copyright <2026>\n"
                             "game version <1.1>\n"
                             "game author",
                             "define room <room>\nend define\n"));
    EXPECT_EQ(interpret(f, "about"),
              "Game name: Fixture\nVersion 1.0\nVersion 1.1\nAuthor: Ann\nCopyright: 2026\n"
              "Made for tests.\n");
}

TEST(InfoVerbs, QuitCallsTheHook)
{
    EngineFixture f;
    load_in_room(f, fixture_game("", "define room <room>\nend define\n"));
    int calls = 0;
    // quit prints nothing itself. It counts as handled and calls the hook exactly once, leaving
    // the hook to decide what quitting means.
    f.engine->quit_hook = [&calls] { ++calls; };
    bool handled = false;
    EXPECT_EQ(interpret(f, "quit", false, false, &handled), "");
    EXPECT_TRUE(handled);
    EXPECT_EQ(calls, 1);
}

}  // namespace
