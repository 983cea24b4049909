// objects-test.cpp: run-time properties, actions and locations over what the file says.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

// Checks how records added at run time combine with what the game file says about an object's
// properties, actions, displayed name and parent. A fresh load precedes each test, which then adds
// records or moves objects and reads the result back through the engine's getters. The newest
// record about a name decides, and the file and its types answer only when no record does. Moves
// and visibility changes also refresh the sidebars and quest.objects, so those tests count the
// refreshes and compare the list.
const char* const objects_game_blocks =
    "define type <box>\n"
    "size = 9\n"
    "open\n"
    "end define\n\n"
    "define room <room>\n"
    "define object <lamp>\n"
    "properties <weight=1; alias=brass lamp>\n"
    "action <take> msg <Taken.>\n"
    "action <rub> msg <Nothing happens.>\n"
    "end define\n"
    "define object <crate>\n"
    "type <box>\n"
    "end define\n"
    "end define\n\n"
    "define room <hall>\n"
    "define object <coin>\n"
    "end define\n"
    "end define\n";

struct Objects : EngineFixture, ::testing::Test {
    // Loads the game without starting it, so no room has been entered. Tests that depend on the
    // current room set state.location themselves.
    void SetUp() override { load_game(fixture_game("", objects_game_blocks)); }

    // The starting text "unset" shows whether the lookup wrote its result. A failed lookup must
    // return false and also store "!", so leftover "unset" would fail the comparison.
    std::string property(const std::string& obj, const std::string& prop, bool expect_found)
    {
        std::string value = "unset";
        EXPECT_EQ(engine->get_obj_property(obj, prop, value), expect_found) << obj << ":" << prop;
        return value;
    }

    std::string action(const std::string& obj, const std::string& name, bool expect_found)
    {
        std::string script = "unset";
        EXPECT_EQ(engine->get_obj_action(obj, name, script), expect_found) << obj << ":" << name;
        return script;
    }

    // Counts all updates recorded so far. Nothing resets the count within a test, so expected
    // numbers are running totals.
    unsigned sidebar_updates() const { return gi.texts_of("update_sidebars").size(); }
};

}  // namespace

TEST_F(Objects, FileValuesAndTypesWhenTheStateIsSilent)
{
    EXPECT_EQ(property("lamp", "weight", true), "1");
    EXPECT_EQ(property("crate", "size", true), "9");
    // A bare name in a type is a property that is present with an empty value, which differs from
    // the "!" of a missing one.
    EXPECT_EQ(property("crate", "open", true), "");
    EXPECT_EQ(property("lamp", "colour", false), "!");
    // An unknown object gives the same result as an unknown property.
    EXPECT_EQ(property("nowhere", "weight", false), "!");
    EXPECT_EQ(action("lamp", "take", true), "msg <Taken.>");
    EXPECT_EQ(action("lamp", "drop", false), "!");
}

TEST_F(Objects, NewestPropertyRecordWins)
{
    engine->set_obj_property("lamp", "weight=3");
    engine->set_obj_property("lamp", "weight=5");
    EXPECT_EQ(property("lamp", "weight", true), "5");

    // A "not" record unsets it whatever the file and the older records say.
    engine->set_obj_property("lamp", "not weight");
    EXPECT_EQ(property("lamp", "weight", false), "!");
    EXPECT_FALSE(engine->has_obj_property("lamp", "weight"));

    // A bare name after a "not" record sets the property again, with an empty value; the file's 1
    // does not come back.
    engine->set_obj_property("lamp", "weight");
    EXPECT_EQ(property("lamp", "weight", true), "");
}

TEST_F(Objects, HiddenThenNotHidden)
{
    engine->set_obj_property("coin", "hidden");
    EXPECT_TRUE(engine->has_obj_property("coin", "hidden"));
    engine->set_obj_property("coin", "not hidden");
    EXPECT_FALSE(engine->has_obj_property("coin", "hidden"));
    EXPECT_EQ(property("coin", "hidden", false), "!");
}

TEST_F(Objects, RecordsAreReadExactly)
{
    struct Case {
        const char* name;
        const char* record;  // the property text recorded for lamp
        const char* prop;
        bool found;
        const char* value;
    };
    // Rows expecting "1" hold records that do not match, so the file's weight=1 answers. The text
    // is split at the first "=", so "sum=a=b" gives the name "sum" and the value "a=b".
    const Case cases[] = {
        // Blanks around "=" are part of the name: the record says nothing about "weight".
        {"blank before =", "weight =7", "weight", true, "1"},
        {"blank kept after =", "size= 4", "size", true, " 4"},
        {"value holds a second =", "sum=a=b", "sum", true, "a=b"},
        {"empty value", "note=", "note", true, ""},
        {"case matters", "Weight=8", "weight", true, "1"},
        {"longer name does not match", "weightless", "weight", true, "1"},
        {"not of another property", "not weightless", "weight", true, "1"},
    };
    for (const Case& c : cases) {
        // Records pile up in the state, so the game is loaded again to keep one row's record from
        // affecting the next.
        load_game(fixture_game("", objects_game_blocks));
        engine->set_obj_property("lamp", c.record);
        std::string value;
        EXPECT_EQ(engine->get_obj_property("lamp", c.prop, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST_F(Objects, RecordsOfOtherObjectsAreIgnored)
{
    engine->set_obj_property("crate", "weight=9");
    // A "not" record for game must not unset the property on lamp.
    engine->set_obj_property("game", "not weight");
    EXPECT_EQ(property("lamp", "weight", true), "1");
    EXPECT_EQ(property("crate", "weight", true), "9");
}

TEST_F(Objects, ActionRecordsOverrideTheFile)
{
    engine->set_obj_action("lamp", "<take> msg <Mine now.>");
    // Blanks around the script are dropped, so the lookup returns it starting at "msg" and ending
    // at the closing bracket.
    engine->set_obj_action("lamp", "<take>   msg <Mine at last.>   ");
    engine->set_obj_action("crate", "<rub> msg <Creak.>");
    EXPECT_EQ(action("lamp", "take", true), "msg <Mine at last.>");
    // The new take records leave lamp's other action from the file in place.
    EXPECT_EQ(action("lamp", "rub", true), "msg <Nothing happens.>");
    EXPECT_EQ(action("crate", "rub", true), "msg <Creak.>");
    EXPECT_TRUE(engine->has_obj_action("lamp", "take"));

    // There is no way to remove an action: a property record never touches it.
    engine->set_obj_property("lamp", "not take");
    EXPECT_TRUE(engine->has_obj_action("lamp", "take"));
    // The record is stored with "properties" in front of its text, which tells it apart from an
    // action record.
    EXPECT_EQ(engine->state.props.back().data, "properties not take");
}

TEST_F(Objects, ActionLookupTraces)
{
    // Recorded before the capture starts, because the full trace text is compared and must hold
    // only the lookup.
    engine->set_obj_action("lamp", "<take> msg <Mine.>");
    TraceCapture traces;
    std::string script;
    engine->get_obj_action("lamp", "take", script);
    EXPECT_EQ(traces.text(), "get_obj_action (lamp, take)\n  g_o_a: returning true, \"msg <Mine.>\".\n");
}

TEST_F(Objects, DisplayedNameIsTheAlias)
{
    EXPECT_EQ(engine->displayed_name("lamp"), "brass lamp");
    EXPECT_EQ(engine->displayed_name("coin"), "coin");
    engine->set_obj_property("coin", "alias=gold coin");
    EXPECT_EQ(engine->displayed_name("coin"), "gold coin");
    // Unsetting the alias also hides the one in the file, so the name falls back to "lamp" and not
    // to "brass lamp".
    engine->set_obj_property("lamp", "not alias");
    EXPECT_EQ(engine->displayed_name("lamp"), "lamp");
}

TEST_F(Objects, ParentsStartAtTheEnclosingRoom)
{
    EXPECT_EQ(engine->get_obj_parent("lamp"), "room");
    EXPECT_EQ(engine->get_obj_parent("coin"), "hall");
    EXPECT_EQ(engine->get_obj_parent("hall"), "");
    // Checked before the ghost lookup: hall exists and merely has no parent, so its empty result
    // must not be reported.
    EXPECT_TRUE(gi.diagnostics().empty());
    EXPECT_EQ(engine->get_obj_parent("ghost"), "");
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Tried to find parent of nonexistent object ghost"});
}

TEST_F(Objects, MoveChangesTheParentAndTheRoomList)
{
    // quest.objects describes the current room, so the location has to be set before the moves
    // rebuild it.
    engine->state.location = "room";
    engine->move("coin", "room");
    EXPECT_EQ(engine->get_obj_parent("coin"), "room");
    EXPECT_EQ(sidebar_updates(), 1u);
    // The arriving coin comes last, after lamp and crate. Aliases are used, with commas between
    // names and "and" before the final one.
    EXPECT_EQ(engine->get_svar("quest.objects"), "brass lamp, crate and coin");

    engine->move("lamp", "inventory");
    // An object can be the parent of another. The crate then leaves the room's list although coin
    // is still there, because only direct children of the room are listed.
    engine->move("crate", "coin");
    EXPECT_EQ(engine->get_obj_parent("lamp"), "inventory");
    EXPECT_EQ(engine->get_obj_parent("crate"), "coin");
    EXPECT_EQ(sidebar_updates(), 3u);
    EXPECT_EQ(engine->get_svar("quest.objects"), "coin");
}

TEST_F(Objects, MovingANonObjectChangesNothing)
{
    const auto before = engine->state.objs;
    engine->move("ghost", "room");
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Tried to move nonexistent object ghost"});
    EXPECT_EQ(sidebar_updates(), 0u);
    // The loop below indexes the current list by the old size, so a shorter list must stop the
    // test here.
    ASSERT_EQ(engine->state.objs.size(), before.size());
    for (unsigned i = 0; i < before.size(); ++i)
        EXPECT_EQ(engine->state.objs[i].parent, before[i].parent) << before[i].name;
}

// Only the four visibility texts refresh the panes and the room's object list, wherever
// the object is.
TEST_F(Objects, VisibilityChangesRefreshTheRoomList)
{
    engine->state.location = "room";
    // Coin is in hall, not the current room, and the panes are refreshed all the same.
    engine->set_obj_property("coin", "hidden");
    EXPECT_EQ(sidebar_updates(), 1u);
    engine->set_obj_property("lamp", "invisible");
    EXPECT_EQ(sidebar_updates(), 2u);
    // Lamp is invisible and coin is elsewhere, which leaves crate alone.
    EXPECT_EQ(engine->get_svar("quest.objects"), "crate");
    engine->set_obj_property("lamp", "not invisible");
    engine->set_obj_property("coin", "not hidden");
    EXPECT_EQ(sidebar_updates(), 4u);
    EXPECT_EQ(engine->get_svar("quest.objects"), "brass lamp and crate");

    // The text must match exactly: "hidden=yes" is an ordinary property here, and an action named
    // "hidden" is no visibility change either. The total stays at 4.
    engine->set_obj_property("lamp", "hidden=yes");
    engine->set_obj_property("lamp", "weight=2");
    engine->set_obj_action("lamp", "<hidden> msg <x>");
    EXPECT_EQ(sidebar_updates(), 4u);
}

TEST_F(Objects, GotoRoomSetsVariablesBeforeTheScriptAndDescribesLast)
{
    load_game(fixture_game("", "define room <room>\nend define\n\n"
                               "define room <hall>\n"
                               "script msg <Entering #quest.currentroom#.>\n"
                               "description msg <The hall is grand.>\n"
                               "end define\n"));
    engine->goto_room("hall");
    EXPECT_EQ(engine->state.location, "hall");
    // One string pins the order. The script already sees hall as the current room, and the
    // description follows its output.
    EXPECT_EQ(gi.printed(), "Entering hall.\nThe hall is grand.\n");
}
