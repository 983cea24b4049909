// loader-blocks-test.cpp: cutting loaded lines into blocks, nesting, default types, load errors.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamefile/readfile.h"
#include "support/gamefile-load.h"
#include "support/recording-interface.h"

namespace {

using Lines = std::vector<std::string>;

}  // namespace

// One source text holds each way a block can stand inside another, and the checks then ask which
// nested blocks became blocks of their own and which stayed body lines of the block around them.
TEST(LoaderBlocks, GameBlockAndNestedBlocks)
{
    KethFile file = load_text("define game <My Game>\n"
                              "  start <hall>\n"
                              "  define variable <score>\n  type numeric\n  end define\n"
                              "  define object <pin>\n  end define\n"
                              "  msg <after>\n"
                              "end define\n"
                              "define room <hall>\n"
                              "  define object <lamp>\n    hidden\n  end define\n"
                              "  look <Dim.>\n"
                              "end define\n"
                              "define object <box>\n  define object <inner>\n  end define\n"
                              "end define\n"
                              "define object <next>\nend define\n");
    // The game block is looked up under the fixed name "game", and its real name becomes the first
    // body line. "msg <after>" stands behind two nested blocks, so its presence shows that
    // collecting the game's own lines resumes after each nested end line.
    EXPECT_EQ(block_lines(file, "game", "game"),
              (Lines{"game name <My Game>", "start <hall>", "msg <after>"}));
    EXPECT_EQ(block_lines(file, "variable", "score"), Lines{"type numeric"});
    // Body lines of rooms and objects are not kept as written: "look <Dim.>" is stored as a
    // property assignment. The nested lamp leaves no trace in the room's lines.
    EXPECT_EQ(block_lines(file, "room", "hall"), Lines{"properties <look=Dim.>"});

    // An object defined in a room is registered as a block and linked to the room through its
    // parent, which keeps the angle brackets that block names lose. The bare word "hidden" turns
    // into a property without a value.
    const KethBlock* lamp = file.find_by_name("object", "lamp");
    ASSERT_NE(lamp, nullptr);
    EXPECT_EQ(lamp->parent, "<hall>");
    EXPECT_EQ(lamp->lines, Lines{"properties <hidden>"});

    // Objects in the game block, in objects, and a non-top block's nested define line.
    EXPECT_EQ(file.find_by_name("object", "pin"), nullptr);
    EXPECT_EQ(file.find_by_name("object", "inner"), nullptr);
    // The inner object's define line stays in the box as plain text, while its end line is not
    // kept. That end line still has to be counted, or the box would close too early and "next"
    // below would not be found at the top level.
    EXPECT_EQ(block_lines(file, "object", "box"), Lines{"define object <inner>"});
    EXPECT_EQ(file.find_by_name("object", "box")->parent, "");
    ASSERT_NE(file.find_by_name("object", "next"), nullptr);
}

TEST(LoaderBlocks, NamesAndUnknownKinds)
{
    // These are the blocks with something missing or special: synonyms without a name, options
    // that are not stored as a block, and a game without a parameter. The last still gets its
    // "game name " line, which then ends in a blank.
    KethFile file = load_text("define synonyms\n a = b\nend define\n"
                              "define options\n debug on\nend define\n"
                              "define text <intro>\nHello.\nend define\n"
                              "define game\nend define\n");
    ASSERT_EQ(file.block_count("synonyms"), 1u);
    EXPECT_EQ(file.block("synonyms", 0).name, "");
    // The leading blank survives because the body of a synonyms block is kept as text, unlike the
    // trimmed lines of other blocks.
    EXPECT_EQ(file.block("synonyms", 0).lines, Lines{" a = b"});
    EXPECT_EQ(file.block_count("options"), 0u);
    EXPECT_EQ(block_lines(file, "text", "intro"), Lines{"Hello."});
    EXPECT_EQ(block_lines(file, "game", "game"), Lines{"game name "});
}

TEST(LoaderBlocks, DefaultTypesComeFirst)
{
    // The default type is defined after the object that receives it, so the loader must know of it
    // regardless of its place in the file. The room gets no type line here, since "default"
    // applies to objects.
    KethFile file = load_text("define room <hall>\nlook <x>\nend define\n"
                              "define object <lamp>\nend define\n"
                              "define type <default>\nweight = 1\nend define\n");
    EXPECT_EQ(block_lines(file, "room", "hall"), Lines{"properties <look=x>"});
    EXPECT_EQ(block_lines(file, "object", "lamp"), Lines{"type <default>"});

    // Rooms have a default type of their own, "defaultroom", which fills even a room with an empty
    // body.
    KethFile room_default = load_text("define room <hall>\nend define\n"
                                      "define type <defaultroom>\nend define\n");
    EXPECT_EQ(block_lines(room_default, "room", "hall"), Lines{"type <defaultroom>"});
}

TEST(LoaderBlocks, EmptyAndRecognisedFiles)
{
    RecordingInterface gi;
    // A file that cannot be had gives an empty result instead of an exception, and the first call
    // on the interface must be the request for the file under the unchanged name.
    KethFile none = load_game_file(&gi, "missing.asl");
    EXPECT_TRUE(none.blocks.empty());
    ASSERT_FALSE(gi.calls.empty());
    EXPECT_EQ(gi.calls[0].op, "get_file");
    EXPECT_EQ(gi.calls[0].text, "missing.asl");

    // Eight bytes are too few for a compiled game: this is source text with one line.
    KethFile short_file = load_text("QCGF002\xff");
    EXPECT_TRUE(short_file.blocks.empty());
    // With more than eight bytes the same seven leading characters select the compiled format.
    // Read as source, this text would give one room, so a count of zero shows that the define line
    // was not taken as source.
    KethFile compiled = load_text("QCGF002x\ndefine room <r>\nend define");
    EXPECT_EQ(compiled.block_count("room"), 0u);
}

TEST(LoaderBlocks, LoadErrors)
{
    struct ErrorCase {
        const char* name;
        std::string text;
        std::string message;
    };
    const ErrorCase cases[] = {
        {"name not a parameter", "define room hall\nend define",
         "Expected parameter; hall found instead. (line 1)"},
        {"nested name not a parameter", "define room <r>\ndefine object lamp\nend define\n"
                                        "end define",
         "Expected parameter; lamp found instead. (line 2)"},
        {"room and object share a name",
         "define room <hall>\nend define\ndefine object <hall>\nend define",
         "Trying to register block of named <hall> of type <object> when there is already "
         "one, of type <room> (line 3)"},
        {"two rooms share a name", "define room <a>\nend define\ndefine room <a>\nend define",
         "Trying to register block of named <a> of type <room> when there is already one, "
         "of type <room> (line 3)"},
        {"unbalanced braces", "define game <g>\nstartscript {\n", "Braces Unbalanced (line 2)"},
        {"odd hashes", "define object <o>\nalias <a#b>\nend define",
         "Error processing 'alias=a#b', odd hashes (line 2)"},
        {"unmatched percent", "define object <o>\nproperties <w=100%>\nend define",
         "Error processing 'w=100%', unmatched % (line 2)"},
        {"string variable as number",
         "define game <g>\ndefine variable <v>\ntype string\nend define\nend define\n"
         "define object <o>\nproperties <w=%v%>\nend define",
         "Trying to evaluate string var 'v' as numeric (line 7)"},
        // The number is the line's in the file, whatever preprocessing moved or joined.
        {"after extracted script blocks",
         "define room <a>\ncommand <x> {\nif is <1;1> then {\nmsg <a>\n}\n}\nend define\n"
         "\n' a comment\ndefine room <a>\nend define",
         "Trying to register block of named <a> of type <room> when there is already one, "
         "of type <room> (line 10)"},
        {"inside an else block", "define game <g>\nstartscript if is <1;1> then {\nmsg <a>\n"
                                 "} else {\nmsg <b>\n",
         "Braces Unbalanced (line 4)"},
        {"continued line", "define object <o>\nalias <a _\n  #b>\nend define",
         "Error processing 'alias=a #b', odd hashes (line 2)"},
    };
    for (const ErrorCase& c : cases)
        EXPECT_EQ(load_error(c.text), c.message) << c.name;
}

TEST(LoaderBlocks, StrayEndDefineHidesWhatFollows)
{
    // The walk counts depth without a floor, so blocks after a stray end line are nested.
    KethFile file = load_text("end define\ndefine room <r>\nend define\n");
    EXPECT_EQ(file.block_count("room"), 0u);
}

TEST(LoaderBlocks, MarksFoundWhilePreprocessingAreTheBlocksOwn)
{
    // Loading marks the block lines while the preprocessor keeps them; the file built from
    // the same lines marked afterwards must be the same file.
    const char* const texts[] = {
        "define game <g>\nstart <r>\ndefine variable <v>\ntype numeric\nvalue <1>\nend define\n"
        "end define\ndefine room <r>\ndescription {\nif (a = b) then {\nmsg <x>\n} else {\n"
        "msg <y>\n}\n}\ndefine object <o>\nalias <O>\nend define\nend define\n",
        // A define line inside an object is one of its body lines.
        "define object <o>\ndefine room <inner>\nend define\nend define\n",
        // An "else" joins the define line before it, and its parameter runs on into it.
        "define object <o\nelse x>\nalias <a>\nend define\n",
        "define text <t>\n  define room <x>\nend define\ndefine options\nabbreviations off\n"
        "end define\n",
        "x {\ndefine room <r>\n}\nend define\n",
    };
    for (const char* text : texts) {
        // The two files come from the same text by different routes: load_text marks the blocks
        // while lines are being kept, and the constructor finds them in the finished list of
        // lines.
        const KethFile loaded = load_text(text);
        const KethFile built(preprocessed(text));
        std::ostringstream a;
        std::ostringstream b;
        // Comparing the printed forms covers all blocks at once. The abbreviations flag is printed
        // as well, so that the text with "abbreviations off" also compares what its options block
        // set.
        a << loaded << loaded.abbreviations;
        b << built << built.abbreviations;
        EXPECT_EQ(a.str(), b.str()) << text;
    }
}
