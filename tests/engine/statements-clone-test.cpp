// statements-clone-test.cpp: clone, the object it makes, and that it lives in the records
// that undo and the saved state keep.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "state/state-io.h"
#include "support/command-helpers.h"
#include "support/engine-fixture.h"

namespace {

// The type supplies wood=3 and the burn action, so tests can tell whether inherited things reach a
// clone. Wooden Fort has an alternative name but no alias, while sword has an alias, which covers
// both ways a clone gets its displayed name. The burn message prints displayed name and record
// name side by side, since in a clone the two differ.
const std::string clone_game = fixture_game(
    "",
    "define type <fort>\n"
    "properties <wood=3>\n"
    "action <burn> msg <The $thisobjectname$ ($thisobject$) burns.>\n"
    "end define\n"
    "define room <room>\n"
    "define object <Wooden Fort>\n"
    "type <fort>\n"
    "alt <stockade>\n"
    "take\n"
    "end define\n"
    "define object <sword>\n"
    "alias <bright sword>\n"
    "take\n"
    "end define\n"
    "end define\n"
    "define room <field>\n"
    "define object <stone>\n"
    "end define\n"
    "end define");

class Clone : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override { load_in_room(*this, clone_game); }

    // A flag that is set has an empty value, so an absent property needs a text of its own: ""
    // means set, "(unset)" means not there.
    std::string property(const std::string& obj, const std::string& prop)
    {
        std::string value;
        return engine->get_obj_property(obj, prop, value) ? value : "(unset)";
    }
};

TEST_F(Clone, CopiesPropertiesActionsAndTypes)
{
    // The order matters: wood becomes 5 before cloning and 9 after it. A clone reading 3 would
    // have gone back to the type, and one reading 9 would still follow the original.
    engine->run_script("property <Wooden Fort; wood=5; burnt>");
    engine->run_script("clone <Wooden Fort; Wooden Fort2>");
    engine->run_script("clone <Wooden Fort2; Wooden Fort3; field>");
    engine->run_script("property <Wooden Fort; wood=9>");
    EXPECT_TRUE(gi.diagnostics().empty());

    // Without a third element the clone lands in "room", beside its original; with one, it goes to
    // the place named.
    EXPECT_EQ(parent_of(*this, "Wooden Fort2"), "room");
    EXPECT_EQ(parent_of(*this, "Wooden Fort3"), "field");
    // A clone takes the properties the original had then, and follows it no further.
    EXPECT_EQ(property("Wooden Fort2", "wood"), "5");
    // The flag has passed through two clonings, since Wooden Fort3 was made from Wooden Fort2.
    EXPECT_EQ(property("Wooden Fort3", "burnt"), "");
    EXPECT_EQ(property("Wooden Fort", "wood"), "9");
    EXPECT_EQ(property("Wooden Fort3", "take"), "");
    // Without an alias of its own, the original lends its name.
    EXPECT_EQ(engine->displayed_name("Wooden Fort2"), "Wooden Fort");
    EXPECT_EQ(engine->displayed_name("Wooden Fort3"), "Wooden Fort");
    gi.clear();
    engine->run_script("doaction <Wooden Fort3; burn>");
    // The action came from the original's type, yet it runs for the clone: $thisobject$ is the
    // clone's own name, while $thisobjectname$ is the name lent by the original.
    EXPECT_EQ(gi.printed(), "The Wooden Fort (Wooden Fort3) burns.\n");

    engine->run_script("clone <sword; sword2>");
    EXPECT_EQ(engine->displayed_name("sword2"), "bright sword");
}

TEST_F(Clone, IsFoundByNameAndAliasAndCanBeTakenAndDropped)
{
    engine->run_script("clone <Wooden Fort; fort2; field>");
    // The original stays in "room", so in field only the clone can answer to "wooden fort".
    engine->state.location = "field";
    EXPECT_EQ(interpret(*this, "take wooden fort"), "You pick it up.\n");
    EXPECT_EQ(parent_of(*this, "fort2"), "inventory");
    // The last object is recorded under the clone's own name, which proves that the shared name
    // led to the clone and not to the original.
    EXPECT_EQ(engine->get_svar("quest.lastobject"), "fort2");
    // The alternative name was given to the original alone, and the clone answers to it as well.
    EXPECT_EQ(interpret(*this, "drop stockade"), "You drop it.\n");
    EXPECT_EQ(parent_of(*this, "fort2"), "field");
}

TEST_F(Clone, RefusalsAreReported)
{
    // A room can't be a source, as field shows, and a new name is refused whether an object or a
    // room already bears it. The original's own name is the exception, covered by the next test.
    const struct {
        const char* script;
        const char* diagnostic;
    } cases[] = {
        {"clone <ghost; ghost2>", "No object ghost to clone in clone <ghost; ghost2>"},
        {"clone <field; field2>", "No object field to clone in clone <field; field2>"},
        {"clone <sword; stone>", "Cannot clone sword as stone, which exists, in clone <sword; stone>"},
        {"clone <sword; field>", "Cannot clone sword as field, which exists, in clone <sword; field>"},
        {"clone <sword; >", "No name for the clone in clone <sword; >"},
        {"clone <sword>", "Expected 2 or 3 elements in param in clone <sword>"},
        {"clone sword", "Expected parameter after clone in clone sword"},
    };
    const std::size_t objects = engine->state.objs.size();
    for (const auto& c : cases) {
        gi.clear();
        engine->run_script(c.script);
        EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{c.diagnostic}) << c.script;
    }
    // A refusal must leave no record behind.
    EXPECT_EQ(engine->state.objs.size(), objects);
}

// A clone named like its original is one more record of that object, shown in another room.
TEST_F(Clone, SameNameShowsTheObjectInASecondRoom)
{
    engine->run_script("clone <sword; sword; field>");
    EXPECT_TRUE(gi.diagnostics().empty());
    EXPECT_EQ(engine->list_contents("field"),
              (std::vector<std::vector<std::string>>{{"stone", "object"},
                                                    {"bright sword", "object"}}));
}

TEST_F(Clone, SurvivesUndoAndIsWrittenWithTheState)
{
    engine->state.running = true;
    // Gives undo a starting state from before the first command.
    engine->undo_buffer.push(engine->state);
    engine->run_command("take sword");
    engine->run_script("clone <sword; sword2; field>");
    // The clone was made by a bare script, not by a command. This turn follows it, so that undoing
    // the next take returns to a state that already holds the clone.
    engine->run_command("look");
    const KethState with_clone = engine->state;
    engine->run_command("take sword");
    engine->run_command("undo");
    EXPECT_EQ(parent_of(*this, "sword2"), "field");
    EXPECT_EQ(engine->displayed_name("sword2"), "bright sword");

    // The clone is in the records the saved state holds; put back as a restore would put
    // them, it answers as before.
    KethOutputStream out;
    write_state(out, with_clone);
    // The length is explicit because the text contains zero bytes, at which a plain C string would
    // end: 6 for sword2, 1, 11 for "clone sword" and 1 make 19.
    EXPECT_NE(out.bytes().find(std::string("sword2\0clone sword\0", 19)), std::string::npos);
    engine->run_command("undo");
    engine->run_command("undo");
    // Two more undos reach back past the cloning, where the object is unknown and its parent reads
    // "?".
    EXPECT_EQ(parent_of(*this, "sword2"), "?");
    engine->state = with_clone;
    EXPECT_EQ(engine->displayed_name("sword2"), "bright sword");
    EXPECT_EQ(property("sword2", "take"), "");
}

}  // namespace
