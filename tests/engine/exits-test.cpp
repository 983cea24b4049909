// exits-test.cpp: where an exit leads, which source wins, and the movement commands.
#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "commands/directions.h"
#include "support/engine-fixture.h"

namespace {

// Every direction of "room" leads to the room named after it.
const char* const compass_blocks =
    "define room <room>\n"
    "north <to north>\n"
    "south <to south>\n"
    "east <to east>\n"
    "west <to west>\n"
    "northeast <to northeast>\n"
    "northwest <to northwest>\n"
    "southeast <to southeast>\n"
    "southwest <to southwest>\n"
    "up <to up>\n"
    "down <to down>\n"
    "out <to out>\n"
    "end define\n";

// In "room" the sources overlap on purpose: north has both a plain destination and a script, south
// and east have a plain destination, west comes from the type "walled", and up has nothing.
// "garden" has no room block of its own, which these lookups accept because they give back the
// name alone.
const char* const sources_blocks =
    "define type <walled>\n"
    "west = msg <A wall.>\n"
    "end define\n\n"
    "define room <room>\n"
    "type <walled>\n"
    "north <hall>\n"
    "north msg <The north door is locked.>\n"
    "south <yard>\n"
    "east <garden>\n"
    "end define\n\n"
    "define room <hall>\n"
    "end define\n\n"
    "define room <yard>\n"
    "end define\n";

struct Exits : EngineFixture, ::testing::Test {
    struct Lookup {
        std::string result;
        bool is_script;
    };

    // The flag starts as true, so a lookup that returns a plain destination or nothing without
    // writing it fails the cases that expect false. The text and the flag have to be read
    // together: an empty result with false means no exit.
    Lookup lookup(const std::string& room, const std::string& direction)
    {
        Lookup found{"", true};
        found.result = engine->exit_destination(room, direction, &found.is_script);
        return found;
    }

    // Goes through the script statement rather than adding to state.exits, so the exit record has
    // the form that the statement itself writes.
    void create(const std::string& line) { engine->run_script(line); }
};

}  // namespace

TEST_F(Exits, SourcesAndTheirPrecedence)
{
    load_game(fixture_game("", sources_blocks));
    struct Case {
        const char* name;
        const char* direction;
        const char* result;
        bool is_script;
    };
    // These lookups run before any exit is created, so they show the order within the game file:
    // for north the script beats "hall", and west is found although only the room's type has it.
    const Case before[] = {
        {"action beats property", "north", "msg <The north door is locked.>", true},
        {"property", "south", "yard", false},
        {"action through the room's type", "west", "msg <A wall.>", true},
        {"nothing", "up", "", false},
    };
    for (const Case& c : before) {
        Lookup found = lookup("room", c.direction);
        EXPECT_EQ(found.result, c.result) << c.name;
        EXPECT_EQ(found.is_script, c.is_script) << c.name;
    }

    // The order of these statements matters. South is created twice and the second must win,
    // giving "roof" and not "attic". East is created with an empty destination, which must hide
    // "garden" rather than fall back to it. The exit from "hall" is there to prove that lookups
    // from "room" skip records of other rooms.
    create("create exit north <room; cellar>");
    create("create exit south <room; attic>");
    create("create exit south <room; roof>");
    create("create exit east <room; >");
    create("create exit up <hall; sky>");
    const Case after[] = {
        {"created beats action", "north", "cellar", false},
        {"the later of two created", "south", "roof", false},
        {"created and empty blocks the file's", "east", "", false},
        {"another room's created exit", "up", "", false},
    };
    for (const Case& c : after) {
        Lookup found = lookup("room", c.direction);
        EXPECT_EQ(found.result, c.result) << c.name;
        EXPECT_EQ(found.is_script, c.is_script) << c.name;
    }
    // The flag argument may be left out when the caller wants just the destination. This also
    // shows that the exit missing from "room" above was really recorded, under "hall".
    EXPECT_EQ(engine->exit_destination("hall", "up"), "sky");
}

TEST_F(Exits, RunTimeChangesToTheRoomDoNotMoveExits)
{
    load_game(fixture_game("", sources_blocks));
    // The three changes try to replace an existing destination, add a new one and put a script
    // over a plain one. Exits are answered from the room as the file defines it, so south stays
    // "yard", up stays empty and east stays "garden".
    engine->set_obj_property("room", "south=elsewhere");
    engine->set_obj_property("room", "up=sky");
    engine->set_obj_action("room", "<east> msg <Changed.>");
    EXPECT_EQ(engine->exit_destination("room", "south"), "yard");
    EXPECT_EQ(engine->exit_destination("room", "up"), "");
    EXPECT_EQ(engine->exit_destination("room", "east"), "garden");
}

TEST_F(Exits, CreatedExitsWithAngleBracketsInTheirNames)
{
    // Names taken from variables (and so from typed text) may hold a '>'.
    load_game(fixture_game("", sources_blocks));
    // The '>' sits once in a destination and once in a source room. A record whose parameter ended
    // at the first '>' would give "b" instead of "b>c", and would file the second exit under "ro".
    engine->set_svar("dest", "b>c");
    engine->set_svar("src", "ro>om");
    create("create exit north <room; #dest#>");
    create("create exit north <#src#; yard>");
    EXPECT_EQ(engine->exit_destination("room", "north"), "b>c");
    EXPECT_EQ(engine->exit_destination("ro>om", "north"), "yard");
}

TEST_F(Exits, AllFortyTwoMovementForms)
{
    load_game(fixture_game("", compass_blocks));
    for (std::size_t ix = 0; ix < direction_names.size(); ++ix) {
        const std::string name(direction_names[ix]);
        const std::string abbreviation(direction_abbreviations[ix]);
        for (const std::string& form : {name, "go " + name, abbreviation, "go " + abbreviation}) {
            // A successful move leaves the player in a room such as "to north", which has no
            // exits, so each form has to start again from "room" or the next one would be refused.
            engine->state.location = "room";
            EXPECT_TRUE(engine->try_movement(form)) << form;
            EXPECT_EQ(engine->state.location, "to " + name) << form;
        }
    }
}

TEST_F(Exits, TextsThatAreNotMovement)
{
    load_game(fixture_game("", compass_blocks));
    engine->state.location = "room";
    // Matching is exact: case, doubled blanks and blanks at either end all count, and nothing may
    // follow the direction. "go to" without a place name is not a movement either.
    for (const char* text : {"go  north", "go", "North", "go to", "n ", " n", "northward",
                             "go north now", ""}) {
        EXPECT_FALSE(engine->try_movement(text)) << "'" << text << "'";
        EXPECT_EQ(engine->state.location, "room") << text;
    }
    // False means the text is left for others to handle, so not even a refusal may have been
    // printed by now.
    EXPECT_TRUE(gi.calls.empty());
}

TEST_F(Exits, MovingThroughEachKindOfExit)
{
    load_game(fixture_game("", sources_blocks));
    engine->state.location = "room";

    // True says the text was a movement command and has been dealt with, not that the player
    // moved. Here there is no exit and the refusal is the whole effect.
    EXPECT_TRUE(engine->try_movement("up"));
    EXPECT_EQ(gi.printed(), "You can't go that way.\n");

    gi.clear();
    // A scripted exit runs its script in place of the move, so the location changes only if the
    // script does that itself.
    EXPECT_TRUE(engine->try_movement("go n"));
    EXPECT_EQ(gi.printed(), "The north door is locked.\n");
    EXPECT_EQ(engine->state.location, "room");

    // An exit created with an empty destination is refused with the same words as a direction that
    // never had one, although the file leads east to "garden".
    create("create exit east <room; >");
    gi.clear();
    EXPECT_TRUE(engine->try_movement("east"));
    EXPECT_EQ(gi.printed(), "You can't go that way.\n");

    gi.clear();
    EXPECT_TRUE(engine->try_movement("s"));
    EXPECT_EQ(engine->state.location, "yard");
    EXPECT_EQ(gi.printed(), "You are in yard\n");

    // The destination is not checked: the player ends up in a room nobody defined.
    create("create exit down <yard; limbo>");
    EXPECT_TRUE(engine->try_movement("d"));
    EXPECT_EQ(engine->state.location, "limbo");
}

TEST_F(Exits, ScriptedExitsCountInTheDescription)
{
    load_game(fixture_game("", sources_blocks));
    engine->state.location = "room";
    engine->set_doorway_vars();
    // North is listed once despite having two sources, and west appears although it is a script
    // from the type. The last name is joined with "or", and |b and |xb around each name are the
    // codes for bold.
    EXPECT_EQ(engine->get_svar("quest.doorways.dirs"),
              "|bnorth|xb, |bsouth|xb, |beast|xb or |bwest|xb");
}

TEST_F(Exits, BrokenRecordsAreInternalErrors)
{
    // Only records made by hand can break these: the create statement never does.
    struct Case {
        const char* dest;
        const char* assertion;
    };
    // Each record breaks one rule, in the order they are checked: a bracketed parameter must
    // follow the direction, it must split into at least two parts, and the first part must be the
    // room the record is filed under. The backslashes are needed because a death test matches its
    // text as a regular expression.
    const Case cases[] = {
        {"exit north room; yard", "failed assertion `is_param \\(tok\\)'"},
        {"exit north <room>", "failed assertion `p.size\\(\\) >= 2'"},
        {"exit north <hall; yard>", "failed assertion `p\\[0\\] == room'"},
    };
    // In this style the child process runs the test binary afresh instead of carrying on from a
    // fork, which is the sounder choice when other threads may exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    for (const Case& c : cases) {
        // The lookup dies in a child process, so the parent still holds the broken record
        // afterwards. Loading the game again before each case keeps the cases apart.
        load_game(fixture_game("", sources_blocks));
        engine->state.exits.emplace_back("room", c.dest);
        EXPECT_DEATH(engine->exit_destination("room", "north"), c.assertion) << c.dest;
    }
}

namespace {

// The place lines cover a plain name, a name with a prefix before the semicolon, a name with a
// script, an empty name, and a line with a word before its parameter. Only the first three count
// as places.
const char* const place_blocks =
    "define room <room>\n"
    "place <hall>\n"
    "place <the; cellar>\n"
    "place <garden> msg <The gate is shut.>\n"
    "place <>\n"
    "place locked <attic>\n"
    "end define\n"
    "define room <hall>\nalias <Great Hall>\nend define\n"
    "define room <cellar>\nend define\n"
    "define room <garden>\nend define\n"
    "define room <attic>\nend define\n";

TEST_F(Exits, PlacesAreListedAndReachedWithGoTo)
{
    load_game(fixture_game("", place_blocks));
    engine->state.location = "room";
    engine->set_doorway_vars();
    // A room's alias replaces its name in the list, and a prefix stays outside the bold codes. The
    // empty place and the "locked" one leave no trace, not even a stray comma.
    EXPECT_EQ(engine->get_svar("quest.doorways.places"),
              "|bGreat Hall|xb, the |bcellar|xb or |bgarden|xb");

    // A room with an alias is reached by either name, and a prefix may be typed or left out. "go
    // to the hall" is refused since "hall" was given no prefix, and "go to north" since a
    // direction is not a place. A null text means that the output is not compared, as for moves
    // that print a room description.
    const struct {
        const char* command;
        const char* location;
        const char* printed;
    } cases[] = {
        {"go to hall", "hall", nullptr},
        {"go to great hall", "hall", nullptr},
        {"go to the cellar", "cellar", nullptr},
        {"go to cellar", "cellar", nullptr},
        {"go to garden", "room", "The gate is shut.\n"},
        {"go to attic", "room", "You can't go there.\n"},
        {"go to north", "room", "You can't go there.\n"},
        {"go to the hall", "room", "You can't go there.\n"},
    };
    for (const auto& c : cases) {
        engine->state.location = "room";
        gi.clear();
        EXPECT_TRUE(engine->try_movement(c.command)) << c.command;
        EXPECT_EQ(engine->state.location, c.location) << c.command;
        if (c.printed) {
            EXPECT_EQ(gi.printed(), c.printed) << c.command;
        }
    }
}

}  // namespace
