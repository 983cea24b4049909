// resolve-test.cpp: typed names resolved to objects, synonyms, and the game's own commands.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/command-helpers.h"
#include "support/engine-fixture.h"
#include "util/keth-error.h"

namespace {

// Each object carries one naming trait for the table below: two balls share an alias, gecko's
// alias hides its internal name, and stick has a malformed alt line before a good one. The object
// far sits in another room, so it tests reach and not spelling.
const char* const resolve_blocks = R"(
define room <room>
    define object <ball1>
        alias <ball>
        detail <red ball>
    end define
    define object <ball2>
        alias <ball>
    end define
    define object <lamp>
        alias <lamp>
        prefix <the>
        suffix <please>
    end define
    define object <gecko>
        alias <Gecko Key>
    end define
    define object <coin>
        hidden
    end define
    define object <ghost>
        invisible
    end define
    define object <rope>
        alt <rope; coil; long>
        alt <lasso>
    end define
    define object <cup>
        alias <Cup>
        prefix <A Tin>
        suffix <Please>
    end define
    define object <stick>
        alt stick
        alt <stick; twig>
    end define
end define

define room <elsewhere>
    define object <far>
    end define
end define
)";

// Loads the blocks afresh for each test and wraps a single typed text as a binding, so a test can
// compare plain strings. The helper also checks how the binding's name changes.
class Resolve : public ::testing::Test {
protected:
    EngineFixture f;
    void SetUp() override { load_in_room(f, fixture_game("", resolve_blocks)); }

    // The internal name the text resolves to, or "" when nothing was found.
    std::string resolve(const std::string& text, bool exact = false,
                        const std::vector<std::string>* scope = nullptr)
    {
        // The @ marks a binding whose text must become an object. Success drops the mark and
        // replaces the text with the internal name; failure leaves the name as it was, which the
        // two checks below rely on.
        std::vector<match_binding> bindings{match_binding("@object", 0)};
        bindings[0].set(text, static_cast<unsigned>(text.size()));
        // Output is cleared on every call, so what a test reads afterwards belongs to the last
        // lookup alone.
        f.gi.clear();
        bool ok = scope ? f.engine->resolve_bindings_in_scope(bindings, *scope, exact)
                        : f.engine->resolve_bindings(bindings, exact);
        if (!ok) {
            EXPECT_EQ(bindings[0].var_name, "@object");
            return "";
        }
        EXPECT_EQ(bindings[0].var_name, "object");
        return bindings[0].var_text;
    }
};

struct resolve_case {
    const char* name;
    const char* text;
    bool exact;
    const char* expected;
};

TEST_F(Resolve, NamesTable)
{
    // With exact false, an alias replaces the internal name, so gecko finds nothing until exact is
    // true. Prefix and suffix may be stripped repeatedly: "the the lamp please please" loses two
    // words at each end and leaves lamp. An expected "" means nothing was found.
    const resolve_case cases[] = {
        {"alias", "lamp", false, "lamp"},
        {"prefix", "the lamp", false, "lamp"},
        {"suffix", "lamp please", false, "lamp"},
        {"prefix and suffix, twice each", "the the lamp please please", false, "lamp"},
        {"prefix needs its blank", "thelamp", false, ""},
        {"prefix alone", "the", false, ""},
        {"capitalised alias, typed lower case", "gecko key", false, "gecko"},
        {"capitalised alias, typed as written", "Gecko Key", false, "gecko"},
        {"internal name hidden behind an alias", "gecko", false, ""},
        {"internal name through exec", "gecko", true, "gecko"},
        {"internal name through exec, any case", "GECKO", true, "gecko"},
        {"no alias: the internal name", "rope", false, "rope"},
        {"alt words joined", "long coil", false, "rope"},
        {"only the first alt line counts", "lasso", false, ""},
        {"capitalised prefix and suffix", "a tin cup please", false, "cup"},
        {"alt line after a bad one", "twig", false, "stick"},
        {"hidden", "coin", false, ""},
        {"invisible is still found", "ghost", false, "ghost"},
        {"another room", "far", false, ""},
        {"empty text", "", false, ""},
    };
    for (const resolve_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(resolve(row.text, row.exact), row.expected);
    }
}

TEST_F(Resolve, NotInReachSaysSo)
{
    EXPECT_EQ(resolve("far"), "");
    EXPECT_EQ(f.gi.printed(), "You don't see any far.\n");
    // Empty text is reported like any other name, which leaves a blank before the full stop.
    EXPECT_EQ(resolve(""), "");
    EXPECT_EQ(f.gi.printed(), "You don't see any .\n");

    // Each binding is tried: two objects out of reach give two lines.
    std::vector<match_binding> bindings{match_binding("@a", 0), match_binding("text", 0),
                                        match_binding("@b", 0)};
    // The middle binding has no @, so it must pass through untouched even though its neighbours
    // both fail.
    bindings[0].set("far", 0);
    bindings[1].set("left alone", 0);
    bindings[2].set("nothing", 0);
    f.gi.clear();
    EXPECT_FALSE(f.engine->resolve_bindings(bindings, false));
    EXPECT_EQ(f.gi.printed(), "You don't see any far.\nYou don't see any nothing.\n");
    EXPECT_EQ(bindings[1].var_text, "left alone");
}

TEST_F(Resolve, LongStrippableTextStaysFast)
{
    // 25 prefixes and 15 suffixes surround a word that matches nothing, so no early success can
    // cut the search short. Trying every order of stripping them separately would mean about 40
    // billion paths (40 choose 15).
    std::string text;
    for (int i = 0; i < 25; ++i)
        text += "the ";
    text += "lamb";
    for (int i = 0; i < 15; ++i)
        text += " please";
    auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(resolve(text), "");
    // The first 100 characters are exactly the 25 copies of "the ", four characters each, so this
    // text does resolve once they are stripped.
    EXPECT_EQ(resolve(text.substr(0, 100) + "lamp please"), "lamp");
    auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 1000);
}

TEST_F(Resolve, GameScopeAdmitsEverything)
{
    // The same name fails in the table above, where the player's surroundings are the scope;
    // naming game as the scope lifts that limit.
    const std::vector<std::string> scope = {"game"};
    EXPECT_EQ(resolve("far", false, &scope), "far");
}

TEST_F(Resolve, BadAltLineIsReported)
{
    // The lookup goes past the malformed line to the next alt line, so the report comes along with
    // a successful match and does not replace it.
    EXPECT_EQ(resolve("twig"), "stick");
    std::vector<std::string> diags = f.gi.diagnostics();
    ASSERT_FALSE(diags.empty());
    EXPECT_NE(diags[0].find("Expected param after alt in "), std::string::npos);
    EXPECT_NE(diags[0].find("alt stick"), std::string::npos);
}

TEST_F(Resolve, TwoMatchesAskWhichInObjectOrder)
{
    carry(f, "ball2");
    // Answers count from zero in object order, so 1 picks ball2. ball1 is offered by its detail,
    // and ball2, which has none, by its alias.
    f.gi.choice_answers = {1};
    EXPECT_EQ(resolve("ball"), "ball2");
    // The carried ball is not preferred; the question shows detail before alias.
    EXPECT_EQ(f.gi.texts_of("make_choice"),
              std::vector<std::string>{"Which ball do you mean?|red ball|ball"});

    f.gi.choice_answers = {0};
    EXPECT_EQ(resolve("ball"), "ball1");
}

TEST_F(Resolve, ListContentsLeavesOutHiddenAndInvisible)
{
    auto entries = f.engine->list_contents("room");
    // Seven of the nine objects remain, without coin and ghost. Entries show the alias, or the
    // internal name when there is none, and leave out the prefix and suffix. Equal names are not
    // merged, so ball appears twice.
    std::vector<std::vector<std::string>> expected = {
        {"ball", "object"}, {"ball", "object"}, {"lamp", "object"},
        {"Gecko Key", "object"}, {"rope", "object"}, {"Cup", "object"},
        {"stick", "object"},
    };
    EXPECT_EQ(entries, expected);
    // An unknown room yields an empty list and not an error.
    EXPECT_TRUE(f.engine->list_contents("nowhere").empty());
}

TEST(Synonyms, SubstitutedAsWholeWords)
{
    EngineFixture f;
    // One line has no equals sign and one has nothing after it; the good lines must still work
    // with both in the block.
    load_in_room(f, fixture_game("", R"(
define room <room>
end define

define synonyms
    pick up; grab = take
    x = x y
    Lantern = lamp
    broken line
    empty =
end define
)"));
    // In the self-containing case each x becomes "x y" once. The inserted x is not looked at
    // again, or the replacement would never end.
    const struct {
        const char* name;
        const char* command;
        const char* expected;
    } cases[] = {
        {"phrase", "pick up lamp", "take lamp"},
        {"second word of a line", "grab lamp", "take lamp"},
        {"not a whole word", "grabbing lamp", "grabbing lamp"},
        {"self-containing", "x x", "x y x y"},
        {"capitalised synonym word", "get lantern", "get lamp"},
        {"nothing to do", "look", "look"},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(f.engine->substitute_synonyms(row.command), row.expected);
    }
}

// Each line multiplies the text by 700: the third would need gigabytes.
TEST(Synonyms, ExpandingLinesStayBounded)
{
    // This is 700 words, 1399 characters. A second full line gives 490,000 words, or 979,999
    // characters.
    std::string many = "a";
    for (int i = 1; i < 700; ++i)
        many += " a";
    const std::string line = "    a = " + many + "\n";
    EngineFixture f;
    load_in_room(f, fixture_game("", "define room <room>\nend define\n\ndefine synonyms\n" +
                                         line + line + line + "end define\n"));
    auto start = std::chrono::steady_clock::now();
    const std::string result = f.engine->substitute_synonyms("a");
    auto spent = std::chrono::steady_clock::now() - start;
    // One line alone gives 1399 characters, so passing 8192 proves that expansion went on after
    // the first line. The upper limit of 4 MiB leaves room for the second line in full but not for
    // the third.
    EXPECT_GT(result.size(), size_t(1) << 13);
    EXPECT_LT(result.size(), size_t(4) << 20);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 1000);
}

TEST(Synonyms, NoBlockLeavesTheCommand)
{
    EngineFixture f;
    load_in_room(f, fixture_game("", "define room <room>\nend define\n"));
    // The capitals show that the command comes back exactly as typed.
    EXPECT_EQ(f.engine->substitute_synonyms("Pick Up"), "Pick Up");
}

// The order of lines matters here: the malformed wait precedes the good one, and the second poke
// line would accept any text that the first one turns down. The shout pattern has a single hash on
// purpose.
const char* const command_blocks = R"(
define room <room>
    command <jump> msg <Room jump.>
    command wait
    command <wait>
    command <JUMP HIGH> msg <Whee.>
    command <open #@thing#; unlock #@thing#> msg <Opened #thing#.>
    command <kick #@thing#> msg <Kicked.>
    command <poke #@thing#; poke #what#> msg <Poked by alternative.>
    command <poke #what#> msg <Poked by line.>
    command <say #words#> msg <You say #words#.>
    command <shout #words> msg <Never.>
    define object <door>
        alias <wooden door>
    end define
end define

define room <elsewhere>
    define object <far>
    end define
end define
)";

// The game block repeats the room's jump and kick with other messages, so the output tells which
// block answered; dance exists only in the game block.
class GameCommands : public ::testing::Test {
protected:
    EngineFixture f;
    void SetUp() override
    {
        load_in_room(f, fixture_game("command <jump> msg <Game jump.>\n"
                                 "command <kick #@thing#> msg <Game kick.>\n"
                                 "command <dance> msg <Game dance.>",
                                 command_blocks));
    }
};

TEST_F(GameCommands, RoomBeforeGame)
{
    EXPECT_EQ(interpret(f, "jump"), "Room jump.\n");
    EXPECT_EQ(interpret(f, "dance"), "Game dance.\n");
}

TEST_F(GameCommands, AlternativesBindTheInternalName)
{
    // Only the second alternative of the line fits. The alias typed by the player is bound as
    // door, and the variable keeps that value after the command.
    EXPECT_EQ(interpret(f, "unlock wooden door"), "Opened door.\n");
    EXPECT_EQ(f.engine->get_svar("thing"), "door");
}

TEST_F(GameCommands, TextVariablesKeepTheTypedText)
{
    EXPECT_EQ(interpret(f, "say Hello There", true), "You say Hello There.\n");
    EXPECT_EQ(f.engine->get_svar("words"), "Hello There");
}

TEST_F(GameCommands, CapitalisedPatternMatchesTypedText)
{
    EXPECT_EQ(interpret(f, "jump high"), "Whee.\n");
}

TEST_F(GameCommands, NoScriptStillHandlesAndBadLineIsSkipped)
{
    // It starts false, so the check below proves that the call set it. A matching command counts
    // as handled even though it has no script and prints nothing.
    bool handled = false;
    EXPECT_EQ(interpret(f, "wait", false, false, &handled), "");
    EXPECT_TRUE(handled);
    EXPECT_EQ(f.gi.diagnostics(), std::vector<std::string>{"Bad command line: command wait"});
}

TEST_F(GameCommands, ObjectOutOfReachGoesOnToTheGameBlock)
{
    // The room's pattern matches but its object is not here; the game's runs next.
    EXPECT_EQ(interpret(f, "kick far"), "You don't see any far.\nYou don't see any far.\n");
    // With the object in reach the room's line runs, and the game's own kick adds nothing.
    EXPECT_EQ(interpret(f, "kick wooden door"), "Kicked.\n");
}

TEST_F(GameCommands, ObjectOutOfReachEndsTheBlock)
{
    // Neither the later alternative nor the later line of the same block is tried.
    bool handled = true;
    // The pattern "poke #what#" would take any text, so this single line of output shows that the
    // failed object stopped the search.
    EXPECT_EQ(interpret(f, "poke far", false, false, &handled), "You don't see any far.\n");
    EXPECT_FALSE(handled);
    // Both alternatives share the one script, so the message is the same whichever of them
    // matched.
    EXPECT_EQ(interpret(f, "poke wooden door"), "Poked by alternative.\n");
}

TEST_F(GameCommands, NormalSkipsTheGameCommands)
{
    // It starts true, so false must have been written by the call. The same word runs the game's
    // command when the fourth argument is left out.
    bool handled = true;
    EXPECT_EQ(interpret(f, "dance", true, true, &handled), "");
    EXPECT_FALSE(handled);
}

TEST_F(GameCommands, UnpairedHashReachesTheCaller)
{
    // A malformed pattern throws instead of counting as no match, so whoever calls this has to
    // catch KethError.
    EXPECT_THROW(f.engine->interpret_command("shout hi", false, false), KethError);
    bool handled = true;
    interpret(f, "whisper hi", false, false, &handled);
    EXPECT_FALSE(handled);
}

TEST(GameCommandsBlock, MissingBlockIsNotHandled)
{
    EngineFixture f;
    load_in_room(f, fixture_game("", "define room <room>\nend define\n"));
    // A null block is treated as one without a matching command, so a caller may pass on a failed
    // block lookup.
    EXPECT_FALSE(f.engine->try_block_commands("jump", nullptr, false));
}

}  // namespace
