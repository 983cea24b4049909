// libraries-test.cpp: games that include libraries: merging, search order, priority, the
// missing-library notice and the stdverbs stand-in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gamefile/library-path.h"
#include "support/command-helpers.h"
#include "support/engine-fixture.h"
#include "support/qcgf-encoder.h"

namespace {

struct Libraries : EngineFixture, ::testing::Test {
    // Starts a game whose file begins with the include lines, with the library files given.
    void start_with(const std::string& includes, const std::string& game_lines,
                    const std::string& blocks = "define room <room>\nend define\n")
    {
        // The include lines go ahead of the game block, and a text block always ends the file.
        gi.files[fixture_game_name] =
            includes + fixture_game(game_lines, blocks + "define text <intro>\nend define\n");
        // Each call builds a new engine but keeps gi, so library files from earlier calls remain.
        // The search folders must be set before set_game, which is where the libraries are looked
        // up.
        engine = std::make_unique<keth_implementation>(&gi);
        engine->settings.library_path = library_path;
        engine->set_game(fixture_game_name);
    }

    std::string turn(const std::string& line) { return play_turn(*this, line); }

    int reads_of(const std::string& path) const
    {
        // Counts the recorded reads of exactly this path, upper and lower case included. Each
        // comparison adds 1 when it is true.
        int n = 0;
        for (const RecordedCall& call : gi.calls)
            n += call.op == "get_file" && call.text == path;
        return n;
    }

    // Folders to search, set by a test before it calls start_with; while it is empty, no extra
    // folders are given.
    std::vector<std::string> library_path;
};

}  // namespace

TEST_F(Libraries, IncludedOnceThroughAnyPathAndStartScriptsRunLibrariesFirst)
{
    // Four include lines name just two files: the game asks for both, and "outer.lib" asks for
    // "inner.lib" and for itself. The library that includes itself must not loop, and "INNER.LIB"
    // must be recognised as the file already merged.
    gi.files["outer.lib"] =
        "!library\n"
        "!asl-version <311>\n"
        "!include <inner.lib>\n"
        "!include <outer.lib>\n"
        "!addto game\n"
        "    startscript msg <Outer starts.>\n"
        "!end\n";
    gi.files["inner.lib"] =
        "!library\n"
        "! the innermost library\n"
        "!addto game\n"
        "    startscript {\n"
        "        msg <Inner starts.>\n"
        "    }\n"
        "!end\n"
        "define procedure <shared>\n"
        "    msg <Shared.>\n"
        "end define\n";
    start_with("!include <outer.lib>\n!include <INNER.LIB>\n",
               "startscript msg <Game starts.>\ncommand <share> do <shared>");
    // A library's start script runs after those of the libraries it includes and before the game's
    // own, so the innermost comes first. A library merged twice would show its line twice.
    EXPECT_EQ(gi.printed(), "Inner starts.\nOuter starts.\nGame starts.\nYou are in room\n");
    EXPECT_EQ(reads_of("inner.lib"), 1);
    EXPECT_EQ(reads_of("outer.lib"), 1);
    EXPECT_TRUE(gi.diagnostics().empty());
    EXPECT_EQ(turn("share"), "Shared.\n");
}

TEST_F(Libraries, SearchOrderGameFolderThenGivenFolders)
{
    auto library_from = [](const std::string& where) {
        // The message names the folder, so the printed text alone shows which copy was used. The
        // file has no "!library" line and is accepted without one.
        return "!addto game\nstartscript msg <From " + where + ".>\n!end\n";
    };
    library_path = {"one", "two"};
    // The files are added from the weakest place to the strongest and the earlier ones stay, so
    // each new copy must beat all those before it.
    gi.files["two/x.lib"] = library_from("two");
    start_with("!include <x.lib>\n", "");
    EXPECT_EQ(gi.printed(), "From two.\nYou are in room\n");

    gi.clear();
    // The name differs in case from the one in the include line and is still found. It wins over
    // "two/x.lib", whose case does match, so the order of folders counts for more than the exact
    // spelling.
    gi.files["one/X.Lib"] = library_from("one");
    start_with("!include <x.lib>\n", "");
    EXPECT_EQ(gi.printed(), "From one.\nYou are in room\n");

    gi.clear();
    gi.files["x.lib"] = library_from("the game's folder");
    start_with("!include <x.lib>\n", "");
    EXPECT_EQ(gi.printed(), "From the game's folder.\nYou are in room\n");
}

TEST(LibrarySearchPath, GivenThenEnvironmentThenTheUsersFolder)
{
    struct Case {
        const char* env;
        const char* xdg;
        const char* home;
        std::vector<std::string> expected;
    };
    // The given folder comes first, then the parts of the colon-separated list, then one folder of
    // the user. Empty parts are skipped: "::/x:" adds just "/x". An empty second value is treated
    // as unset, so the home folder is used, and with neither of them no user folder is added at
    // all.
    const Case cases[] = {
        {nullptr, nullptr, "/home/p", {"a", "/home/p/.local/share/keth/libraries"}},
        {"/x:/y", "/data", "/home/p", {"a", "/x", "/y", "/data/keth/libraries"}},
        {"::/x:", "", "/home/p", {"a", "/x", "/home/p/.local/share/keth/libraries"}},
        {"", nullptr, nullptr, {"a"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(library_search_path({"a"}, c.env, c.xdg, c.home), c.expected) << c.env;
}

TEST_F(Libraries, AddtoSynonymsTypesAndBlocksJoinTheGame)
{
    // The editor block must be skipped whole, since its text is no valid game line. The two
    // "!addto" parts reach a list of synonyms and the default type, and the text block joins the
    // game's own blocks.
    gi.files["kit.lib"] =
        "!library\n"
        "!QDK\n"
        "editor data that is no game text\n"
        "!end\n"
        "!addto synonyms\n"
        "    grab = take\n"
        "!end\n"
        "!addto type <default>\n"
        "    weight = 5\n"
        "!end\n"
        "define text <kitnote>\n"
        "A note from the kit.\n"
        "end define\n";
    start_with("!include <kit.lib>\n",
               "command <weigh> msg <$objectproperty(ball; weight)$>\n"
               "command <note> displaytext <kitnote>",
               "define room <room>\n"
               "    define object <ball>\n"
               "        take\n"
               "    end define\n"
               "end define\n");
    EXPECT_TRUE(gi.diagnostics().empty());
    // "ball" sets no weight and names no type, so the 5 can come only from the default type that
    // the library extended.
    EXPECT_EQ(turn("weigh"), "5\n");
    EXPECT_EQ(turn("note"), "A note from the kit.\n");
    // The word "grab" is replaced by "take" before commands are matched, so the built-in command
    // answers.
    EXPECT_EQ(turn("grab ball"), "You pick it up.\n");
}

TEST_F(Libraries, GameCommandsComeBeforeLibraryCommandsWhichComeBeforeBuiltIns)
{
    // "jump" is defined by both the library and the game, while "look" clashes with a built-in
    // command. The two together show all three levels of the order.
    gi.files["cmds.lib"] =
        "!addto game\n"
        "command <jump> msg <Library jump.>\n"
        "command <look> msg <Library look.>\n"
        "!end\n";
    start_with("!include <cmds.lib>\n", "command <jump> msg <Game jump.>");
    EXPECT_EQ(turn("jump"), "Game jump.\n");
    EXPECT_EQ(turn("look"), "Library look.\n");
}

TEST_F(Libraries, ClashesAreResolvedForTheGameAndALibraryGameBlockIsIgnored)
{
    gi.files["clash.lib"] =
        "define game <Other>\n"
        "    startscript msg <Never.>\n"
        "end define\n"
        "define room <room>\n"
        "    look <The library's room.>\n"
        "end define\n"
        "define procedure <extra>\n"
        "    msg <Extra.>\n"
        "end define\n";
    // The game defines "room" as well, so the library's room is dropped in its favour. "extra"
    // exists only in the library and must survive, which shows that a clash costs one block and
    // not the whole file.
    start_with("!include <clash.lib>\n", "command <extra> do <extra>",
               "define room <room>\n    look <The game's room.>\nend define\n");
    EXPECT_EQ(gi.printed(), "You are in room\nThe game's room.\n");
    const std::vector<std::string> diagnostics = gi.diagnostics();
    // The count is asserted first because the lines below index into the list. The order follows
    // the library file: its game block comes before its room.
    ASSERT_EQ(diagnostics.size(), 2u);
    EXPECT_NE(diagnostics[0].find("define game block; it is ignored"), std::string::npos);
    EXPECT_NE(diagnostics[1].find("defines room <room>, which the game defines too"),
              std::string::npos);
    EXPECT_EQ(turn("extra"), "Extra.\n");
}

TEST_F(Libraries, AMissingLibraryIsNamedOnceInTheStoryAndItsFoldersInADiagnostic)
{
    library_path = {"mine"};
    // Both lines ask for the same library in different case, so there is one notice, with the
    // spelling of the first. The "." in the diagnostic stands for the game's own folder, which is
    // searched before "mine".
    start_with("!include <Typelib.qlb>\n!include <typelib.qlb>\n", "");
    EXPECT_EQ(gi.printed(),
              "This game needs the library Typelib.qlb, which was not found; some of it may "
              "not work. (Keth looks for libraries beside the game and in the folders given "
              "with --library-path.)\nYou are in room\n");
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Library Typelib.qlb was not found; searched ., mine"});
    // A missing library does not stop the game from starting.
    EXPECT_TRUE(engine->state.running);
}

TEST_F(Libraries, WithoutStdverbsTheStandInSplitsCommandsAndRefusesCommonVerbs)
{
    // The objects are chosen for the answers: "it" and "him" show up in the refusals, and "apple"
    // has its own action for a verb that would otherwise be refused. The game's commands include
    // one with a dot in it and one for a common verb.
    start_with("!include <stdverbs.lib>\n",
               "command <say hi. bye> msg <Dotted command.>\n"
               "command <kiss #@who#> msg <The game's kiss.>",
               "define room <room>\n"
               "    define object <ball>\n"
               "        article <it>\n"
               "        take\n"
               "    end define\n"
               "    define object <apple>\n"
               "        action <eat> msg <Crunch.>\n"
               "    end define\n"
               "    define object <Bob>\n"
               "        article <him>\n"
               "    end define\n"
               "end define\n");
    // The stand-in serves, so the story says nothing of the missing file.
    EXPECT_EQ(gi.printed(), "You are in room\nThere is ball, apple and Bob here.\n");
    ASSERT_EQ(gi.diagnostics().size(), 1u);

    struct Case {
        const char* typed;
        const char* answer;
    };
    // The cases share one game and run in order: the ball is dropped again in the first, so
    // "look." still lists it. The first line is split at its dots and each part is answered in
    // turn. "say hi. bye" is not split, because a command of the game matches the whole line. A
    // dot at the end adds no empty command. Objects' actions and the game's commands win over the
    // refusals, and an unknown object gets the usual answer.
    const Case cases[] = {
        {"take ball. drop ball. xyzzy", "You pick it up.\nYou drop it.\n"
                                         "I don't understand your command. Type HELP for a "
                                         "list of valid commands.\n"},
        {"look.", "You are in room\nThere is ball, apple and Bob here.\n"},
        {"say hi. bye", "Dotted command.\n"},
        {"wear ball", "You can't wear it.\n"},
        {"listen to bob", "You can't listen to him.\n"},
        {"eat apple", "Crunch.\n"},
        {"kiss bob", "The game's kiss.\n"},
        {"eat pear", "You don't see any pear.\n"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(turn(c.typed), c.answer) << c.typed;
}

TEST_F(Libraries, GamesThatDoNotIncludeStdverbsGetNoStandIn)
{
    // The same kind of input as in the test before must now fail: no refusal for "wear", and
    // "look." is taken as one unknown command because nothing splits it at the dot.
    start_with("", "", "define room <room>\n    define object <ball>\n    end define\nend define\n");
    EXPECT_EQ(turn("wear ball"),
              "I don't understand your command. Type HELP for a list of valid commands.\n");
    EXPECT_EQ(turn("look."),
              "I don't understand your command. Type HELP for a list of valid commands.\n");
}

TEST_F(Libraries, MarkedLinesOfACompiledGameComeAfterTheGamesOwn)
{
    QcgfEncoder enc;
    // A line that begins with "lib" is treated as coming from a library. The marked "jump" stands
    // before the game's own, so a search in file order would pick the wrong one, while the marked
    // start script must still run first.
    enc.line("define game <Compiled>")
        .line("asl-version <350>")
        .line("start <room>")
        .line("lib startscript msg <Library start.>")
        .line("lib command <jump> msg <Library jump.>")
        .line("command <jump> msg <Game jump.>")
        .line("lib command <hop> msg <Library hop.>")
        .line("startscript msg <Game start.>")
        .line("end define")
        .line("define room <room>")
        .line("end define");
    // The encoded file is stored directly, as start_with would put text blocks around it.
    gi.files[fixture_game_name] = enc.file();
    engine = std::make_unique<keth_implementation>(&gi);
    engine->set_game(fixture_game_name);
    EXPECT_EQ(gi.printed(), "Library start.\nGame start.\nYou are in room\n");
    EXPECT_EQ(turn("jump"), "Game jump.\n");
    EXPECT_EQ(turn("hop"), "Library hop.\n");
}

TEST_F(Libraries, LoadingErrorsNameTheGamesLineWhenLibrariesAreMerged)
{
    // The library adds lines inside the game block and a block of its own, so a line count taken
    // over the merged text would go past 8.
    gi.files["kit.lib"] =
        "!addto game\n"
        "    command <one> msg <One.>\n"
        "    command <two> msg <Two.>\n"
        "!end\n"
        "define procedure <extra>\n"
        "    msg <Extra.>\n"
        "end define\n";
    // Line 1 includes the library; the game's own room block on line 8 names nothing.
    gi.files[fixture_game_name] = "!include <kit.lib>\n"
                                  "define game <Lines>\n"
                                  "asl-version <350>\n"
                                  "start <room>\n"
                                  "end define\n"
                                  "define room <room>\n"
                                  "end define\n"
                                  "define room room2\n"
                                  "end define\n";
    engine = std::make_unique<keth_implementation>(&gi);
    engine->set_game(fixture_game_name);
    // This error stops the start, unlike a missing library, and it is returned in the outcome. The
    // line number in it must be the one an author sees in the game's own file.
    EXPECT_FALSE(engine->start_outcome().started);
    EXPECT_EQ(engine->start_outcome().error,
              "Expected parameter; room2 found instead. (line 8)");
}
