// verbs-objects-test.cpp: the fallback chains of give, use, take and drop.
#include <string>

#include <gtest/gtest.h>

#include "support/command-helpers.h"
#include "support/engine-fixture.h"

namespace {

// Pins down which script or default text wins when several could answer give, use, speak, take or
// drop. Each object below defines a particular mix of lines, and each table row sends one command
// through interpret and compares the output. The rows of a table run in order on one loaded game,
// so a change made by one row is seen by the next. The take and drop rows also check where the
// object ends up.
const char* const things = R"(
define room <room>
    define object <key>
        use on <chest> msg <Key on chest.>
        use on <door> msg <Key on door.>
        use on <box> msg <Key on box.>
        give to <troll> msg <Key to troll.>
    end define
    define object <pot>
        article <the pot>
    end define
    define object <coin>
        give to <man> msg <Coin given.>
    end define
    define object <gem>
        give to anything msg <Gem to #quest.give.object.name#.>
        use on anything msg <Gem used on #quest.use.object#.>
    end define
    define object <rock>
    end define
    define object <lamp>
        use msg <Lamp on.>
    end define
    define object <torch>
        properties <use=Torch glows.>
    end define
    define object <pebble>
    end define
    define object <man>
        gender <he>
        give anything msg <He takes #quest.give.object.name#.>
        give <key> msg <Not this one.>
    end define
    define object <troll>
        give <key> msg <The troll grabs the key.>
    end define
    define object <statue>
        gender <she>
        article <her>
        speak <Cold stone.>
    end define
    define object <door>
        use <key> msg <The door opens.>
    end define
    define object <chest>
    end define
    define object <box>
        use anything msg <Box gets #quest.use.object#.>
    end define
end define
)";

class Verbs : public ::testing::Test {
protected:
    EngineFixture f;
    void SetUp() override
    {
        load_in_room(f, fixture_game("", things));
        // The load must come first, because carry edits the object records it builds. carry
        // silently ignores an unknown name, so a misspelt one shows up later as "You don't have
        // that." The pebble is left out on purpose for the rows that need a thing not carried.
        for (const char* obj : {"key", "coin", "gem", "rock", "lamp", "torch", "pot"})
            carry(f, obj);
    }
};

struct verb_case {
    const char* name;
    const char* command;
    const char* printed;
};

TEST_F(Verbs, GiveTable)
{
    // Together the rows fix this order: the receiver's line for the named thing, the thing's line
    // for the named receiver, the receiver's anything, the thing's anything, then the refusal. For
    // example, coin names man and man takes anything, and coin's own line wins. key and gem are
    // given twice, which works because a script that just prints leaves the thing carried. The
    // refusal joins the receiver's gender with the thing's article: "She" from statue, "the pot"
    // from pot, and "it" for rock, which sets none.
    const verb_case cases[] = {
        {"receiver's action before the thing's", "give key to troll",
         "The troll grabs the key.\n"},
        {"receiver's named action before its anything", "give key to man", "Not this one.\n"},
        {"thing's action for this receiver", "give coin to man", "Coin given.\n"},
        {"receiver takes anything", "give rock to man", "He takes rock.\n"},
        {"thing goes to anyone", "give gem to statue", "Gem to statue.\n"},
        {"receiver's anything before the thing's", "give gem to man", "He takes gem.\n"},
        {"receiver's gender, thing's article", "give pot to statue",
         "She doesn't want the pot.\n"},
        {"nobody wants it", "give rock to statue", "She doesn't want it.\n"},
        {"not carried", "give pebble to man", "You don't have that.\n"},
        {"receiver not here", "give rock to nobody", "You don't see any nobody.\n"},
    };
    for (const verb_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(interpret(f, row.command), row.printed);
    }
}

TEST_F(Verbs, UseOnTable)
{
    // The order is the same as for give, with the target in the receiver's place. key on door runs
    // door's line, though key has one for door too. key on box runs key's named line, because box
    // has just an anything line. gem on box has an anything line on both sides, and the box's
    // wins.
    const verb_case cases[] = {
        {"target's action before the thing's", "use key on door", "The door opens.\n"},
        {"with means on", "use key with door", "The door opens.\n"},
        {"thing's action for this target", "use key on chest", "Key on chest.\n"},
        {"target takes anything", "use rock on box", "Box gets rock.\n"},
        {"thing's action before target's anything", "use key on box", "Key on box.\n"},
        {"target's anything before the thing's", "use gem on box", "Box gets gem.\n"},
        {"thing works on anything", "use gem on statue", "Gem used on statue.\n"},
        {"nothing happens", "use rock on statue", "You can't use that here.\n"},
        {"not carried", "use pebble on door", "You don't have that.\n"},
    };
    for (const verb_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(interpret(f, row.command), row.printed);
    }
}

TEST_F(Verbs, UseAloneTable)
{
    // Without a target, a use script and a use property both count. lamp runs its script, torch
    // prints the text of its property, and rock has neither and gets the refusal.
    const verb_case cases[] = {
        {"action", "use lamp", "Lamp on.\n"},
        {"property", "use torch", "Torch glows.\n"},
        {"neither", "use rock", "You can't use that here.\n"},
        {"not carried", "use pebble", "You don't have that.\n"},
    };
    for (const verb_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(interpret(f, row.command), row.printed);
    }
}

TEST_F(Verbs, SpeakTable)
{
    // statue has a speak line with plain text and no script, and that text is not printed. The
    // default answer takes "She" from its gender.
    const verb_case cases[] = {
        {"a speak property is not an action", "speak to statue", "She says nothing.\n"},
        {"talk without to", "talk statue", "She says nothing.\n"},
        {"nobody here", "talk to nobody", "You don't see any nobody.\n"},
    };
    for (const verb_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(interpret(f, row.command), row.printed);
    }
}

// The first four objects vary the take and gain lines, those from vase to bell the drop line,
// while stone and brick have none and show the defaults.
const char* const takeables = R"(
define room <room>
    define object <apple>
        take msg <You grab the apple.>
    end define
    define object <pen>
        take <The pen is yours.>
        gain msg <Gained pen.>
    end define
    define object <cup>
        take
        properties <gain=Cup gained.>
    end define
    define object <wall>
    end define
    define object <vase>
        drop everywhere <The vase falls.>
    end define
    define object <glue>
        drop nowhere <It sticks to your hand.>
    end define
    define object <plank>
        drop everywhere
    end define
    define object <feather>
        drop msg <It floats away.>
    end define
    define object <shoe>
        action <drop> msg <Shoe dropped by action.>
        drop nowhere <Not this.>
    end define
    define object <bell>
        drop nowhere <First.>
        drop nowhere <Second.>
    end define
    define object <stone>
    end define
    define object <brick>
    end define
end define
)";

class TakeDrop : public ::testing::Test {
protected:
    EngineFixture f;
    void SetUp() override
    {
        load_in_room(f, fixture_game("", takeables));
        // These are the things to be dropped. brick stays in the room, for the row that drops a
        // thing the player does not carry.
        for (const char* obj : {"vase", "glue", "plank", "feather", "shoe", "bell", "stone"})
            carry(f, obj);
    }
};

struct move_case {
    const char* name;
    const char* command;
    const char* printed;
    const char* obj;
    const char* parent;  // where obj is afterwards
};

TEST_F(TakeDrop, Table)
{
    // A take or drop script replaces the move as well as the text: apple stays in the room and
    // feather in the inventory, since their scripts just print. Plain text after take or drop
    // everywhere does let the object move. The second "take pen" relies on the first having put
    // the pen in the inventory, so these two rows must keep their order. plank prints nothing, but
    // it still lands in the room.
    const move_case cases[] = {
        {"take action decides alone", "take apple", "You grab the apple.\n", "apple", "room"},
        {"take text, then gain action", "take pen", "The pen is yours.\nGained pen.\n", "pen",
         "inventory"},
        {"empty take, then gain text", "get cup", "You pick it up.\nCup gained.\n", "cup",
         "inventory"},
        {"taking a carried thing again", "take pen", "The pen is yours.\nGained pen.\n", "pen",
         "inventory"},
        {"cannot take", "take wall", "You can't take it.\n", "wall", "room"},
        {"drop everywhere", "drop vase", "The vase falls.\n", "vase", "room"},
        {"drop nowhere", "drop glue", "It sticks to your hand.\n", "glue", "inventory"},
        {"drop everywhere without text", "drop plank", "", "plank", "room"},
        {"drop line with a script", "drop feather", "It floats away.\n", "feather",
         "inventory"},
        {"drop action before drop line", "drop shoe", "Shoe dropped by action.\n", "shoe",
         "inventory"},
        {"only the first drop line", "drop bell", "First.\n", "bell", "inventory"},
        {"plain drop", "drop stone", "You drop it.\n", "stone", "room"},
        {"dropping what lies here", "drop brick", "You drop it.\n", "brick", "room"},
    };
    for (const move_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(interpret(f, row.command), row.printed);
        // Checked after the text because a command can print the right words and still leave the
        // object in the wrong place.
        EXPECT_EQ(parent_of(f, row.obj), row.parent);
    }
}

TEST_F(TakeDrop, DropLineWithoutTextIsReported)
{
    // plank's drop everywhere has no text. The complaint goes to the diagnostics and quotes the
    // line, and the player sees nothing.
    interpret(f, "drop plank");
    EXPECT_EQ(f.gi.diagnostics(),
              std::vector<std::string>{"Expected param after drop everywhere in drop everywhere"});
}

}  // namespace
