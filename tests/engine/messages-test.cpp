// messages-test.cpp: the standard messages, the game's "error" overrides and the pronoun texts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/engine-fixture.h"
#include "support/trace-capture.h"

namespace {

// Checks what display_error prints for a message name and an object, using built-in texts, texts
// from a game's error lines, and names that match neither. Each test loads a generated game, asks
// for messages by name, and compares the printed text and often the diagnostics too. The engine
// keeps the pronoun variables from one call to the next, so the order of calls inside a test can
// change the result. The object blocks supply one object without pronoun properties and two with
// them.
const char* const objects_blocks =
    "define room <room>\n"
    "define object <lamp>\n"
    "end define\n"
    "define object <guard>\n"
    "properties <gender=he; article=it>\n"
    "end define\n"
    "define object <crowd>\n"
    "properties <gender=they; article=them>\n"
    "end define\n"
    "end define\n";

struct Messages : EngineFixture, ::testing::Test {
    // Clears the captured output first, so the returned text belongs to this call alone. The
    // engine itself is not reset, so pronouns left by an earlier object are still there.
    std::string say(const std::string& name, const std::string& object)
    {
        gi.clear();
        engine->display_error(name, object);
        return gi.printed();
    }
};

} // namespace

TEST_F(Messages, BuiltInTexts)
{
    load_game(fixture_game("", objects_blocks));
    // display_error receives only a name and an object, so the word quoted by badpronoun has to be
    // in this variable beforehand.
    engine->set_svar("quest.error.pronoun", "them");
    struct Case {
        const char* name;
        const char* object;
        const char* expected;
    };
    // All rows run on one loaded game. A row whose text has a gender or article in it names its
    // object, so it does not depend on the row before. For guard, gender "he" becomes the raised
    // "He" and article "it" ends the sentence.
    const Case cases[] = {
        {"badcommand", "",
         "I don't understand your command. Type HELP for a list of valid commands.\n"},
        {"badgo", "",
         "I don't understand your use of 'GO' - you must either GO in some direction, "
         "or GO TO a place.\n"},
        {"badgive", "", "You didn't say who you wanted to give that to.\n"},
        {"badcharacter", "", "I can't see anybody of that name here.\n"},
        {"noitem", "", "You don't have that.\n"},
        {"itemunwanted", "guard", "He doesn't want it.\n"},
        {"badlook", "", "You didn't say what you wanted to look at.\n"},
        {"badthing", "", "I can't see that here.\n"},
        {"defaultlook", "lamp", "Nothing out of the ordinary.\n"},
        {"defaultspeak", "lamp", "It says nothing.\n"},
        {"baditem", "", "I can't see that anywhere.\n"},
        {"defaulttake", "lamp", "You pick it up.\n"},
        {"baduse", "", "You didn't say what you wanted to use that on.\n"},
        {"defaultuse", "", "You can't use that here.\n"},
        {"defaultout", "", "There's nowhere you can go out to around here.\n"},
        {"badplace", "", "You can't go there.\n"},
        {"defaultexamine", "lamp", "Nothing out of the ordinary.\n"},
        {"badtake", "lamp", "You can't take it.\n"},
        {"cantdrop", "", "You can't drop that here.\n"},
        {"defaultdrop", "crowd", "You drop them.\n"},
        {"baddrop", "", "You are not carrying such a thing.\n"},
        {"badpronoun", "", "I don't know what 'them' you are referring to.\n"},
        {"badexamine", "", "You didn't say what you wanted to examine.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(say(c.name, c.object), c.expected) << c.name;
        EXPECT_TRUE(gi.diagnostics().empty()) << c.name;
    }
}

TEST_F(Messages, PronounVariables)
{
    load_game(fixture_game("", objects_blocks));
    // Only the pronoun is substituted and the verb stays as written, so gender "they" gives "They
    // says".
    EXPECT_EQ(say("defaultspeak", "crowd"), "They says nothing.\n");
    EXPECT_EQ(engine->get_svar("quest.error.gender"), "they");
    EXPECT_EQ(engine->get_svar("quest.error.article"), "them");

    // No object: the earlier values stay.
    EXPECT_EQ(say("itemunwanted", ""), "They doesn't want them.\n");
    EXPECT_EQ(engine->get_svar("quest.error.gender"), "they");

    // An object without the properties falls back to "it" for both.
    EXPECT_EQ(say("badtake", "lamp"), "You can't take it.\n");
    // The fallback is stored as well as printed. It replaces the "they" and "them" left by crowd,
    // which a later message without an object would otherwise pick up.
    EXPECT_EQ(engine->get_svar("quest.error.gender"), "it");
    EXPECT_EQ(engine->get_svar("quest.error.article"), "it");
}

TEST_F(Messages, GameOverrides)
{
    // The lines cover a repeated name, blanks around both parts, a missing semicolon, a name with
    // no built-in text, and empty brackets. None of these may produce a diagnostic.
    load_game(fixture_game("error <badcommand; what now?>\n"
                           "error <badcommand; second text>\n"
                           "error <  badgo  ;   Go where, exactly?  >\n"
                           "error <badthing>\n"
                           "error <custom;Made up #quest.error.article#.>\n"
                           "error <badtake; No, #quest.error.gender# stays.>\n"
                           "error <>\n",
                           objects_blocks));
    struct Case {
        const char* label;
        const char* name;
        const char* object;
        const char* expected;
    };
    // With no semicolon, "badthing" serves as both name and text, giving "Badthing". The custom
    // row takes its article from guard, hence "it". In the badtake row "he" falls inside the
    // sentence and stays in lower case.
    const Case cases[] = {
        {"first line wins, first letter raised", "badcommand", "", "What now?\n"},
        {"name and text trimmed", "badgo", "", "Go where, exactly?\n"},
        {"no semicolon: contents are the text", "badthing", "", "Badthing\n"},
        {"a name outside the table", "custom", "guard", "Made up it.\n"},
        {"override substitutes", "badtake", "guard", "No, he stays.\n"},
        {"others keep their defaults", "noitem", "", "You don't have that.\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(say(c.name, c.object), c.expected) << c.label;
        EXPECT_TRUE(gi.diagnostics().empty()) << c.label;
    }
}

TEST_F(Messages, BadLinesAndNames)
{
    load_game(fixture_game("error badcommand; what?\n"
                           "error\n"
                           "error <badplace;Nope.>\n",
                           objects_blocks));
    EXPECT_EQ(say("badcommand", ""),
              "I don't understand your command. Type HELP for a list of valid commands.\n");
    // The whole list is compared, so each bad line must be reported once, in file order and with
    // its full text. The first line holds a name and a semicolon but no brackets, so it does not
    // replace the built-in text.
    EXPECT_EQ(gi.diagnostics(), (std::vector<std::string>{
                                    "Bad error line: error badcommand; what?",
                                    "Bad error line: error",
                                }));

    // A good override after a bad line still counts.
    EXPECT_EQ(say("badplace", ""), "Nope.\n");

    // An unknown name prints nothing to the player; the only sign of it is the diagnostic.
    EXPECT_EQ(say("nosuchmessage", ""), "");
    EXPECT_EQ(gi.diagnostics().back(), "Bad error name nosuchmessage");
    // Names are exact: case matters.
    EXPECT_EQ(say("BadThing", ""), "");
    EXPECT_EQ(gi.diagnostics().back(), "Bad error name BadThing");
}

TEST_F(Messages, Traces)
{
    load_game(fixture_game("", objects_blocks));
    // Created after loading, so that the captured text begins with the trace of the first message.
    TraceCapture traces;
    engine->display_error("noitem", "");
    // Copied before the second call, so the check for position 0 below concerns the first message
    // alone.
    const std::string plain = traces.text();
    engine->display_error("itemunwanted", "guard");
    const std::string all = traces.text();

    EXPECT_EQ(plain.find("display_error (noitem, )\n"), 0u);
    EXPECT_NE(all.find("display_error (itemunwanted, guard)\n"), std::string::npos);
    // The trace gives the pronouns found for guard, not just the arguments passed in.
    EXPECT_NE(all.find("gender he, article it"), std::string::npos);
}

// Through a whole turn: a command nothing understands prints the game's own question.
TEST_F(Messages, BadCommandOverrideInATurn)
{
    start_game(fixture_game("error <badcommand;pardon?>", objects_blocks));
    engine->run_command("xyzzy");
    const std::string out = gi.printed();
    // A substring search is used because the output is not cleared after the start, so it can also
    // hold what the game printed on opening.
    EXPECT_NE(out.find("Pardon?\n"), std::string::npos) << out;
    // The override must replace the built-in text, not be printed next to it.
    EXPECT_EQ(out.find("I don't understand"), std::string::npos) << out;
}
