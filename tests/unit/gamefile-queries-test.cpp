// gamefile-queries-test.cpp: properties, actions, types and variables as the file states them.
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/gamefile-load.h"
#include "util/keth-error.h"

namespace {

// Checks the queries a loaded KethFile answers, on a sample game whose statements collide on
// purpose: lines before and after a type, types that name other types, types in a loop. file()
// loads this text with generated types appended, and every test but the last reads that shared
// object. Property and action lookups return or set a found flag and write the value through a
// reference; bad variables and references throw a KethError whose text is compared.
const char* const query_game =
    "define game <g>\n"
    "properties <started; mood=calm>\naction <ring> msg <Ding.>\ntype <base>\n"
    "description <Somewhere.>\n"
    "define variable <score>\ntype numeric\nvalue <7>\nvalue <9>\nend define\n"
    "define variable <plain>\nvalue <3>\nend define\n"
    "define variable <name>\ntype string\nvalue <Bob>\nend define\n"
    "define variable <weird>\ntype bogus\nend define\n"
    "define variable <novalue>\ntype string\nend define\n"
    "define variable <badvalue>\ntype string\nvalue Bob\nend define\n"
    "end define\n"
    "define type <box>\nsize = 9\nopen\nlid = wood  \ncontents =\nbad line here\n"
    "type <base>\nproperties <listed; shade=red>\naction <shut> msg <Shut.>\n"
    "open = msg <Opened.>\nend define\n"
    "define type <base>\nbase = yes\nopen\nend define\n"
    "define type <loop>\ntype <loop>\nx = 1\nend define\n"
    "define type <ping>\ntype <pong>\nend define\n"
    "define type <pong>\ntype <ping>\ny = 2\nend define\n"
    "define type <fan>\ntype <fan2>\ntype <fan2>\nend define\n"
    "define room <hall>\nproperties <dark>\nend define\n"
    "define object <lamp>\nproperties <heavy; weight=5; spaced = 5 >\n"
    "properties <lit>\nproperties <not lit>\ntype <box>\nproperties <size=2>\n"
    "take msg <Taken.>\naction <drop>\ntype <ghost>\ntype ghost\nproperties ghost\n"
    "end define\n"
    "define object <crate>\nproperties <size=2>\ntype <box>\nexamine <A crate.>\n"
    "action <shut> msg <Slam.>\n"
    "end define\n"
    "define object <cycle>\ntype <loop>\ntype <ping>\ntype <fan>\nend define\n";

// The text is loaded on the first call and kept; the object is const, so no test can change what
// another sees.
const KethFile& file()
{
    static const KethFile loaded = [] {
        // Twenty levels of a type named twice: a walk without a budget never ends.
        std::string fan;
        // This defines fan2 to fan21, each naming the next twice; fan22 has no definition.
        // Followed blindly from fan, the visits double at every step, and fan21 alone would be
        // reached 2^20, or 1048576, times.
        for (int i = 2; i < 22; ++i) {
            const std::string next = "fan" + std::to_string(i + 1);
            fan += "define type <fan" + std::to_string(i) + ">\ntype <" + next + ">\ntype <" +
                   next + ">\nend define\n";
        }
        return load_text(std::string(query_game) + fan);
    }();
    return loaded;
}

// For actions, prop holds the action's name and value its script. A lookup that finds nothing is
// expected to give "!" as its value.
struct PropertyCase {
    const char* name;
    std::string obj;
    std::string prop;
    bool found;
    std::string value;
};

}  // namespace

TEST(GamefileQueries, ObjectProperties)
{
    // The last statement wins, and a type counts where its line stands: lamp names box and then
    // sets size=2, giving 2, while crate sets 2 first and gets box's 9. In a properties list the
    // space after = is kept, so spaced gives " 5"; in a type's own line it is dropped, so lid
    // gives wood.
    const PropertyCase cases[] = {
        {"flag", "lamp", "heavy", true, ""},
        {"value", "lamp", "weight", true, "5"},
        {"value keeps its spaces", "lamp", "spaced", true, " 5"},
        {"negated later", "lamp", "lit", false, "!"},
        {"own line after type wins", "lamp", "size", true, "2"},
        {"type after own line wins", "crate", "size", true, "9"},
        {"from a type", "lamp", "lid", true, "wood"},
        {"empty type value", "lamp", "contents", true, ""},
        {"from the inherited type", "lamp", "base", true, "yes"},
        {"shorthand property", "crate", "examine", true, "A crate."},
        {"type properties line", "lamp", "listed", true, ""},
        {"type properties line with a value", "crate", "shade", true, "red"},
        {"game property", "game", "mood", true, "calm"},
        {"game type", "game", "base", true, "yes"},
        {"game description", "game", "description", true, "Somewhere."},
        {"room property", "hall", "dark", true, ""},
        {"missing", "lamp", "colour", false, "!"},
        {"not a room or object", "box", "size", false, "!"},
        {"looping types end", "cycle", "x", true, "1"},
        {"types looping through two", "cycle", "y", true, "2"},
        {"fanning types end", "cycle", "nothing", false, "!"},
    };
    for (const PropertyCase& c : cases) {
        // No row expects this marker, so a lookup that leaves the value unwritten fails the check,
        // even when nothing is found.
        std::string value = "unchanged";
        EXPECT_EQ(file().get_obj_property(c.obj, c.prop, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
}

TEST(GamefileQueries, ObjectActions)
{
    // The order rule holds here too: crate's own shut follows type <box> and replaces Shut with
    // Slam. A bare word such as open in base is an action with an empty script, which the game
    // gets through its type.
    const PropertyCase cases[] = {
        {"own action", "lamp", "take", true, "msg <Taken.>"},
        {"empty action", "lamp", "drop", true, ""},
        {"type action", "crate", "open", true, "msg <Opened.>"},
        {"type action line", "lamp", "shut", true, "msg <Shut.>"},
        {"own action after the type's", "crate", "shut", true, "msg <Slam.>"},
        {"game action", "game", "ring", true, "msg <Ding.>"},
        {"game action from its type", "game", "open", true, ""},
        {"missing", "lamp", "eat", false, "!"},
        {"nonexistent object", "nobody", "take", false, "!"},
    };
    for (const PropertyCase& c : cases) {
        std::string script = "unchanged";
        EXPECT_EQ(file().get_obj_action(c.obj, c.prop, script), c.found) << c.name;
        EXPECT_EQ(script, c.value) << c.name;
    }
}

TEST(GamefileQueries, TypeLookupsUpdateThePair)
{
    bool found = true;
    std::string value = "kept";
    // The pair is passed in and out: an unknown type must leave both as they were, here true and
    // kept.
    file().get_type_property("nosuchtype", "size", found, value);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, "kept");

    found = false;
    file().get_type_property("box", "open", found, value);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, "msg <Opened.>");

    // Cleared again, or the true from the last lookup would hide a failed one.
    found = false;
    value = "!";
    file().get_type_action("box", "open", found, value);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, "msg <Opened.>");

    found = false;
    value = "!";
    file().get_type_action("base", "open", found, value);
    EXPECT_TRUE(found);
    EXPECT_EQ(value, "");
}

TEST(GamefileQueries, StaticVariables)
{
    // score states 7 and then 9, and the last value counts. plain has no type and is read as
    // numeric.
    EXPECT_EQ(file().static_ivar_lookup("score"), "9");
    EXPECT_EQ(file().static_ivar_lookup("plain"), "3");
    EXPECT_EQ(file().static_ivar_lookup("undefined"), "-32768");
    EXPECT_EQ(file().static_svar_lookup("name"), "Bob");
    EXPECT_EQ(file().static_svar_lookup("undefined"), "");
    EXPECT_EQ(file().static_svar_lookup("novalue"), "");

    struct Failure {
        const char* name;
        bool string_lookup;
        std::string var;
        std::string message;
    };
    const Failure failures[] = {
        {"string as number", false, "name", "Trying to evaluate string var 'name' as numeric"},
        {"number as string", true, "score", "Trying to evaluate int var 'score' as string"},
        {"bad type numeric", false, "weird", "Bad variable type bogus"},
        {"bad type string", true, "weird", "Bad variable type bogus"},
        {"untyped as string", true, "plain", "plain is a numeric variable"},
        {"bad value", true, "badvalue", "Expected param after value in value Bob"},
    };
    for (const Failure& f : failures) {
        try {
            if (f.string_lookup)
                file().static_svar_lookup(f.var);
            else
                file().static_ivar_lookup(f.var);
            ADD_FAILURE() << f.name << ": no failure";
        } catch (const KethError& e) {
            EXPECT_EQ(e.what(), f.message) << f.name;
        }
    }
}

TEST(GamefileQueries, StaticReferences)
{
    // expected is the resulting text in the first table and the error's text in the second.
    struct RefCase {
        const char* name;
        std::string text;
        std::string expected;
    };
    // Percent signs enclose a numeric variable, hashes a string variable, and a colon inside
    // hashes splits object from property. A property not found puts "!" into the text.
    const RefCase cases[] = {
        {"plain", "no refs", "no refs"},
        {"numeric", "%score% points", "9 points"},
        {"string", "hi #name#!", "hi Bob!"},
        {"object property", "#lamp:weight#", "5"},
        {"missing property", "#lamp:nothing#", "!"},
        {"missing object", "#ghost:x#", "!"},
        {"several", "%plain%#name#%score%", "3Bob9"},
        {"empty", "", ""},
    };
    for (const RefCase& c : cases)
        EXPECT_EQ(file().eval_static_refs(c.text), c.expected) << c.name;

    const RefCase failures[] = {
        {"odd hashes", "a#b", "Error processing 'a#b', odd hashes"},
        {"unmatched percent", "100%", "Error processing '100%', unmatched %"},
    };
    for (const RefCase& c : failures) {
        try {
            file().eval_static_refs(c.text);
            ADD_FAILURE() << c.name << ": no failure";
        } catch (const KethError& e) {
            EXPECT_EQ(e.what(), c.expected) << c.name;
        }
    }
}

TEST(GamefileQueries, Keys)
{
    // Keys come from the object and its types together: examine from crate, lid from box, base
    // from the type that box itself names. An action line, such as the one for shut, adds no key.
    EXPECT_EQ(file().get_obj_keys("crate"),
              (std::set<std::string>{"size", "lid", "contents", "open", "base", "examine", "listed",
                                     "shade"}));
    // hall gives none, although its property dark can be looked up.
    EXPECT_TRUE(file().get_obj_keys("hall").empty());
    EXPECT_TRUE(file().get_obj_keys("nobody").empty());
    EXPECT_EQ(file().get_obj_keys("cycle"), (std::set<std::string>{"x", "y"}));

    std::set<std::string> keys{"already"};
    // Adds to the set it is given, so already stays. The bare open in base is left out; base = yes
    // is counted.
    file().get_type_keys("base", keys);
    EXPECT_EQ(keys, (std::set<std::string>{"already", "base"}));
}

// Items that look nearly like a flag, a negation or a value: each answers only in its exact form.
TEST(GamefileQueries, NearMissItems)
{
    const KethFile odd = load_text(
        "define game <g>\nend define\n"
        "define type <worn>\nproperties <not  dim; shiny=yes; not shiny ; =bare; gleam = ;;>\n"
        "end define\n"
        "define object <coin>\ntype <worn>\nproperties <nothing; not nothingness>\nend define\n");
    // shiny is set and then negated, so it is gone. The item =bare gives the empty key a value,
    // which the empty items after it replace with "". nothing begins with not but has no space
    // after it, so it is an ordinary flag.
    const PropertyCase cases[] = {
        {"negation needs one space", "coin", "dim", false, "!"},
        {"negation after a value", "coin", "shiny", false, "!"},
        {"empty items after an empty key", "coin", "", true, ""},
        {"empty value", "coin", "gleam", true, ""},
        {"longer negation", "coin", "nothing", true, ""},
        {"negation of a longer name", "coin", "nothingness", false, "!"},
    };
    for (const PropertyCase& c : cases) {
        std::string value = "unchanged";
        EXPECT_EQ(odd.get_obj_property(c.obj, c.prop, value), c.found) << c.name;
        EXPECT_EQ(value, c.value) << c.name;
    }
    // Negated names are listed as well: shiny and nothingness appear here, though their lookups
    // above find nothing.
    EXPECT_EQ(odd.get_obj_keys("coin"),
              (std::set<std::string>{"", "dim", "gleam", "nothing", "nothingness", "shiny"}));
}
