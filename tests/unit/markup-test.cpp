// markup-test.cpp: print_formatted's plain runs, codes and malformed codes, as calls.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/recording-interface.h"
#include "support/trace-capture.h"

namespace {

using Calls = std::vector<std::string>;

// The recorded calls as "op text" lines, so a table row reads like the player's screen.
Calls call_lines(const RecordingInterface& gi)
{
    // A call without text is written as its bare op, so a print_normal with an empty run would
    // show up as "print_normal" alone and fail a row.
    Calls out;
    for (const RecordedCall& call : gi.calls)
        out.push_back(call.text.empty() ? call.op : call.op + " " + call.text);
    return out;
}

// The announcement when nothing is switched on: no style letters before "color=", no colour, size
// 10 and justify 0. Rows expect it wherever a code leads back to this state, and also where a code
// announces without changing anything.
const std::string plain = "set_style color= size=10 justify=0";

// One text with the calls it must cause, in order. Each row is printed with the final line break
// asked for, so "print_newline" closes the list unless a closing "|xn" removes it.
struct MarkupCase {
    const char* name;
    std::string text;
    Calls expected;
};

TEST(Markup, CallSequences)
{
    // What a code swallows is the point of many rows. "|c" takes the next letter only if it names
    // a colour, so "|cls" is blue followed by "s", but "|ca" clears the screen and prints "a". By
    // contrast "|x" and "|j" drop a letter they do not know. A size needs exactly two digits:
    // "|s141" sets 14 and prints "1", while "|s1xab" loses the "1" and the "x" and sets nothing.
    // In "||b" the second bar is eaten as an unknown code letter, which leaves "b" as text.
    const MarkupCase cases[] = {
        {"empty text", "", {"print_newline"}},
        {"plain run", "Hello there.", {"print_normal Hello there.", "print_newline"}},
        {"bold on and off",
         "Hello |bworld|xb.",
         {"print_normal Hello ", "set_style b color= size=10 justify=0", "print_normal world",
          plain, "print_normal .", "print_newline"}},
        {"italic and underline",
         "|ia|xi|ub|xu",
         {"set_style i color= size=10 justify=0", "print_normal a", plain,
          "set_style u color= size=10 justify=0", "print_normal b", plain, "print_newline"}},
        {"adjacent codes announce twice",
         "|b|ix",
         {"set_style b color= size=10 justify=0", "set_style b i color= size=10 justify=0",
          "print_normal x", "print_newline"}},
        {"lone bar", "|", {"print_newline"}},
        {"bar at end dropped", "ab|", {"print_normal ab", "print_newline"}},
        {"two bars", "||b", {"print_normal b", "print_newline"}},
        {"newline code", "a|nb", {"print_normal a", "print_newline", "print_normal b",
                                  "print_newline"}},
        {"wait code", "a|wb", {"print_normal a", "wait_keypress", "print_normal b",
                               "print_newline"}},
        {"xn at end suppresses break", "done|xn", {"print_normal done"}},
        {"only xn", "|xn", {}},
        {"xn inside only announces", "a|xnb", {"print_normal a", plain, "print_normal b",
                                               "print_newline"}},
        {"x with other letter", "|xqa", {plain, "print_normal a", "print_newline"}},
        {"x at end", "a|x", {"print_normal a", plain, "print_newline"}},
        {"colour blue then s", "|cls", {"set_style color=#0000ff size=10 justify=0",
                                        "print_normal s", "print_newline"}},
        {"colours",
         "|cr|cg|cy|cb",
         {"set_style color=#ff0000 size=10 justify=0", "set_style color=#00ff00 size=10 justify=0",
          "set_style color=#ffff00 size=10 justify=0", plain, "print_newline"}},
        {"c then other letter clears", "|ca", {"clear_screen", plain, "print_normal a",
                                               "print_newline"}},
        {"c at end clears", "x|c", {"print_normal x", "clear_screen", plain, "print_newline"}},
        {"c then code", "|c|b", {"clear_screen", plain, "set_style b color= size=10 justify=0",
                                 "print_newline"}},
        {"justify",
         "|jr|jc|jl",
         {"set_style color= size=10 justify=1", "set_style color= size=10 justify=2", plain,
          "print_newline"}},
        {"justify bad letter dropped", "|jxab", {"print_normal ab", "print_newline"}},
        {"justify at end", "a|j", {"print_normal a", "print_newline"}},
        {"size two digits", "|s14big", {"set_style color= size=14 justify=0", "print_normal big",
                                        "print_newline"}},
        {"third digit is text", "|s141", {"set_style color= size=14 justify=0", "print_normal 1",
                                          "print_newline"}},
        {"size without digit", "|sxab", {"print_normal ab", "print_newline"}},
        {"size one digit", "|s1xab", {"print_normal ab", "print_newline"}},
        {"size at end", "a|s", {"print_normal a", "print_newline"}},
        {"size one digit at end", "a|s1", {"print_normal a", "print_newline"}},
        {"unknown letter", "a|zb", {"print_normal a", "print_normal b", "print_newline"}},
        {"upper case is no code", "|Bold", {"print_normal old", "print_newline"}},
        {"high byte after bar", "|\xe9t\xe9", {"print_normal t\xe9", "print_newline"}},
        {"run with high bytes", "caf\xe9 |b\xff", {"print_normal caf\xe9 ",
                                                   "set_style b color= size=10 justify=0",
                                                   "print_normal \xff", "print_newline"}},
    };
    for (const auto& c : cases) {
        // A new recorder for each row, because the style outlives a text and would leak into the
        // next row's announcements.
        RecordingInterface gi;
        gi.print_formatted(c.text, true);
        EXPECT_EQ(call_lines(gi), c.expected) << c.name;
    }
}

TEST(Markup, NoFinalBreakWhenNotAsked)
{
    RecordingInterface gi;
    gi.print_formatted("a|nb", false);
    // The flag governs the break after the whole text; the one written as "|n" is still sent.
    EXPECT_EQ(call_lines(gi), (Calls{"print_normal a", "print_newline", "print_normal b"}));
}

TEST(Markup, StylePersistsBetweenTexts)
{
    RecordingInterface gi;
    gi.print_formatted("|b|cr|jc|s20first", true);
    // Clears the recorded calls but not the style, so what follows shows the second text alone,
    // still carrying the bold, red, centred size 20 of the first with italic added.
    gi.clear();
    gi.print_formatted("|isecond", true);
    EXPECT_EQ(call_lines(gi), (Calls{"set_style b i color=#ff0000 size=20 justify=2",
                                     "print_normal second", "print_newline"}));
}

TEST(Markup, SizeZeroRestoresDefault)
{
    RecordingInterface gi;
    gi.set_default_font_size("16");
    gi.print_formatted("|s30|s00x", false);
    // Two zeros are a valid size code meaning the default, so the announcement says 16 and not 0.
    EXPECT_EQ(call_lines(gi), (Calls{"set_style color= size=30 justify=0",
                                     "set_style color= size=16 justify=0", "print_normal x"}));
    EXPECT_EQ(gi.style.size, 16);
}

// The fall-through complaint is a trace line: it reaches the trace stream, not the player.
TEST(Markup, FallthroughTrace)
{
    TraceCapture traces;
    RecordingInterface gi;
    gi.print_formatted("a|zb|Q", true);
    // One trace line for each unknown letter, naming it. The letters themselves are swallowed,
    // which is why the printed text below is just "ab" and the final break.
    EXPECT_EQ(traces.text(), "p_f: Fallthrough z\np_f: Fallthrough Q\n");
    EXPECT_TRUE(gi.diagnostics().empty());
    EXPECT_EQ(gi.printed(), "ab\n");
}

// Every text of up to four bytes from the code letters: plain runs are never empty and never
// hold a bar, and only a closing "|xn" can take the final line break away.
TEST(Markup, ShortTextsNeverSplitOrLoseTheBreak)
{
    // Ten bytes, so lengths 0 to 4 give 1 + 10 + 100 + 1,000 + 10,000 = 11,111 texts. The set
    // mixes the bar, letters with and without a meaning as codes, a digit and a byte above ASCII.
    const std::string alphabet = "|xbcjsn0l\xe9";
    std::vector<std::string> texts = {""};
    // Each round extends the texts of the previous length, found between from and to. The end is
    // fixed before the round starts, as the vector grows inside it, and elements are reached by
    // index because push_back may move them.
    for (std::size_t len = 0, from = 0; len < 4; ++len) {
        const std::size_t to = texts.size();
        for (std::size_t i = from; i < to; ++i)
            for (char c : alphabet)
                texts.push_back(texts[i] + c);
        from = to;
    }
    for (const std::string& text : texts) {
        RecordingInterface gi;
        gi.print_formatted(text, true);
        for (const std::string& run : gi.texts_of("print_normal")) {
            // ASSERT stops at the first bad text; with thousands of texts, one fault could
            // otherwise flood the output.
            ASSERT_FALSE(run.empty()) << text;
            ASSERT_EQ(run.find('|'), std::string::npos) << text;
        }
        // Only the last three bytes can suppress the break (a bar eaten by the code before
        // them, as in "||xn", leaves "xn" as text and the break in place).
        const bool ends_xn = text.size() >= 3 && text.compare(text.size() - 3, 3, "|xn") == 0;
        // The text "|xn" causes no calls at all, so back() may not be read before the list is
        // known to hold something.
        const bool broke = !gi.calls.empty() && gi.calls.back().op == "print_newline";
        // Checked in this direction alone: a text ending in "|xn" may or may not keep its break,
        // depending on whether its last bar was eaten by an earlier code.
        if (!ends_xn) {
            ASSERT_TRUE(broke) << text;
        }
    }
}

} // namespace
