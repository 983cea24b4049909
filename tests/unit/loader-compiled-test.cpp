// loader-compiled-test.cpp: compiled games decoded from bytes written by the test encoder.
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gamefile/readfile.h"
#include "support/gamefile-load.h"
#include "support/qcgf-encoder.h"

namespace {

using Lines = std::vector<std::string>;

// Checks that the bytes are accepted as a compiled game and hands back the lines. The check does
// not stop the test, so a refusal also shows up in the caller's comparison.
Lines decoded(const std::string& file)
{
    Lines lines;
    EXPECT_TRUE(decode_compiled(file, lines));
    return lines;
}

// Puts the seven-byte mark and one spare byte before the body, so decoding starts at index 8. With
// an empty body the result is eight bytes long, which decode_compiled accepts although load_text
// treats so short a file as source.
std::string compiled(const std::string& body)
{
    return std::string("QCGF002") + '\x01' + body;
}

// Bytes that steer the decoder instead of standing for a word: 0x0A opens a parameter and 0x00
// closes it, 0xFD ends a text body, 0xFE stands at both ends of a raw run, and 0xFF ends a line.
bool is_special(unsigned b)
{
    return b == 0x00 || b == 0x0A || b == 0xFD || b == 0xFE || b == 0xFF;
}

}  // namespace

TEST(LoaderCompiled, EveryKeywordByte)
{
    unsigned words = 0;
    // The counter is wider than a byte so that it can reach 256 and end the loop.
    for (unsigned b = 0; b < 256; ++b) {
        const std::string word = qcgf_table_word(static_cast<unsigned char>(b));
        // Counted before the special bytes are skipped, so the total below covers the whole table.
        words += word.empty() ? 0 : 1;
        if (is_special(b))
            continue;
        // A byte without a word is tested too: it must decode to a single space. No line end
        // follows the byte, so there is just one line.
        EXPECT_EQ(decoded(compiled(std::string(1, static_cast<char>(b)))), Lines{word + " "})
            << "byte " << b;
    }
    // Counts codes, not different words: "game" has both 0x01 and 0x0C and adds two.
    EXPECT_EQ(words, 182u);
}

// The encoder writes from the decoder's own table, so these codes, taken from the compiler's
// table by hand, are what checks the table itself: both ends, both halves, the misspelt
// entry, a word with two codes and Quest 4's additions.
TEST(LoaderCompiled, KeywordCodesPinnedByHand)
{
    const std::pair<int, const char*> pinned[] = {
        {0x01, "game"}, {0x08, "define"}, {0x09, "end"}, {0x0B, "asl-version"},
        {0x26, "collecatbles"}, {0x58, "timer"}, {0x5E, "singleplayer"}, {0x97, "if"},
        {0x9A, "else"}, {0x9F, "msg"}, {0xB9, "or"}, {0xCD, "exit"}, {0xDF, "shellexe"},
        {0xE7, "inc"}, {0xED, "onload"}, {0x60, "verb"}, {0x70, "locked"}, {0xF5, "unlock"},
    };
    for (const auto& [code, word] : pinned)
        EXPECT_EQ(qcgf_keyword_code(word), code) << word;
    // Decoding knows both codes of "game", while the lookup by word above must give 0x01.
    EXPECT_EQ(qcgf_table_word(0x0C), "game");
    EXPECT_EQ(decoded(compiled("\x26")), Lines{"collecatbles "});
}

TEST(LoaderCompiled, EdgeCases)
{
    struct DecodeCase {
        const char* name;
        std::string body;
        Lines expected;
    };
    // Text is stored as the complement of its bytes. In a room body those bytes are not read as
    // text, so each one turns into its table word and a space; the expected line is built the same
    // way.
    std::string room_bytes_as_keywords;
    for (char c : qcgf_complement("weight = 5"))
        room_bytes_as_keywords += qcgf_table_word(static_cast<unsigned char>(c)) + " ";
    // A line end starts a new line, so a body that finishes with one expects a last empty entry.
    // Literals holding a zero byte are given a length, or the string would stop there. The raw run
    // is written in two pieces because "\xfe30" would read the digits as part of the escape. In
    // the parameter case 0xFF is data, the complement of zero, and in a text body 0x0A is the
    // complement of 0xF5 and opens no parameter.
    const DecodeCase cases[] = {
        {"define room", QcgfEncoder().line("define room <hall>").body(),
         {"define room <hall> ", ""}},
        {"line end alone", "\xff", {"", ""}},
        {"nothing after the spare byte", "", {""}},
        {"unclosed parameter", std::string("\x0a") + qcgf_complement("abc"), {"<abc"}},
        {"text end outside text", "\xfd", {" "}},
        {"raw run", "\xfe" "30\xfe", {"30 "}},
        {"raw run keeps special bytes", std::string("\xfe\x00\x0a\xff\xfe", 5),
         {std::string("\x00\x0a\xff ", 4)}},
        {"parameter keeps line ends", std::string("\x0a\x00", 2) + "\xff",
         {"<> ", ""}},
        {"parameter byte ff is nul", std::string("\x0a\xff\x00", 3),
         {std::string("<\x00> ", 4)}},
        {"type body is text",
         QcgfEncoder().line("define type <t>").text_line("weight = 5").end_text()
             .line("end define").body(),
         {"define type <t> ", "weight = 5", "", "end define ", ""}},
        {"room body is keywords",
         QcgfEncoder().line("define room <r>").text_line("weight = 5").body(),
         {"define room <r> ", room_bytes_as_keywords + " "}},
        {"text body lines", QcgfEncoder().line("define text <intro>").text_line("Hello")
                                .text_line("").byte(0x0A).byte(~'x' & 0xFF).end_text().body(),
         {"define text <intro> ", "Hello", "", "\xf5" "x", ""}},
        {"synonyms body", QcgfEncoder().line("define synonyms").text_line("a = b").end_text()
                              .body(),
         {"define synonyms ", "a = b", "", ""}},
        {"type keyword elsewhere is a keyword",
         QcgfEncoder().line("define room <r>").line("type <box>").line("look").body(),
         {"define room <r> ", "type <box> ", "look ", ""}},
        {"text after define with space only", QcgfEncoder().keyword("define").keyword("room")
                                                  .keyword("text").end_line().line("look")
                                                  .body(),
         {"define room text ", "look ", ""}},
        {"second codes decode alike", "\x0c\xca\xbe\xc4\xd9", {"game collectable drop show on "}},
    };
    for (const DecodeCase& c : cases)
        EXPECT_EQ(decoded(compiled(c.body)), c.expected) << c.name;
}

TEST(LoaderCompiled, LoadsIntoBlocks)
{
    QcgfEncoder enc;
    enc.line("define game <Tiny>").line("start <hall>").line("end define");
    enc.line("define type <box>").text_line("size = 9").end_text().line("end define");
    enc.line("define room <hall>").line("look <Dim.>").keyword("north").param("yard")
        .end_line().line("define object <lamp>").line("type <box>").line("hidden")
        .line("take msg <Taken.>").line("end define").line("end define");
    // In source text a lone "{" makes the load fail. Here the apostrophe and the brace come from a
    // decoded text body and must arrive unchanged.
    enc.line("define text <intro>").text_line("Hi ' there").text_line("{").end_text()
        .line("end define");
    KethFile file = load_text(enc.file());
    using Lines = std::vector<std::string>;
    // Lines rebuilt from a parameter lose the decoder's trailing space, while lines passed on as
    // they were keep it.
    EXPECT_EQ(block_lines(file, "game", "game"), (Lines{"game name <Tiny>", "start <hall> "}));
    EXPECT_EQ(block_lines(file, "room", "hall"),
              (Lines{"properties <look=Dim.>", "properties <north=yard>"}));
    EXPECT_EQ(block_lines(file, "object", "lamp"),
              (Lines{"type <box> ", "properties <hidden>", "action <take> msg <Taken.> "}));
    EXPECT_EQ(file.find_by_name("object", "lamp")->parent, "<hall>");
    EXPECT_EQ(block_lines(file, "text", "intro"), (Lines{"Hi ' there", "{", ""}));
    std::string size;
    // The lamp has no size of its own; it comes through "type <box> ", so the type's name must be
    // found despite the trailing space, and "size = 9" must be split without its blanks.
    EXPECT_TRUE(file.get_obj_property("lamp", "size", size));
    EXPECT_EQ(size, "9");
}

// Quest 4's bytes mean their words only in a Quest 4 game: an older game's body with the same
// bytes decodes them to nothing, as it always did.
TEST(LoaderCompiled, Quest4BytesFollowTheVersion)
{
    for (const char* version : {"410", "390", "353"}) {
        const bool quest4 = std::string(version) != "353";
        for (unsigned b = 0; b < 256; ++b) {
            const std::string word = qcgf_quest4_word(static_cast<unsigned char>(b));
            if (word.empty())
                continue;
            QcgfEncoder enc;
            // The version line has to come before the tested byte, because the decoder learns from
            // it which words apply.
            enc.line(std::string("asl-version <") + version + ">").byte(static_cast<unsigned char>(b));
            const Lines lines = decoded(compiled(enc.body()));
            // Stops the test here, since the next check reads lines[1].
            ASSERT_EQ(lines.size(), 2u);
            EXPECT_EQ(lines[1], quest4 ? word + " " : std::string(" ")) << version << " byte " << b;
        }
    }
}

TEST(LoaderCompiled, Quest4GameLines)
{
    QcgfEncoder enc;
    enc.line("define game <Four>").line("asl-version <410>").line("game <1.1>")
        .line("start <hall>").line("verb <eat; munch: nibble> msg <You can't eat that.>")
        .line("lib verb <read> msg <Nothing to read.>").line("end define");
    enc.line("define options").line("abbreviations on").line("end define");
    enc.line("define room <hall>").line("south locked <yard; The door is shut.>")
        .line("script unlock <hall; south>").line("end define");
    const KethFile file = load_text(enc.file());
    EXPECT_EQ(file.asl_version, 410);
    EXPECT_TRUE(file.quest4());
    // Two rewrites show here: "game <1.1>" becomes a version line, and the "lib" mark is gone from
    // the verb line.
    EXPECT_EQ(block_lines(file, "game", "game"),
              (Lines{"game name <Four>", "asl-version <410> ", "game version <1.1> ",
                     "start <hall> ", "verb <eat; munch: nibble> msg <You can't eat that.> ",
                     "verb <read> msg <Nothing to read.> "}));
    // "south" is followed by a word and not directly by a parameter, so it becomes an action
    // instead of a property.
    EXPECT_EQ(block_lines(file, "room", "hall"),
              (Lines{"action <south> locked <yard; The door is shut.> ",
                     "action <script> unlock <hall; south> "}));

    // The same lines in an older game keep the words they always had; the "lib" mark is
    // read in every game, since libraries predate Quest 4.
    QcgfEncoder old;
    old.line("define game <Three>").line("asl-version <350>").line("game <1.1>")
        .line("lib verb <read> msg <Nothing to read.>").line("end define");
    const KethFile three = load_text(old.file());
    // The byte for "verb" decodes to nothing and leaves only its space, and "game <1.1>" is not
    // rewritten.
    EXPECT_EQ(block_lines(three, "game", "game"),
              (Lines{"game name <Three>", "asl-version <350> ", "game <1.1> ",
                     " <read> msg <Nothing to read.> "}));
    // The index of the first line marked "lib": three lines, 0 to 2, come before it.
    EXPECT_EQ(three.find_by_name("game", "game")->library_from, 3u);
}

// A compiled game has no source: a loading error names the line of the decoded text.
TEST(LoaderCompiled, LoadErrorsNameTheDecodedLine)
{
    QcgfEncoder enc;
    enc.line("define game <Tiny>").line("end define");
    enc.line("define room <hall>").line("end define");
    enc.line("define room <hall>").line("end define");
    EXPECT_EQ(load_error(enc.file()),
              "Trying to register block of named <hall> of type <room> when there is already "
              "one, of type <room> (line 5)");
}
