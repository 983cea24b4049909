// describe-test.cpp: the room variables and the room description, default and game-supplied.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "support/engine-fixture.h"

namespace {

// Plays small games written as text and compares the quest variables and the printed description
// with exact strings. Four of the tests share the rooms below, whose objects differ in alias,
// prefix, suffix and visibility so that one expected list covers these forms; the others write
// their own blocks. A description is reached in three ways: by starting the game, by calling
// describe_room after the variables are computed, or by goto_room. The table-driven tests that
// alter the game build a new fixture for each row, so no change carries over to the next.
const char* const rooms_blocks =
    "define room <room>\n"
    "alias <Red Room>\n"
    "prefix <the>\n"
    "properties <suffix=(lit)>\n"
    "indescription <You stand in>\n"
    "look <Dust everywhere.>\n"
    "north <hall>\n"
    "east <hall>\n"
    "down <cellar>\n"
    "out <yard>\n"
    "define object <lamp>\n"
    "end define\n"
    "define object <box>\n"
    "alias <wooden box>\n"
    "prefix <a>\n"
    "end define\n"
    "define object <key>\n"
    "hidden\n"
    "end define\n"
    "define object <ghost>\n"
    "invisible\n"
    "end define\n"
    "define object <rope>\n"
    "suffix <(coiled)>\n"
    "end define\n"
    "end define\n\n"
    "define room <yard>\n"
    "alias <Back Yard>\n"
    "end define\n\n"
    "define room <hall>\n"
    "south <room>\n"
    "define object <coin>\n"
    "end define\n"
    "end define\n\n"
    "define room <cellar>\n"
    "up <room>\n"
    "east <hall>\n"
    "define object <cup>\n"
    "end define\n"
    "define object <jug>\n"
    "end define\n"
    "end define\n\n"
    "define room <empty>\n"
    "end define\n";

struct Describe : EngineFixture, ::testing::Test {
    std::string var(const std::string& name) { return engine->get_svar(name); }

    // Places the player by assigning the location, so no move takes place, and then computes the
    // variables by hand. Tests use it to look at a room without going through goto_room and its
    // entry script.
    void compute_vars_in(const std::string& room)
    {
        engine->state.location = room;
        engine->set_room_vars();
        engine->set_object_vars();
        engine->set_doorway_vars();
        engine->set_lookdesc_var();
    }
};

}  // namespace

TEST_F(Describe, DefaultDescriptionOfAFurnishedRoom)
{
    start_game(fixture_game("", rooms_blocks), true);

    EXPECT_EQ(var("quest.currentroom"), "room");
    // The colour markers enclose only the alias; the prefix and the suffix stay outside them. The
    // suffix is given here through a properties line, while rope has a suffix line of its own, and
    // both must show alike.
    EXPECT_EQ(var("quest.formatroom"), "the |crRed Room|cb (lit)");
    // The key is hidden and the ghost invisible, so neither is listed. The box appears under its
    // alias with its prefix, and the last two names are joined by "and" without a comma.
    EXPECT_EQ(var("quest.objects"), "lamp, a wooden box and rope (coiled)");
    EXPECT_EQ(var("quest.formatobjects"), "|blamp|xb, a |bwooden box|xb and |brope|xb (coiled)");
    // The out exit is not among the directions; it has variables of its own, which show the yard's
    // alias rather than its name.
    EXPECT_EQ(var("quest.doorways.dirs"), "|bnorth|xb, |beast|xb or |bdown|xb");
    EXPECT_EQ(var("quest.doorways.out"), "Back Yard");
    EXPECT_EQ(var("quest.doorways.out.display"), "Back Yard");
    EXPECT_EQ(var("quest.doorways.places"), "");
    EXPECT_EQ(var("quest.lookdesc"), "Dust everywhere.");
    // The room's indescription replaces the default "You are in", the markers are gone from the
    // printed text, and the look text comes last.
    EXPECT_EQ(gi.printed(),
              "You stand in the Red Room (lit)\n"
              "There is lamp, a wooden box and rope (coiled) here.\n"
              "You can go out to Back Yard.\n"
              "You can go north, east or down.\n"
              "Dust everywhere.\n");
}

TEST_F(Describe, ListsOfOneTwoAndNone)
{
    struct Case {
        const char* room;
        const char* objects;
        const char* dirs;
        const char* printed;
    };
    // The cellar defines up before east, yet "east or up" is expected: directions follow a fixed
    // order, not that of the game text. A room with no objects or exits leaves those lines out
    // altogether instead of printing them with nothing in them.
    const Case cases[] = {
        {"hall", "coin", "|bsouth|xb",
         "You are in hall\nThere is coin here.\nYou can go south.\n"},
        {"cellar", "cup and jug", "|beast|xb or |bup|xb",
         "You are in cellar\nThere is cup and jug here.\nYou can go east or up.\n"},
        {"empty", "", "", "You are in empty\n"},
    };
    load_game(fixture_game("", rooms_blocks));
    for (const Case& c : cases) {
        compute_vars_in(c.room);
        // One loaded game serves all three rows, so the text of the previous row must be dropped
        // before the next description.
        gi.clear();
        engine->describe_room();
        EXPECT_EQ(var("quest.objects"), c.objects) << c.room;
        EXPECT_EQ(var("quest.formatroom"), std::string("|cr") + c.room + "|cb") << c.room;
        EXPECT_EQ(var("quest.doorways.dirs"), c.dirs) << c.room;
        EXPECT_EQ(var("quest.doorways.out"), "") << c.room;
        EXPECT_EQ(gi.printed(), c.printed) << c.room;
    }
}

TEST_F(Describe, ObjectVariablesFollowVisibility)
{
    load_game(fixture_game("", rooms_blocks));
    compute_vars_in("room");
    // The variables are not computed again by hand: setting the property must itself bring the
    // list up to date. The key then appears between box and rope, its place in the room's
    // definition, not at the end.
    engine->set_obj_property("key", "not hidden");
    EXPECT_EQ(var("quest.objects"), "lamp, a wooden box, key and rope (coiled)");
    engine->set_obj_property("lamp", "hidden");
    EXPECT_EQ(var("quest.objects"), "a wooden box, key and rope (coiled)");
}

TEST_F(Describe, GameSuppliedDescriptionsComeFirst)
{
    struct Case {
        const char* name;
        const char* game_lines;
        const char* room_lines;
        const char* printed;
    };
    // The file gives the game block no properties of its own: a game's description
    // comes from what its scripts record.
    const Case cases[] = {
        {"room property", "startscript action <game; description> msg <Game script.>",
         "description <A bare |broom|xb.>\n", "A bare room.\n"},
        {"room action", "startscript property <game; description=Game text.>",
         "description <Room text.>\ndescription msg <Room script.>\n", "Room script.\n"},
        {"game action",
         "startscript action <game; description> msg <Game script in #quest.currentroom#.>",
         "", "Game script in room.\n"},
        {"game property", "startscript property <game; description=Game text.>", "",
         "Game text.\n"},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        // The exit and the lamp are there so that a default description would print further lines;
        // the exact match proves that the supplied text replaces it whole.
        f.start_game(fixture_game(c.game_lines, std::string("define room <room>\n") +
                                                    c.room_lines +
                                                    "north <hall>\ndefine object <lamp>\n"
                                                    "end define\nend define\n"),
                     true);
        EXPECT_EQ(f.gi.printed(), c.printed) << c.name;
    }
}

TEST_F(Describe, NoStartRoomGivesTheEmptyRedName)
{
    // Nowhere is where everything without a parent is, the game's own record included.
    start_game("define game <Nowhere>\nasl-version <350>\nend define\n", true);
    EXPECT_EQ(engine->state.location, "");
    // With no room there is no name, so the two colour markers stand side by side.
    EXPECT_EQ(var("quest.formatroom"), "|cr|cb");
    EXPECT_EQ(gi.printed(), "You are in \nThere is game here.\n");
}

TEST_F(Describe, RoomScriptChangesWhatIsDescribed)
{
    const std::string blocks =
        "define room <room>\n"
        "script msg <Never at start.>\n"
        "north <hall>\n"
        "end define\n\n"
        "define room <hall>\n"
        "script {\n"
        "msg <You enter #quest.currentroom#.>\n"
        "hide <lamp>\n"
        "move <cup; hall>\n"
        "}\n"
        "define object <lamp>\n"
        "end define\n"
        "end define\n\n"
        "define room <kitchen>\n"
        "define object <cup>\n"
        "end define\n"
        "end define\n";
    start_game(fixture_game("", blocks), true);
    // The start room is described without its entry script.
    EXPECT_EQ(gi.printed(), "You are in room\nYou can go north.\n");

    gi.clear();
    // The expected text fixes the order of a move: the current room is set first, then the entry
    // script runs, and only then is the room described. So the lamp, hidden by the script, is
    // missing, and the cup it fetched from the kitchen is listed.
    engine->goto_room("hall");
    EXPECT_EQ(gi.printed(), "You enter hall.\nYou are in hall\nThere is cup here.\n");
}

// A move tells the lists again from what the objects say now, and the lists worked out last
// are kept only while nothing they were told from has changed: the changes below, each made
// before a move elsewhere, must show.
TEST_F(Describe, ObjectListsFollowChangesMadeBetweenMoves)
{
    struct Case {
        const char* name;
        bool quest_rules;
        const char* script;
        const char* objects;
    };
    // Most rows end by moving something that is not in the room, so the list must be told again
    // although that last move does not touch the room. An object that is moved in goes to the end,
    // as the coin does after rope. The LAMP rows differ only in the rules: under Quest's the name
    // matches lamp and the alias shows, under Keth's it does not and the list stays as it was.
    const Case cases[] = {
        {"alias of an object in the room", false,
         "property <lamp; alias=oil lamp>\nmove <cup; hall>",
         "oil lamp, a wooden box and rope (coiled)"},
        {"other case of the name, Quest's rules", true,
         "property <LAMP; alias=oil lamp>\nmove <cup; hall>",
         "oil lamp, a wooden box and rope (coiled)"},
        {"other case of the name, Keth's rules", false,
         "property <LAMP; alias=oil lamp>\nmove <cup; hall>",
         "lamp, a wooden box and rope (coiled)"},
        {"alias of an object elsewhere, then moved in", false,
         "property <coin; alias=gold coin>\nmove <cup; hall>\nmove <coin; room>",
         "lamp, a wooden box, rope (coiled) and gold coin"},
        {"moved elsewhere, then out of the room", false,
         "move <cup; hall>\nmove <box; hall>", "lamp and rope (coiled)"},
        {"moved in from elsewhere", false, "move <cup; room>",
         "lamp, a wooden box, rope (coiled) and cup"},
        {"an action of an object in the room", false,
         "action <rope; take> msg <No.>\nproperty <rope; suffix=(cut)>\nmove <cup; hall>",
         "lamp, a wooden box and rope (cut)"},
        {"a clone made elsewhere and moved in", false,
         "clone <lamp; lamp2; hall>\nmove <cup; hall>\nmove <lamp2; room>",
         "lamp, a wooden box, rope (coiled) and lamp"},
    };
    for (const Case& c : cases) {
        EngineFixture f;
        // Set before the start, so that the game is loaded and played under the row's rules.
        f.quest_rules = c.quest_rules;
        f.start_game(fixture_game("", rooms_blocks));
        // Told once, so that there are lists to keep.
        f.engine->run_script("move <jug; hall>");
        // The jug goes from the cellar to the hall, so the room's list must still be the plain
        // one. A failure here ends the whole test, since the rows would then start from a wrong
        // list.
        ASSERT_EQ(f.engine->get_svar("quest.objects"), "lamp, a wooden box and rope (coiled)")
            << c.name;
        // Each line of the row runs as a script of its own, so a change and the move that follows
        // it come in separate calls.
        std::istringstream lines(c.script);
        for (std::string line; std::getline(lines, line);)
            f.engine->run_script(line);
        EXPECT_EQ(f.engine->get_svar("quest.objects"), c.objects) << c.name;
    }
}
