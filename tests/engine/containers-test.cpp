// containers-test.cpp: Quest 4 containers and surfaces: seeing and reaching what they hold,
// the open/close/add/remove tags in their forms, putting, taking out, lists and messages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include <unistd.h>

#include "support/command-helpers.h"
#include "support/engine-fixture.h"

namespace {

// A Quest 4.1 game: a closed chest holding a coin, a transparent jar holding a moth, a
// table (a surface) holding a cup, and a bag holding a purse that holds a key.
std::string container_game(const std::string& chest_tags, int version = 410,
                           const std::string& game_lines = "")
{
    // The chest's tags and the extra game lines are spliced into their blocks, so a test can vary
    // them without repeating the world. Callers pass them without a final newline; the one in
    // front of "end define" ends the last tag. The other objects are fixed: the bag has add and
    // remove, the purse only remove, and the table and jar neither, which decides who refuses what
    // in the tests. The coin names its parent in capitals, so that match must ignore case.
    return "define game <Boxes>\n"
           "asl-version <" + std::to_string(version) + ">\n"
           "start <room>\n" + game_lines +
           "\nend define\n"
           "define text <intro>\nend define\n"
           "define room <room>\n"
           "define object <chest>\n"
           "look <An oak chest.>\n"
           "container\n" + chest_tags +
           "\nend define\n"
           "define object <coin>\ntake\nprefix <a>\nparent <CHEST>\nend define\n"
           "define object <jar>\ncontainer\ntransparent\nend define\n"
           "define object <moth>\ntake\nparent <jar>\nend define\n"
           "define object <table>\nsurface\nend define\n"
           "define object <cup>\ntake\nparent <table>\nend define\n"
           "define object <bag>\ntake\ncontainer\nopened\nadd\nremove\nend define\n"
           "define object <purse>\ntake\ncontainer\nopened\nparent <bag>\nremove\nend define\n"
           "define object <key>\ntake\nparent <purse>\nend define\n"
           "define object <pebble>\ntake\nend define\n"
           "end define\n";
}

struct Containers : EngineFixture, ::testing::Test {
    std::string turn(const std::string& line) { return play_turn(*this, line); }

    struct Step {
        const char* typed;
        const char* answer;
    };
    // Steps run in one continuing game, so their order matters: each answer depends on what the
    // earlier lines opened, moved or looked at. A wrong answer does not stop the run, and later
    // failures may just follow from the first.
    void play(const std::vector<Step>& steps)
    {
        for (const Step& step : steps)
            EXPECT_EQ(turn(step.typed), step.answer) << step.typed;
    }
};

}  // namespace

TEST_F(Containers, ContentsAreSeenOnceTheContainerIsOpenAndLookedAt)
{
    start_game(container_game("open\nclose\nadd\nremove"));
    // The message after << is built only when the check fails, so at(0) is not reached with an
    // empty list.
    EXPECT_TRUE(gi.diagnostics().empty()) << gi.diagnostics().at(0);
    // Two separate conditions are at work. An object must first be seen, which looking at or
    // opening its container brings about; after that, its container must allow removal. The cup
    // passes the first once the table is looked at, yet fails the second because the table has no
    // remove tag. The chest has one, so the coin comes out, and the next look prints no contents
    // line.
    play({
        // Nothing inside anything is in the room's list or in reach.
        {"look", "You are in room\nThere is chest, jar, table, bag and pebble here.\n"},
        {"take coin", "I can't see that here.\n"},
        {"take cup", "I can't see that here.\n"},
        // A surface and a transparent jar show what they hold when looked at.
        {"look at table", "Nothing out of the ordinary.\nIt contains cup.\n"},
        {"take cup", "(first removing it from table)\nYou can't take anything out of there.\n"},
        {"look at jar", "Nothing out of the ordinary.\nIt contains moth.\n"},
        {"take moth", "(first removing it from jar)\nYou can't take anything out of there.\n"},
        // Opening shows the description and the contents.
        {"look at chest", "An oak chest.\n"},
        {"open chest", "You open it.\nAn oak chest.\nIt contains a coin.\n"},
        {"open chest", "It is already open.\n"},
        {"take coin", "(first removing it from chest)\nDone.\nYou pick it up.\n"},
        {"look at chest", "An oak chest.\n"},
        {"close chest", "You close it.\n"},
        {"close chest", "It is already closed.\n"},
        {"close table", "You can't close it.\n"},
        {"open pebble", "You can't open it.\n"},
    });
}

TEST_F(Containers, PuttingTakesFirstAndNestedContentsTravelWithTheirContainer)
{
    start_game(container_game("open\nclose\nadd\nremove"));
    // An object that is not held is picked up before it is put anywhere, and taken out of its
    // container before that. Each stage stands on its own: for "put pebble on table" the removal
    // and the pick-up succeed, the table then refuses, and the pebble stays in the inventory. The
    // chest refuses although it has the add tag, because it is still closed.
    play({
        {"put pebble in bag", "You pick it up.\nDone.\n"},
        {"put pebble in bag", "It is already there.\n"},
        {"put bag in bag", "You can't put that there.\n"},
        {"put pebble on table", "(first removing it from bag)\nDone.\nYou pick it up.\n"
                                "You can't put anything there.\n"},
        {"put pebble into chest", "You can't put anything there.\n"},
        {"look at bag", "Nothing out of the ordinary.\nIt contains purse.\n"},
        {"look at purse", "Nothing out of the ordinary.\nIt contains key.\n"},
        {"take bag", "You pick it up.\n"},
        {"s", "You can't go that way.\n"},
    });
    // Each level of nesting indents a name by two spaces: the purse is one level down in the bag
    // and the key two. The pebble is held directly.
    EXPECT_EQ(engine->get_inventory(),
              (std::vector<std::vector<std::string>>{
                  {"bag", "object"}, {"  purse", "object"}, {"    key", "object"},
                  {"pebble", "object"}}));
    // The key is still in the purse, in the bag, which is carried.
    EXPECT_EQ(engine->get_obj_parent("key"), "purse");
    EXPECT_EQ(engine->get_obj_parent("bag"), "inventory");
    // Taking from a container looks at the direct parent only. The key is in the purse, so naming
    // the bag is refused even though the bag has a remove tag and holds the purse.
    play({
        {"take key from bag", "You can't take anything out of there.\n"},
        {"take key from purse", "(first removing it from purse)\nDone.\nYou pick it up.\n"},
        {"remove purse from bag", "Done.\n"},
    });
    EXPECT_EQ(engine->get_obj_parent("purse"), "inventory");
    // Now that each object is held directly, the indentation is gone. The order is that of the
    // definitions, not of picking up: the pebble was taken first and is listed last.
    EXPECT_EQ(engine->get_inventory(),
              (std::vector<std::vector<std::string>>{
                  {"bag", "object"}, {"purse", "object"}, {"key", "object"}, {"pebble", "object"}}));
}

TEST_F(Containers, TheFourFormsOfATag)
{
    struct Case {
        const char* tags;
        const char* answer;
        bool opens;
    };
    // In turn: no tag, so the command is refused; a bare tag, which opens with the default
    // message; a tag with text, which replaces that message; and a tag with a script, which runs
    // in place of the opening. A script must therefore contain its own open statement if the chest
    // is to open, as in the last row, and then neither description nor contents are printed.
    const Case cases[] = {
        {"", "You can't open it.\n", false},
        {"open", "You open it.\nAn oak chest.\nIt contains a coin.\n", true},
        {"open <The lid creaks.>", "The lid creaks.\nAn oak chest.\nIt contains a coin.\n", true},
        {"open msg <Stuck.>", "Stuck.\n", false},
        {"open {\nmsg <Forced.>\nopen <chest>\n}", "Forced.\n", true},
    };
    for (const Case& c : cases) {
        // A new game for each row puts the chest back to closed.
        start_game(container_game(c.tags));
        EXPECT_EQ(turn("open chest"), c.answer) << c.tags;
        // The state is checked apart from the answer, because a script can print something and
        // leave the chest shut.
        EXPECT_EQ(engine->container_open("chest"), c.opens) << c.tags;
    }
}

TEST_F(Containers, ListTagsAndOverriddenMessages)
{
    struct Case {
        const char* tags;
        const char* closed;
        const char* open;
    };
    // The opened tag makes the chest start open. "list off" drops the contents line, a text after
    // list replaces "It contains", and "list closed" supplies a line for the shut chest, either as
    // text or by a script.
    const Case cases[] = {
        {"opened\nclose\nlist off", "", "An oak chest.\n"},
        {"opened\nclose\nlist <Inside you see:>\nlist closed <It is shut.>", "It is shut.\n",
         "An oak chest.\nInside you see: a coin.\n"},
        {"opened\nclose\nlist closed msg <Shut tight.>", "Shut tight.\n",
         "An oak chest.\nIt contains a coin.\n"},
    };
    for (const Case& c : cases) {
        start_game(container_game(c.tags));
        // The open state has to be looked at first, since the close command below ends it for this
        // row.
        EXPECT_EQ(turn("x chest"), c.open) << c.tags;
        turn("close chest");
        // The closed field holds only what follows the description. The std::string is needed
        // because two C strings cannot be joined with +.
        EXPECT_EQ(turn("x chest"), std::string("An oak chest.\n") + c.closed) << c.tags;
    }
    // Without a remove tag the coin cannot leave, so the "list empty" text has no chance to appear
    // here. The second game adds remove and gets to it. The version is spelled out only to reach
    // the third parameter.
    start_game(container_game("opened\nclose\nlist empty <Empty.>", 410,
                              "error <defaultclose; Slam.>"));
    play({{"look at chest", "An oak chest.\nIt contains a coin.\n"},
          {"take coin", "(first removing it from chest)\nYou can't take anything out of "
                        "there.\n"}});
    start_game(container_game("opened\nclose\nremove\nlist empty <Empty.>", 410,
                              "error <defaultclose; Slam.>"));
    // The "error" line in the game block replaces the default closing message, which is why the
    // last answer is "Slam." and not "You close it."
    play({
        {"look at chest", "An oak chest.\nIt contains a coin.\n"},
        {"take coin", "(first removing it from chest)\nDone.\nYou pick it up.\n"},
        {"look at chest", "An oak chest.\nEmpty.\n"},
        {"close chest", "Slam.\n"},
    });
}

TEST_F(Containers, StatementsUndoAndTheirVariables)
{
    start_game(container_game("close\nadd {\nmsg <Adding #quest.add.object.name#.>\n"
                              "add <#quest.add.object.name#; chest>\n}"));
    // The pebble is picked up before the chest is tried. The chest is closed, so its add script
    // does not run and "Adding" is not printed.
    play({
        {"put pebble in chest", "You pick it up.\nYou can't put anything there.\n"},
    });
    // The chest has no open tag, so the player could not open it, but the script statement works
    // without one.
    engine->run_script("open <chest>");
    // The script replaces the default action, so no "Done." follows, and its own add statement
    // does the moving. Undo takes back this one turn: the pebble returns to the inventory, because
    // it was picked up in the turn before.
    play({
        {"put pebble in chest", "Adding pebble.\n"},
        {"undo", "Undone.\n"},
    });
    EXPECT_EQ(engine->get_obj_parent("pebble"), "inventory");
    // The remove statement needs no remove tag on the chest either, and drops the coin in the
    // room.
    engine->run_script("remove <coin>");
    EXPECT_EQ(engine->get_obj_parent("coin"), "room");
    engine->run_script("close <chest>");
    EXPECT_FALSE(engine->container_open("chest"));
    EXPECT_TRUE(gi.diagnostics().empty());
}

TEST_F(Containers, ALoopOfParentsIsRefusedWhileLoading)
{
    start_game("define game <Loop>\nasl-version <410>\nstart <room>\nend define\n"
               "define text <intro>\nend define\n"
               "define room <room>\n"
               "define object <a>\ncontainer\nparent <b>\nend define\n"
               "define object <b>\ncontainer\nparent <a>\nend define\n"
               "end define\n",
               true);
    // This one is an ASSERT because the next line indexes the list.
    ASSERT_EQ(gi.diagnostics().size(), 1u);
    EXPECT_EQ(gi.diagnostics()[0], "Object a is inside itself through its parents; it stays "
                                   "in its room");
    // The loop is cut at one link: a falls back to its room, while b keeps a as its parent. That
    // is enough to end the cycle, so only one diagnostic is expected.
    EXPECT_EQ(engine->get_obj_parent("a"), "room");
    EXPECT_EQ(engine->get_obj_parent("b"), "a");
}

TEST_F(Containers, OlderGamesHaveNone)
{
    // Version 353 stands for the games without containers: neither the player's commands nor the
    // script statement below is recognised.
    start_game(container_game("open", 353));
    play({
        {"open chest", "I don't understand your command. Type HELP for a list of valid "
                       "commands.\n"},
        {"put pebble in chest", "I don't understand your command. Type HELP for a list of "
                                "valid commands.\n"},
    });
    // The tags are nothing to an older game, so the coin is where its block stands.
    EXPECT_EQ(engine->get_obj_parent("coin"), "room");
    gi.clear();
    engine->run_script("open <chest>");
    ASSERT_EQ(gi.diagnostics().size(), 1u);
    EXPECT_NE(gi.diagnostics()[0].find("open <chest>"), std::string::npos);
}

TEST_F(Containers, OpenAndPutSurviveSavingAndRestoring)
{
    start_game(container_game("open\nclose\nadd\nremove"));
    turn("open chest");
    turn("put pebble in chest");
    // The process id keeps test runs that happen at the same time from sharing a save file.
    const std::string path =
        ::testing::TempDir() + "keth-containers-" + std::to_string(::getpid()) + ".qsg";
    // Answers are queued before the command that asks for them: this path for save, and the choice
    // 0 for restart.
    gi.file_answers.push_back(path);
    ASSERT_NE(turn("save").find("Saved."), std::string::npos) << gi.printed();
    gi.choice_answers.push_back(0);
    turn("restart");
    // The restart must really have closed the chest, or the checks after restoring would pass
    // without proving anything. An empty string from restore_game means that it succeeded.
    ASSERT_FALSE(engine->container_open("chest"));
    ASSERT_EQ(engine->restore_game(path), "");
    std::remove(path.c_str());
    EXPECT_TRUE(engine->container_open("chest"));
    EXPECT_EQ(engine->get_obj_parent("pebble"), "chest");
    // What was seen is still seen: the chest's contents are in reach at once.
    EXPECT_EQ(turn("take coin"), "(first removing it from chest)\nDone.\nYou pick it up.\n");
}
