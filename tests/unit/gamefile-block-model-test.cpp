// gamefile-block-model-test.cpp: blocks, their text form, the index by kind and the name register.
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamefile/kethfile.h"
#include "support/gamefile-load.h"
#include "util/keth-error.h"

namespace {

// Checks how a loaded file keeps its blocks, and how they are found and written out. Three members
// have to agree: blocks owns the blocks, type_indecies lists each kind's positions in it, and
// obj_types records the kind registered for a name. block() and find_by_name answer with
// references and pointers into blocks, so several tests compare addresses. Blocks come from
// load_text, from load_game_file where the comparison rule matters, or by hand through make.
constexpr const char* sample_words[] = {"look", "take", nullptr};
// The null pointer ends a list, so this one holds no words.
constexpr const char* no_words[] = {nullptr};

KethBlock make(const std::string& kind, const std::string& name, const std::string& parent,
               std::vector<std::string> lines)
{
    KethBlock block;
    block.blocktype = kind;
    block.name = name;
    block.parent = parent;
    block.lines = std::move(lines);
    return block;
}

}  // namespace

TEST(GamefileReservedWords, HoldsOnlyListedWords)
{
    reserved_words words(sample_words);
    EXPECT_TRUE(words.has("look"));
    EXPECT_TRUE(words["take"]);
    EXPECT_FALSE(words.has("Look"));
    EXPECT_FALSE(words["drop"]);
    EXPECT_FALSE(words.has(""));

    reserved_words empty(no_words);
    EXPECT_FALSE(empty.has("look"));
    empty = words;
    EXPECT_TRUE(empty.has("look"));
}

TEST(GamefileBlockText, Forms)
{
    EXPECT_EQ(block_text(make("room", "hall", "", {})), "Block room 'hall'\n\n");
    // A parent is written only when there is one, and each line is indented by four spaces; an
    // empty line ends the block.
    EXPECT_EQ(block_text(make("object", "lamp", "<hall>", {"properties <hidden>", "x"})),
              "Block object 'lamp' and parent '<hall>'\n    properties <hidden>\n    x\n\n");
    std::ostringstream out;
    out << make("text", "", "", {""});
    EXPECT_EQ(out.str(), "Block text ''\n    \n\n");
}

TEST(GamefileBlockText, WholeFileDumpOrdersKindsByName)
{
    // The room is defined first, yet the dump starts with the game. The game's block is called
    // game, and its given name g survives as the line game name <g>.
    KethFile file = load_text("define room <r>\nend define\ndefine game <g>\nend define\n"
                              "define text <t>\nhi\nend define\n");
    std::ostringstream out;
    out << file;
    EXPECT_EQ(out.str(),
              "Keth File\n"
              "Blocks of type game\nBlock game 'game'\n    game name <g>\n\n\n"
              "Blocks of type room\nBlock room 'r'\n\n\n"
              "Blocks of type text\nBlock text 't'\n    hi\n\n\n"
              "\n");
}

TEST(GamefileIndex, EmptyFileHasNothing)
{
    KethFile file;
    EXPECT_EQ(file.block_count("room"), 0u);
    EXPECT_EQ(file.block_count(""), 0u);
    EXPECT_EQ(file.find_by_name("room", "hall"), nullptr);
    EXPECT_TRUE(file.blocks.empty());
}

TEST(GamefileIndex, FindByNameIsExactAndFindsTheFirst)
{
    KethFile file = load_text("define procedure <p>\none\nend define\n"
                              "define procedure <p>\ntwo\nend define\n"
                              "define room <hall>\nend define\n");
    EXPECT_EQ(file.block_count("procedure"), 2u);
    ASSERT_NE(file.find_by_name("procedure", "p"), nullptr);
    // Both procedures are kept: the name finds the first, and the second is reached by its
    // position.
    EXPECT_EQ(file.find_by_name("procedure", "p")->lines, std::vector<std::string>{"one"});
    EXPECT_EQ(file.block("procedure", 1).lines, std::vector<std::string>{"two"});
    EXPECT_EQ(file.find_by_name("room", "Hall"), nullptr);
    EXPECT_EQ(file.find_by_name("procedure", "hall"), nullptr);
    // Addresses are compared, as the lookup must point into the file's own blocks and not at a
    // copy.
    EXPECT_EQ(file.find_by_name("room", "hall"), &file.block("room", 0));
}

// The index answers what a walk of the kind in creation order answers, in both comparisons:
// the first block of the name, ASCII case folded only under Quest's rules.
TEST(GamefileIndex, FindByNameAnswersAsTheWalk)
{
    // The names differ in ASCII case and in the bytes E9 and C9, which are not folded. Asked for
    // CAF with E9, the exact rule finds nothing, while Quest's rules find the procedure caf with
    // E9 and pass over the one with C9.
    const std::string text =
        "define procedure <Hall>\nend define\ndefine procedure <hall>\nend define\n"
        "define procedure <caf\xe9>\nend define\ndefine procedure <CAF\xc9>\nend define\n"
        "define room <HALL>\nend define\n";
    const std::vector<std::string> asked = {"Hall", "hall", "HALL", "caf\xe9", "CAF\xe9",
                                            "CAF\xc9", "hal", ""};
    for (const bool quest_rules : {false, true}) {
        RecordingInterface gi;
        gi.files["game.asl"] = text;
        const KethFile file = load_game_file(&gi, "game.asl", {}, quest_rules);
        for (const char* kind : {"room", "procedure", "object"}) {
            for (const std::string& name : asked) {
                const KethBlock* walked = nullptr;
                for (unsigned i = 0; i < file.block_count(kind) && !walked; ++i) {
                    if (names_match(file.block(kind, i).name, name, quest_rules))
                        walked = &file.block(kind, i);
                }
                EXPECT_EQ(file.find_by_name(kind, name), walked)
                    << kind << " <" << name << "> quest rules " << quest_rules;
            }
        }
    }
}

TEST(GamefileIndex, BlocksAddedByHandAreFound)
{
    KethFile file = load_text("define room <hall>\nend define\n");
    // Adding by hand takes both steps: the block goes to position 1 of blocks, and that position
    // goes into its kind's list.
    file.blocks.push_back(make("room", "cellar", "", {}));
    file.type_indecies["room"].push_back(1);
    ASSERT_NE(file.find_by_name("room", "cellar"), nullptr);
    EXPECT_EQ(file.find_by_name("room", "cellar")->name, "cellar");
    EXPECT_EQ(file.find_by_name("room", "attic"), nullptr);

    KethFile copy = file;
    // A copy must answer from its own blocks; a pointer into the original would dangle once that
    // is gone.
    EXPECT_EQ(copy.find_by_name("room", "hall"), &copy.blocks[0]);
}

TEST(GamefileIndex, KindPositionsFollowCreationOrder)
{
    // The source order is o1, r1, o2, g; the loaded positions are g 0, r1 1, o1 2, o2 3, so the
    // order within a kind is kept.
    KethFile file = load_text("define object <o1>\nend define\ndefine room <r1>\nend define\n"
                              "define object <o2>\nend define\ndefine game <g>\nend define\n");
    // Blocks are grouped by kind in the loader's order: game, rooms, objects.
    EXPECT_EQ(file.type_indecies["game"], std::vector<int>{0});
    EXPECT_EQ(file.type_indecies["room"], std::vector<int>{1});
    EXPECT_EQ(file.type_indecies["object"], (std::vector<int>{2, 3}));
    // The number counts within the kind: object 1 is position 3 of blocks.
    EXPECT_EQ(file.block("object", 1).name, "o2");
    EXPECT_EQ(file.obj_types.at("r1"), "room");
    EXPECT_EQ(file.obj_types.at("o2"), "object");
    EXPECT_FALSE(has(file.obj_types, "g"));
}

TEST(GamefileRegister, DuplicateNameNamesBothKinds)
{
    KethFile file;
    file.register_block("hall", "room");
    try {
        file.register_block("hall", "object");
        FAIL() << "duplicate accepted";
    } catch (const KethError& e) {
        EXPECT_STREQ(e.what(), "Trying to register block of named <hall> of type <object> "
                               "when there is already one, of type <room>");
    }
    // The refused call leaves the first registration in place.
    EXPECT_EQ(file.obj_types.at("hall"), "room");
}

TEST(GamefileIndexDeathTest, BlockOutOfRangeIsAnInternalError)
{
    KethFile file = load_text("define room <hall>\nend define\n");
    // EXPECT_DEATH takes a pattern, so the brackets of the printed condition are escaped. With one
    // room loaded, index 1 is the first out of range.
    const std::string condition =
        "iter != type_indecies.end\\(\\) && index < \\(\\*iter\\).second.size\\(\\)";
    EXPECT_DEATH(file.block("room", 1), condition);
    EXPECT_DEATH(file.block("object", 0), condition);
}
