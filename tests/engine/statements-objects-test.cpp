// statements-objects-test.cpp: statements that change objects, actions, flags and places.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"

namespace {

// Each object reacts to being given in its own way: lamp by gain and lose properties holding text,
// gem by a gain action holding a script, stone not at all. The shout command belongs to the game
// itself, and kitchen prints a line on entry so that goto can be observed.
const std::string object_game = fixture_game(
    "command <shout> msg <You shout.>",
    "define room <room>\n"
    "define object <lamp>\n"
    "properties <gain=You take the lamp.; lose=You drop the lamp.>\n"
    "end define\n"
    "define object <gem>\n"
    "action <gain> msg <The gem sparkles.>\n"
    "action <rub> msg <You rub the gem.>\n"
    "end define\n"
    "define object <stone>\n"
    "end define\n"
    "end define\n"
    "define room <kitchen>\n"
    "script msg <Entering the kitchen.>\n"
    "end define");

class ObjectStatements : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override
    {
        load_game(object_game);
        // The place is set directly, with no goto, so nothing is printed before a test begins.
        engine->state.location = "room";
    }

    std::string parent(const std::string& obj) { return engine->get_obj_parent(obj); }

    // A value comes back with "=" in front, so a flag without a value reads "=", weight=5 reads
    // "=5" and an absent property reads "unset".
    std::string property(const std::string& obj, const std::string& prop)
    {
        std::string value;
        return engine->get_obj_property(obj, prop, value) ? "=" + value : "unset";
    }
};

TEST_F(ObjectStatements, GiveAndLoseReact)
{
    engine->run_script("give <lamp>");
    engine->run_script("give <gem>");
    engine->run_script("give <stone>");
    EXPECT_EQ(parent("lamp"), "inventory");
    EXPECT_EQ(parent("stone"), "inventory");
    // Stone has no reaction, so it moves to the inventory without printing anything.
    EXPECT_EQ(gi.printed(), "You take the lamp.\nThe gem sparkles.\n");

    gi.clear();
    engine->run_script("lose <lamp>");
    // The second lose finds the lamp already out of the inventory: it stays in the room and its
    // text isn't printed again.
    engine->run_script("lose <lamp>");
    EXPECT_EQ(parent("lamp"), "room");
    EXPECT_EQ(gi.printed(), "You drop the lamp.\n");
}

TEST_F(ObjectStatements, ActionsAndDoaction)
{
    engine->run_script("doaction <gem; rub>");
    // Defining an action that exists replaces it, so the next doaction prints the new text only.
    // That call also leaves out the blank after the semicolon, which makes no difference.
    engine->run_script("action <gem; rub> msg <The gem hums.>");
    engine->run_script("doaction <gem;rub>");
    // An action may be defined without a script. It then exists and runs silently, unlike kick
    // below, which was never defined and is reported.
    engine->run_script("action <stone; poke>");
    engine->run_script("doaction <stone; poke>");
    engine->run_script("doaction <stone; kick>");
    engine->run_script("action <stone poke> msg <x>");
    engine->run_script("action stone");
    EXPECT_EQ(gi.printed(), "You rub the gem.\nThe gem hums.\n");
    EXPECT_EQ(gi.diagnostics(), (std::vector<std::string>{
                                    "No action defined for stone // kick",
                                    "Error: no semicolon in action <stone poke> msg <x>",
                                    "Expected parameter after action in action stone"}));
    // Tells the empty action apart from none: poke printed nothing, but it is on record.
    EXPECT_TRUE(engine->has_obj_action("stone", "poke"));
}

TEST_F(ObjectStatements, PropertiesFlagsAndVisibility)
{
    // One statement can set several properties, separated by semicolons. The square brackets
    // around weight=5 are dropped, and "not shiny" on a property that was never set leaves it
    // unset.
    engine->run_script("property <stone; heavy; [weight=5]; not shiny>");
    EXPECT_EQ(property("stone", "heavy"), "=");
    EXPECT_EQ(property("stone", "weight"), "=5");
    EXPECT_EQ(property("stone", "shiny"), "unset");

    // Flags are kept as properties of the object "game", so the property lookup reads them too.
    engine->run_script("flag on <dark>");
    EXPECT_EQ(property("game", "dark"), "=");
    engine->run_script("flag off <dark>");
    EXPECT_EQ(property("game", "dark"), "unset");

    // Hide and show switch the property "hidden", while conceal and reveal switch "invisible"; the
    // two are separate.
    engine->run_script("hide <lamp>");
    EXPECT_EQ(property("lamp", "hidden"), "=");
    engine->run_script("show <lamp>");
    EXPECT_EQ(property("lamp", "hidden"), "unset");
    engine->run_script("conceal <gem>");
    EXPECT_EQ(property("gem", "invisible"), "=");
    engine->run_script("reveal <gem>");
    EXPECT_EQ(property("gem", "invisible"), "unset");

    gi.clear();
    // Ten faulty lines must give ten reports in the same order. None of them stops the next,
    // because each is run as a script of its own.
    for (const char* line : {"flag <dark>", "flag on dark", "hide lamp", "show", "conceal x",
                             "reveal x", "give", "lose", "move", "goto"})
        engine->run_script(line);
    EXPECT_EQ(gi.diagnostics(), (std::vector<std::string>{
                                    "Expected 'on' or 'off' after flag in flag <dark>",
                                    "Expected param after flag on in flag on dark",
                                    "Expected param after conceal in hide lamp",
                                    "Expected param after conceal in show",
                                    "Expected param after conceal in conceal x",
                                    "Expected param after reveal in reveal x",
                                    "Expected parameter after give in give",
                                    "Expected parameter after lose in lose",
                                    "Expected parameter after move in move",
                                    "Expected parameter after goto in goto"}));
}

TEST_F(ObjectStatements, MoveAndGoto)
{
    engine->run_script("move <stone; kitchen>");
    EXPECT_EQ(parent("stone"), "kitchen");
    // Without a semicolon there is no destination; the report quotes the parameter first and then
    // the whole statement.
    engine->run_script("move <stone>");
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{"No semi in stone in move <stone>"});

    gi.clear();
    // The blanks inside the brackets are trimmed, or the location would not equal "kitchen".
    engine->run_script("goto < kitchen >");
    EXPECT_EQ(engine->state.location, "kitchen");
    // Searches instead of comparing, so other text printed on arrival doesn't matter.
    EXPECT_NE(gi.printed().find("Entering the kitchen."), std::string::npos) << gi.printed();
}

TEST_F(ObjectStatements, ExecRunsACommand)
{
    engine->run_script("exec <shout>");
    EXPECT_EQ(gi.printed(), "You shout.\n");
    EXPECT_TRUE(gi.diagnostics().empty());

    gi.clear();
    // An unknown second element is reported, but the command still runs.
    engine->run_script("exec <shout; loudly>");
    EXPECT_EQ(gi.printed(), "You shout.\n");
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Bad loudly in exec in exec <shout; loudly>"});

    // "normal" skips the game's own commands; shout is none of the built-in verbs.
    gi.clear();
    // Both elements are trimmed, so " normal " counts as the keyword and draws no report. With the
    // game's own shout skipped, nothing is printed.
    engine->run_script("exec < shout ; normal >");
    EXPECT_EQ(gi.printed(), "");
    EXPECT_TRUE(gi.diagnostics().empty());

    gi.clear();
    engine->run_script("exec shout");
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Expected parameter after exec in exec shout"});
}

}  // namespace
