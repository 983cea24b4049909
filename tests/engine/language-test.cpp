// language-test.cpp: helpmsg, quest.lastobject, the kind of an array element, the
// diagnostics for rooms a script names but the game lacks, and the game block's description.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/command-helpers.h"
#include "support/engine-fixture.h"
#include "support/qcgf-encoder.h"

namespace {

// "poke" prints the variable rather than the typed name, which shows whether an alias was
// resolved. One array is numeric and one is a string, and "attic" and "cellar" are left undefined
// for the tests that name unknown rooms.
const std::string language_game = fixture_game(
    "command <poke #@thing#> msg <Poked #quest.lastobject#.>\n"
    "define variable <scores>\n"
    "type numeric\n"
    "value <0>\n"
    "end define\n"
    "define variable <names>\n"
    "type string\n"
    "value <>\n"
    "end define",
    "define room <room>\n"
    "define object <lamp>\n"
    "alias <brass lamp>\n"
    "end define\n"
    "define object <stone>\n"
    "end define\n"
    "end define\n"
    "define room <hall>\n"
    "end define");

class Language : public ::testing::Test, public EngineFixture {
protected:
    void SetUp() override { load_in_room(*this, language_game); }
};

TEST_F(Language, HelpmsgPrintsLikeMsg)
{
    engine->run_script("set string <names; Ada>");
    engine->run_script("helpmsg <Type |bLOOK|xb, #names#.>");
    // The codes for bold are gone from the recorded text and the variable is expanded, as msg
    // would do it.
    EXPECT_EQ(gi.printed(), "Type LOOK, Ada.\n");
    gi.clear();
    // The diagnostic speaks of "msg" even here and quotes the whole statement, which is what tells
    // an author that the line was a helpmsg.
    engine->run_script("helpmsg nothing");
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Expected parameter after msg in helpmsg nothing"});
}

TEST_F(Language, LastObjectIsTheOneTheCommandResolvedTo)
{
    // The player types the alias, while the variable holds the object's own name, "lamp", which
    // scripts can use. The built-in "take" below sets it too, so it is not tied to commands of the
    // game.
    EXPECT_EQ(interpret(*this, "poke brass lamp"), "Poked lamp.\n");
    EXPECT_EQ(engine->get_svar("quest.lastobject"), "lamp");
    interpret(*this, "take stone");
    EXPECT_EQ(engine->get_svar("quest.lastobject"), "stone");
    // A name that resolves to nothing leaves the last one as it was.
    interpret(*this, "poke ghost");
    EXPECT_EQ(engine->get_svar("quest.lastobject"), "stone");
}

TEST_F(Language, ElementTakesTheKindOfItsArray)
{
    // The kind comes from the declared array, not from the element, which does not exist yet. A
    // numeric array has its value calculated, so "3 + 4" is stored as 7; a string array takes text
    // and drops the enclosing square brackets. Without a declared array there is no kind to go by,
    // so the last statement is reported.
    engine->run_script("set <scores[2]; 3 + 4>");
    engine->run_script("set <names[1]; [Bob]>");
    EXPECT_EQ(engine->get_ivar("scores[2]"), 7);
    EXPECT_EQ(engine->get_svar("names[1]"), "Bob");
    EXPECT_TRUE(gi.diagnostics().empty());
    engine->run_script("set <nothing[1]; 3>");
    EXPECT_EQ(gi.diagnostics(),
              std::vector<std::string>{"Undefined variable nothing[1] in set <nothing[1]; 3>"});
}

TEST_F(Language, UnknownRoomsAreReportedAndTheStatementStillRuns)
{
    // Either end of an exit may be unknown, and the diagnostic names the room that is missing.
    // These are warnings: all three exits are recorded, including the two that were reported.
    engine->run_script("create exit north <room; attic>");
    engine->run_script("create exit south <cellar; hall>");
    engine->run_script("create exit east <room; hall>");
    EXPECT_EQ(gi.diagnostics(),
              (std::vector<std::string>{
                  "No room attic for the exit in create exit north <room; attic>",
                  "No room cellar for the exit in create exit south <cellar; hall>"}));
    EXPECT_EQ(engine->state.exits.size(), 3u);

    gi.clear();
    engine->run_script("goto <hall>");
    EXPECT_TRUE(gi.diagnostics().empty());
    // The player is moved although the room does not exist, so the location must be checked along
    // with the diagnostic.
    engine->run_script("goto <attic>");
    EXPECT_EQ(gi.diagnostics(), std::vector<std::string>{"No room attic to go to in goto <attic>"});
    EXPECT_EQ(engine->state.location, "attic");
}

// A room without a description of its own is described by the game's text, a room with
// one by its own; the game's script version is played in the language-types transcript.
TEST(LanguageGameBlock, DescriptionAsText)
{
    EngineFixture fx;
    fx.start_game(fixture_game("description <Somewhere in the game.>\n"
                               "properties <weather=wet>",
                               "define room <room>\nnorth <own>\nend define\n"
                               "define room <own>\ndescription <A room of its own.>\nend define"));
    // The player starts in "room", which has no description, so the game's text is used. Going to
    // "own" describes that room, with its text in place of the game's and not in addition to it.
    fx.engine->describe_room();
    fx.engine->goto_room("own");
    EXPECT_EQ(fx.gi.printed(), "Somewhere in the game.\nA room of its own.\n");
    // Properties of the game block are read as if the game were an object named "game".
    EXPECT_EQ(fx.engine->eval_string("#game:weather#"), "wet");
}

// The compiled format stores the same lines: type bodies as text, everything else as
// keywords and parameters. Conditions and continued lines are the compiler's business.
TEST(LanguageCompiled, TheSameFormsWork)
{
    QcgfEncoder enc;
    enc.line("define game <Compiled>").line("start <room>")
        .line("properties <mood=calm>")
        .line("description msg <In $thisobject$'s words: #quest.doorways.places#.>")
        .line("command <forge> clone <sword; sword2>")
        .line("command <hint> helpmsg <Try the yard.>")
        .line("command <call> do <shout(loud; twice)>")
        .line("end define");
    // The body of a type goes in with text_line and is closed by end_text before its "end define".
    // Lines of other blocks go in with line.
    enc.line("define type <weapon>").text_line("properties <weight=3>")
        .text_line("action <swing> msg <Swinging $thisobject$.>").end_text().line("end define");
    enc.line("define room <room>").line("place <the; yard>").line("define object <sword>")
        .line("type <weapon>").line("end define").line("end define");
    enc.line("define room <yard>").line("end define");
    enc.line("define procedure <shout>")
        .line("msg <$numberparameters$ #quest.function.parameter.1#.>").line("end define");

    EngineFixture fx;
    fx.start_game(enc.file());
    fx.engine->describe_room();
    // While the game's description runs, $thisobject$ is "game", and the list of places is already
    // filled in for the text to use.
    EXPECT_EQ(fx.gi.printed(), "In game's words: the yard.\n");
    // Cloning prints nothing. It has to come first, because the checks on "sword2" below need the
    // copy, which the file does not contain.
    EXPECT_EQ(interpret(fx, "forge"), "");
    EXPECT_EQ(interpret(fx, "hint"), "Try the yard.\n");
    EXPECT_EQ(interpret(fx, "call"), "2 loud.\n");
    // The weight of 3 is stored only in the type, so the copy must have kept its link to that type
    // or received its values.
    EXPECT_EQ(fx.engine->eval_string("#sword2:weight# #game:mood#"), "3 calm");
    fx.gi.clear();
    // The action also comes from the type, but $thisobject$ must name the copy it runs on, not the
    // original "sword".
    fx.engine->run_script("doaction <sword2; swing>");
    EXPECT_EQ(fx.gi.printed(), "Swinging sword2.\n");
    interpret(fx, "go to the yard");
    EXPECT_EQ(fx.engine->state.location, "yard");
    EXPECT_TRUE(fx.gi.diagnostics().empty());
}

}  // namespace
