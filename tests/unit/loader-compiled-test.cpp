// loader-compiled-test.cpp: compiled games decoded from bytes written by the test encoder.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamefile/readfile.h"
#include "support/gamefile-load.h"
#include "support/qcgf-encoder.h"

namespace {

using Lines = std::vector<std::string>;

Lines decoded(const std::string& file)
{
    Lines lines;
    EXPECT_TRUE(decode_compiled(file, lines));
    return lines;
}

std::string compiled(const std::string& body)
{
    return std::string("QCGF002") + '\x01' + body;
}

bool is_special(unsigned b)
{
    return b == 0x00 || b == 0x0A || b == 0xFD || b == 0xFE || b == 0xFF;
}

}  // namespace

TEST(LoaderCompiled, EveryKeywordByte)
{
    unsigned words = 0;
    for (unsigned b = 0; b < 256; ++b) {
        const std::string word = qcgf_table_word(static_cast<unsigned char>(b));
        words += word.empty() ? 0 : 1;
        if (is_special(b))
            continue;
        EXPECT_EQ(decoded(compiled(std::string(1, static_cast<char>(b)))), Lines{word + " "})
            << "byte " << b;
    }
    EXPECT_EQ(words, 182u);
    EXPECT_EQ(decoded(compiled("\x26")), Lines{"collecatbles "});
}

TEST(LoaderCompiled, EdgeCases)
{
    struct DecodeCase {
        const char* name;
        std::string body;
        Lines expected;
    };
    std::string room_bytes_as_keywords;
    for (char c : qcgf_complement("weight = 5"))
        room_bytes_as_keywords += qcgf_table_word(static_cast<unsigned char>(c)) + " ";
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
    enc.line("define text <intro>").text_line("Hi ' there").text_line("{").end_text()
        .line("end define");
    KethFile file = load_text(enc.file());
    using Lines = std::vector<std::string>;
    EXPECT_EQ(block_lines(file, "game", "game"), (Lines{"game name <Tiny>", "start <hall> "}));
    EXPECT_EQ(block_lines(file, "room", "hall"),
              (Lines{"properties <look=Dim.>", "properties <north=yard>"}));
    EXPECT_EQ(block_lines(file, "object", "lamp"),
              (Lines{"type <box> ", "properties <hidden>", "action <take> msg <Taken.> "}));
    EXPECT_EQ(file.find_by_name("object", "lamp")->parent, "<hall>");
    EXPECT_EQ(block_lines(file, "text", "intro"), (Lines{"Hi ' there", "{", ""}));
    std::string size;
    EXPECT_TRUE(file.get_obj_property("lamp", "size", size));
    EXPECT_EQ(size, "9");
}
