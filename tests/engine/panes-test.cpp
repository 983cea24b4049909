// panes-test.cpp: the side-pane queries: carried and present objects, status lines, compass.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"

namespace {

using Strings = std::vector<std::string>;
using Pairs = std::vector<std::vector<std::string>>;

// Status lines come out in the order the variables are defined. In a template "!" stands for the
// value, and the text after "*" is left out when a number is 1, up to the next "*" or the end. So
// turns gives "1 turn" but "2 turns so far". Maximum has no display line and blank has an empty
// one, so neither adds a line of its own, though hero still reads maximum through %maximum%.
const char* const status_blocks =
    "define room <room>\n"
    "end define\n\n"
    "define variable <score>\n"
    "type numeric\n"
    "value <0>\n"
    "display <Score: !>\n"
    "end define\n\n"
    "define variable <coins>\n"
    "display nozero <! coin*s*>\n"
    "type numeric\n"
    "value <0>\n"
    "end define\n\n"
    "define variable <turns>\n"
    "type numeric\n"
    "value <1>\n"
    "display <! turn*s so far>\n"
    "end define\n\n"
    "define variable <hero>\n"
    "type string\n"
    "value <Ann>\n"
    "display <Hero: !*s* (of %maximum%)>\n"
    "end define\n\n"
    "define variable <maximum>\n"
    "type numeric\n"
    "value <9>\n"
    "end define\n\n"
    "define variable <blank>\n"
    "type numeric\n"
    "display <>\n"
    "end define\n";

struct Panes : EngineFixture, ::testing::Test {
    // A loaded game has not entered its start room yet.
    void load_in_room(const std::string& blocks)
    {
        load_game(fixture_game("", blocks));
        // The exit and room queries look at this location, so it is set by hand to the room the
        // test describes.
        engine->state.location = "room";
    }
};

} // namespace

TEST_F(Panes, StatusLines)
{
    load_game(fixture_game("", status_blocks));
    struct Step {
        const char* name;
        int score;
        int coins;
        int turns;
        Strings expected;
    };
    // The steps share one engine, so each sets all three numbers. At zero, coins vanishes because
    // of nozero while score still shows. Zero and negative numbers take the plural form, and so
    // does hero, whose value is a string.
    const Step steps[] = {
        {"zeros: nozero hides coins",
         0, 0, 1,
         {"Score: 0", "1 turn", "Hero: Anns (of 9)"}},
        {"one coin is singular",
         5, 1, 2,
         {"Score: 5", "1 coin", "2 turns so far", "Hero: Anns (of 9)"}},
        {"plural and negative",
         -3, 2, 0,
         {"Score: -3", "2 coins", "0 turns so far", "Hero: Anns (of 9)"}},
    };
    for (const Step& s : steps) {
        engine->set_ivar("score", s.score);
        engine->set_ivar("coins", s.coins);
        engine->set_ivar("turns", s.turns);
        EXPECT_EQ(engine->get_status_vars(), s.expected) << s.name;
    }
    EXPECT_TRUE(gi.diagnostics().empty());
}

TEST_F(Panes, StatusDisplayLines)
{
    load_game(fixture_game("",
                           "define room <room>\n"
                           "end define\n\n"
                           "define variable <hp>\n"
                           "type numeric\n"
                           "value <7>\n"
                           "display <HP !>\n"
                           "display HP\n"
                           "display nozero\n"
                           "end define\n\n"
                           "define variable <plain>\n"
                           "type numeric\n"
                           "value <3>\n"
                           "end define\n\n"
                           "define variable <mood>\n"
                           "type string\n"
                           "value <>\n"
                           "display nozero <Mood: [!]>\n"
                           "end define\n"));
    // Malformed display lines keep the last good template; a string ignores nozero.
    EXPECT_EQ(engine->get_status_vars(), (Strings{"HP 7", "Mood: []"}));
    EXPECT_EQ(gi.diagnostics(), (Strings{"Expected param after display: display HP",
                                         "Expected param after display: display nozero"}));
    // nozero from the malformed line still counts.
    engine->set_ivar("hp", 0);
    // Hp is now 0 and its line disappears, while mood still shows with its empty value.
    EXPECT_EQ(engine->get_status_vars(), (Strings{"Mood: []"}));
}

TEST_F(Panes, ValidExitsInCompassOrder)
{
    load_in_room("define room <room>\n"
                 "northwest <a>\n"
                 "out <a>\n"
                 "down <a>\n"
                 "east msg <Locked.>\n"
                 "end define\n\n"
                 "define room <a>\n"
                 "end define\n");
    // The game defines four exits and four entries are true, so an exit that runs a script counts
    // just like one that names a room. The positions follow the compass, not the order of the
    // lines in the file.
    const std::vector<bool> expected = {true,  false, false, false, true, true,
                                        false, false, false, false, true};
    EXPECT_EQ(engine->get_valid_exits(), expected);

    engine->state.location = "a";
    // A room without exits still gives all eleven entries, each false, so a caller can index by
    // direction without checking the length.
    EXPECT_EQ(engine->get_valid_exits(), std::vector<bool>(11, false));
}

TEST_F(Panes, InventoryAndRoomContents)
{
    load_in_room("define room <room>\n"
                 "define object <lamp>\n"
                 "alias <brass lamp>\n"
                 "end define\n"
                 "define object <key>\n"
                 "hidden\n"
                 "end define\n"
                 "define object <bob>\n"
                 "displaytype <person>\n"
                 "end define\n"
                 "end define\n\n"
                 "define room <elsewhere>\n"
                 "end define\n");
    // Each pair is the displayed name and the display type, with "object" used when the game gives
    // none. The hidden key is left out.
    EXPECT_EQ(engine->get_room_contents(),
              (Pairs{{"brass lamp", "object"}, {"bob", "person"}}));
    EXPECT_TRUE(engine->get_inventory().empty());

    engine->move("lamp", "inventory");
    // The move alone transfers lamp from one list to the other; both queries reflect the object's
    // current parent.
    EXPECT_EQ(engine->get_inventory(), (Pairs{{"brass lamp", "object"}}));
    EXPECT_EQ(engine->get_room_contents(), (Pairs{{"bob", "person"}}));
    engine->state.location = "elsewhere";
    // Bob stays behind in the first room, so changing the location empties the list without any
    // object moving.
    EXPECT_TRUE(engine->get_room_contents().empty());
}
