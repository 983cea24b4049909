// loader-normalise-test.cpp: shorthand room and object lines and the splitting of properties.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/gamefile-load.h"

namespace {

using Lines = std::vector<std::string>;

// One line is put into a block of the given kind, and expected is the complete body that block has
// after loading, so an extra line fails a case as surely as a missing one.
struct NormaliseCase {
    const char* name;
    std::string kind;
    std::string line;
    Lines expected;
};

// The body a one-line block of the kind gets; the file defines the variables and objects
// the references name.
Lines normalised(const std::string& kind, const std::string& line)
{
    // The order matters: <anvil> stands before <subject> because an object's references see only
    // blocks built earlier. heavyval holds the name of that object, which lets a case reach its
    // weight through the variable. score has no type line and is read as a number.
    const std::string text = "define game <g>\n"
                             "define variable <heavyval>\ntype string\nvalue <anvil>\n"
                             "end define\n"
                             "define variable <score>\nvalue <12>\nend define\n"
                             "end define\n"
                             "define object <anvil>\nproperties <weight=50>\nend define\n"
                             "define " + kind + " <subject>\n" + line + "\nend define\n";
    return block_lines(load_text(text), kind, "subject");
}

}  // namespace

TEST(LoaderNormalise, ObjectLines)
{
    // A word followed directly by a parameter becomes a property, while one followed by a script
    // becomes an action: compare the two "take" cases. Spacing is part of the result, so the forms
    // of "use" with a target keep two spaces before the script where "give" has one. The nested
    // reference resolves from the inside: #(heavyval):weight# becomes anvil:weight, which is 50. A
    // property that is not found gives "!". In the runs case the item holding one blank counts as
    // empty, so ";;; ;" between a and =x leaves a single <>.
    const NormaliseCase cases[] = {
        {"flag", "object", "hidden", {"properties <hidden>"}},
        {"alias", "object", "alias <brass lamp>", {"properties <alias=brass lamp>"}},
        {"alias split", "object", "alias <a; b>", {"properties <alias=a>", "properties <b>"}},
        {"after parameter dropped", "object", "alias <a> extra", {"properties <alias=a>"}},
        {"take flag", "object", "take", {"properties <take>"}},
        {"take text", "object", "take <You take it.>", {"properties <take=You take it.>"}},
        {"take script", "object", "take msg <Taken.>", {"action <take> msg <Taken.>"}},
        {"use on object", "object", "use on <door> msg <It opens.>",
         {"action <use on door>  msg <It opens.>"}},
        {"use on anything", "object", "use on anything msg <No.>",
         {"action <use on anything>  msg <No.>"}},
        {"use on bad", "object", "use on door", {"ERROR: use on door"}},
        {"use object", "object", "use <key> msg <Click.>", {"action <use key>  msg <Click.>"}},
        {"use anything", "object", "use anything msg <x>", {"action <use anything>  msg <x>"}},
        {"use script", "object", "use msg <Used.>", {"action <use> msg <Used.>"}},
        {"use alone", "object", "use", {"action <use> "}},
        {"give to object", "object", "give to <troll> msg <Thanks.>",
         {"action <give to troll> msg <Thanks.>"}},
        {"give to anything", "object", "give to anything msg <x>",
         {"action <give to anything> msg <x>"}},
        {"give to bad", "object", "give to troll", {"ERROR: give to troll"}},
        {"give object", "object", "give <coin> msg <Thanks.>",
         {"action <give coin> msg <Thanks.>"}},
        {"give object at end", "object", "give <coin>", {"action <give coin> "}},
        {"give to object at end", "object", "give to <troll>", {"action <give to troll> "}},
        {"give script", "object", "give msg <Thanks.>", {"action <give> msg <Thanks.>"}},
        {"gain with parameter kept", "object", "gain <x>", {"gain <x>"}},
        {"gain script", "object", "gain msg <x>", {"action <gain> msg <x>"}},
        {"plain line kept", "object", "msg <hi>", {"msg <hi>"}},
        {"properties without parameter", "object", "properties weight",
         {"ERROR properties weight"}},
        {"properties split", "object", "properties <a ; b;;c>",
         {"properties <a>", "properties <b>", "properties <>", "properties <c>"}},
        // A run of empty items says what one says: kept as one, each run in its place.
        {"runs of empty items", "object", "properties <;;a;;; ;=x;;>",
         {"properties <>", "properties <a>", "properties <>", "properties <=x>",
          "properties <>"}},
        {"object reference through variable", "object",
         "properties <weight=#(heavyval):weight#; heavy>",
         {"properties <weight=50>", "properties <heavy>"}},
        {"numeric reference", "object", "properties <points=%score%>",
         {"properties <points=12>"}},
        {"string reference", "object", "properties <w=#heavyval#>", {"properties <w=anvil>"}},
        {"missing property", "object", "properties <w=#anvil:colour#>", {"properties <w=!>"}},
        {"high bytes", "object", "alias <caf\xe9>", {"properties <alias=caf\xe9>"}},
    };
    // The name is printed on failure, since many cases share this one check.
    for (const NormaliseCase& c : cases)
        EXPECT_EQ(normalised(c.kind, c.line), c.expected) << c.name;
}

TEST(LoaderNormalise, RoomAndOtherLines)
{
    // The same shorthand depends on the kind of block: "take" is rewritten in an object but left
    // alone in a room, and a type keeps "hidden" as it is, though its properties line is still
    // split. "look" followed by a script stays as written, unlike "description", which becomes an
    // action. The braces of that script are moved into a procedure before the line is rewritten,
    // so the action holds only the call to <!intproc1>.
    const NormaliseCase cases[] = {
        {"exit", "room", "north <hall>", {"properties <north=hall>"}},
        {"exit script", "room", "north msg <The door is locked.>",
         {"action <north> msg <The door is locked.>"}},
        {"description", "room", "description <A bare room.>",
         {"properties <description=A bare room.>"}},
        {"description script", "room", "description {\nmsg <x>\n}",
         {"action <description> do <!intproc1>"}},
        {"look script kept", "room", "look msg <x>", {"look msg <x>"}},
        {"take is no room word", "room", "take", {"take"}},
        {"room properties split", "room", "properties <a; b>",
         {"properties <a>", "properties <b>"}},
        // A room is built before the variables, so it cannot see them.
        {"room cannot see variables", "room", "properties <p=%score%>",
         {"properties <p=-32768>"}},
        {"no shorthand in types", "type", "hidden", {"hidden"}},
        {"type properties split", "type", "properties <a; b>",
         {"properties <a>", "properties <b>"}},
    };
    for (const NormaliseCase& c : cases)
        EXPECT_EQ(normalised(c.kind, c.line), c.expected) << c.name;
}

TEST(LoaderNormalise, ReferencesSeeOnlyEarlierBlocks)
{
    // Objects are built in file order and a reference is replaced by its value at that moment.
    // <first> asks for the colour before <second> exists and keeps "!" even after the load is
    // complete, while <third> gets "red" from the very same line.
    KethFile file = load_text("define object <first>\nproperties <c=#second:colour#>\nend define\n"
                              "define object <second>\nproperties <colour=red>\nend define\n"
                              "define object <third>\nproperties <c=#second:colour#>\n"
                              "end define\n");
    EXPECT_EQ(block_lines(file, "object", "first"), Lines{"properties <c=!>"});
    EXPECT_EQ(block_lines(file, "object", "third"), Lines{"properties <c=red>"});
}
