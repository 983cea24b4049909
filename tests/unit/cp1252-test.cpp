// cp1252-test.cpp: Windows-1252 to and from code points and UTF-8.
#include <gtest/gtest.h>

#include <string>

#include "interface/cp1252.h"

namespace {

// Checks the conversions between Windows-1252 bytes, code points and UTF-8 by table, in both
// directions. Single values are tried first, then whole strings, including malformed ones. In the
// string functions, input without a counterpart becomes '?', while cp1252_from_code_point reports
// it as an empty optional. Each row carries a name that is printed when its check fails.
struct ByteCase {
    const char* name;
    unsigned char byte;
    char32_t cp;
};

// Below 0x80 and from 0xA0 up a byte equals its code point; the exceptions lie between. The five
// unassigned bytes map to the code point of the same value, such as 0x81 to U+0081, so that they
// too can be turned back.
const ByteCase byte_cases[] = {
    {"nul", 0x00, 0x0000},
    {"tab", 0x09, 0x0009},
    {"ascii letter", 'A', U'A'},
    {"delete", 0x7F, 0x007F},
    {"euro", 0x80, 0x20AC},
    {"unassigned 81", 0x81, 0x0081},
    {"low double quote", 0x84, 0x201E},
    {"ellipsis", 0x85, 0x2026},
    {"unassigned 8D", 0x8D, 0x008D},
    {"unassigned 8F", 0x8F, 0x008F},
    {"unassigned 90", 0x90, 0x0090},
    {"left single quote", 0x91, 0x2018},
    {"right double quote", 0x94, 0x201D},
    {"en dash", 0x96, 0x2013},
    {"em dash", 0x97, 0x2014},
    {"trade mark", 0x99, 0x2122},
    {"unassigned 9D", 0x9D, 0x009D},
    {"y diaeresis", 0x9F, 0x0178},
    {"no-break space", 0xA0, 0x00A0},
    {"e acute", 0xE9, 0x00E9},
    {"y diaeresis small", 0xFF, 0x00FF},
};

TEST(Cp1252, BytesAndCodePointsCorrespond)
{
    for (const auto& c : byte_cases) {
        EXPECT_EQ(cp1252_to_code_point(c.byte), c.cp) << c.name;
        auto back = cp1252_from_code_point(c.cp);
        // The test must stop here on an empty optional, since the next line dereferences it.
        ASSERT_TRUE(back.has_value()) << c.name;
        EXPECT_EQ(*back, c.byte) << c.name;
    }
}

TEST(Cp1252, EveryByteSurvivesARoundTrip)
{
    std::string all;
    for (int b = 0; b < 256; ++b)
        all.push_back(static_cast<char>(b));
    EXPECT_EQ(cp1252_encode(cp1252_decode(all)), all);
    EXPECT_EQ(utf8_to_cp1252(cp1252_to_utf8(all)), all);
}

TEST(Cp1252, CharactersWithoutAByte)
{
    // U+0080 has no byte because 0x80 means the euro sign, U+20AC; U+0081 has one, as its byte is
    // unassigned.
    const struct {
        const char* name;
        char32_t cp;
    } cases[] = {
        {"C1 control with a 1252 meaning", 0x0080},
        {"C1 control 9F", 0x009F},
        {"greek alpha", 0x03B1},
        {"replacement character", 0xFFFD},
        {"emoji", 0x1F600},
        {"past unicode", 0x110000},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(cp1252_from_code_point(c.cp).has_value()) << c.name;
    EXPECT_EQ(cp1252_encode(U"a\u03B1b"), "a?b");
}

// Which field is the input depends on the test: FromUtf8 reads utf8 and expects cp1252, the others
// go the opposite way.
struct TextCase {
    const char* name;
    std::string cp1252;
    std::string utf8;
};

TEST(Cp1252, ToUtf8)
{
    const TextCase cases[] = {
        {"empty", "", ""},
        {"ascii", "take lamp", "take lamp"},
        {"curly quotes", "\x93hi\x94", "\xE2\x80\x9Chi\xE2\x80\x9D"},
        {"latin-1 two bytes", "caf\xE9", "caf\xC3\xA9"},
        {"euro three bytes", "\x80", "\xE2\x82\xAC"},
        {"unassigned control", "\x81", "\xC2\x81"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp1252_to_utf8(c.cp1252), c.utf8) << c.name;
}

// What reaches a terminal cannot switch screens, set titles or the clipboard.
TEST(Cp1252, ShownTextHasNoControls)
{
    // Only the ESC of a sequence is replaced, so its printable rest stays visible. The row with a
    // NUL states its length, 4, because a plain literal would end at the NUL.
    const TextCase cases[] = {
        {"line end and tab kept", "a\tb\nc", "a\tb\nc"},
        {"CR dropped", "a\r\nb", "a\nb"},
        {"escape sequence", "\x1b[?1049h", "?[?1049h"},
        {"OSC 52 with BEL", "\x1b]52;c;eA==\x07", "?]52;c;eA==?"},
        {"NUL and shift-out", std::string("a\0b\x0e", 4), "a?b?"},
        {"DEL", "\x7f", "?"},
        {"C1 from unassigned bytes", "\x81\x8d\x8f\x90\x9d", "?????"},
        {"printable high bytes kept", "\x80\x9f\xa0\xe9", "\xE2\x82\xAC\xC5\xB8\xC2\xA0\xC3\xA9"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(cp1252_to_shown_utf8(c.cp1252), c.utf8) << c.name;
}

TEST(Cp1252, FromUtf8)
{
    // A valid character without a byte gives one '?', malformed input one for each bad byte: E2 82
    // at the end gives two. Some literals are split before a letter because a hex escape would
    // take a or b as another digit.
    const TextCase cases[] = {
        {"empty", "", ""},
        {"ascii", "look", "look"},
        {"e acute", "\xE9t\xE9", "\xC3\xA9t\xC3\xA9"},
        {"em dash", "a\x97" "b", "a\xE2\x80\x94" "b"},
        {"no 1252 form", "?", "\xE2\x98\x83"},
        {"four-byte character", "x?y", "x\xF0\x9F\x98\x80y"},
        {"stray continuation", "?a", "\x80" "a"},
        {"truncated at end", "a??", "a\xE2\x82"},
        {"truncated before ascii", "?b", "\xC3" "b"},
        {"overlong slash", "??", "\xC0\xAF"},
        {"overlong three bytes", "???", "\xE0\x80\xAF"},
        {"surrogate", "???", "\xED\xA0\x80"},
        {"past U+10FFFF", "????", "\xF4\x90\x80\x80"},
        {"invalid lead F5", "?", "\xF5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(utf8_to_cp1252(c.utf8), c.cp1252) << c.name;
}

TEST(Cp1252, Utf8AppendBoundaries)
{
    const struct {
        const char* name;
        char32_t cp;
        std::string utf8;
    } cases[] = {
        {"last one-byte", 0x7F, "\x7F"},
        {"first two-byte", 0x80, "\xC2\x80"},
        {"last two-byte", 0x7FF, "\xDF\xBF"},
        {"first three-byte", 0x800, "\xE0\xA0\x80"},
        {"last three-byte", 0xFFFF, "\xEF\xBF\xBF"},
        {"first four-byte", 0x10000, "\xF0\x90\x80\x80"},
        {"last code point", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
        {"surrogate becomes ?", 0xD800, "?"},
        {"past the range becomes ?", 0x110000, "?"},
    };
    for (const auto& c : cases) {
        std::string out;
        utf8_append(out, c.cp);
        EXPECT_EQ(out, c.utf8) << c.name;
        // A refused code point was written as '?', which decodes to U+003F and not to the value
        // given, so only the others are read back.
        if (c.utf8 != "?") {
            EXPECT_EQ(utf8_decode(out), std::u32string(1, c.cp)) << c.name;
        }
    }
}

}  // namespace
