// tokens-test.cpp: the token scanner, parameter syntax and string helpers of keth-util.
#include <algorithm>
#include <climits>
#include <cstddef>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "util/keth-util.h"

namespace {

using Strings = std::vector<std::string>;

// Every token next_token yields until it returns "" at the end.
Strings scan_all(const std::string& s, bool cvt_paren)
{
    Strings out;
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    // The limit turns a scanner that stops advancing into a failed comparison instead of an
    // endless loop. The longest list expected below has five tokens, so 100 never cuts a good scan
    // short.
    for (int guard = 0; guard < 100; ++guard) {
        std::string tok = next_token(s, tok_start, tok_end, cvt_paren);
        // An empty token can serve as the end mark because an empty parameter comes back as "<>",
        // brackets included.
        if (tok.empty())
            break;
        out.push_back(tok);
    }
    return out;
}

// With cvt_paren set, a "(" that starts a token runs to its ")" as one token; without it,
// parentheses are ordinary characters and blanks split the group.
struct ScanCase {
    const char* name;
    std::string input;
    bool cvt_paren;
    Strings expected;
};

TEST(Tokens, NextTokenSequences)
{
    // A "<" opens a parameter only as the first character of a token: in "a<b c>" it stands inside
    // a word, so the blank still splits the text into "a<b" and "c>". The first ">" closes a
    // parameter, which is why "<a <b> c>" breaks after "<b>". A group that is never closed takes
    // the rest of the text.
    const ScanCase cases[] = {
        {"empty", "", false, {}},
        {"white only", " \t\r\n\v\f", false, {}},
        {"one word", "look", false, {"look"}},
        {"param holds spaces", "say <hello world> now", false, {"say", "<hello world>", "now"}},
        {"unclosed param takes rest", "msg <oops it", false, {"msg", "<oops it"}},
        {"bracket only at token start", "a<b c>", false, {"a<b", "c>"}},
        {"param then glued text", "<a b>c", false, {"<a b>", "c"}},
        {"brackets do not nest", "<a <b> c>", false, {"<a <b>", "c>"}},
        {"empty param", "x <>", false, {"x", "<>"}},
        {"parens grouped", "if (a = b) then", true, {"if", "(a = b)", "then"}},
        {"parens not grouped", "if (a = b) then", false, {"if", "(a", "=", "b)", "then"}},
        {"unclosed paren", "if (a = b", true, {"if", "(a = b"}},
        {"param inside parens", "(<a b>)", true, {"(<a b>)"}},
        {"tabs separate", "a\tb\r\nc", false, {"a", "b", "c"}},
        {"high bytes are not white", "\xa0x\xff y", false, {"\xa0x\xff", "y"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(scan_all(c.input, c.cvt_paren), c.expected) << c.name;
}

TEST(Tokens, NextTokenPositions)
{
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    const std::string s = "  say <hi there> now";
    // tok_end is one past the token and is where the next call starts. Here "say" fills offsets 2
    // to 4, giving 2 and 5; "<hi there>" is ten characters from offset 6, giving 6 and 16.
    EXPECT_EQ(next_token(s, tok_start, tok_end), "say");
    EXPECT_EQ(tok_start, 2u);
    EXPECT_EQ(tok_end, 5u);
    EXPECT_EQ(next_token(s, tok_start, tok_end), "<hi there>");
    EXPECT_EQ(tok_start, 6u);
    EXPECT_EQ(tok_end, 16u);
    // Offset 16 is the blank after the parameter, so one more is added to reach the rest of the
    // text.
    EXPECT_EQ(s.substr(tok_end + 1), "now");
    EXPECT_EQ(next_token(s, tok_start, tok_end), "now");
    // The end is a stable state: both positions become the length, and a repeated call gives ""
    // again without moving them.
    EXPECT_EQ(next_token(s, tok_start, tok_end), "");
    EXPECT_EQ(tok_start, s.size());
    EXPECT_EQ(tok_end, s.size());
    EXPECT_EQ(next_token(s, tok_start, tok_end), "");
    EXPECT_EQ(tok_end, s.size());

    // White space only: both positions land on the length, and stay there.
    const std::string blank = "   ";
    tok_start = 0;
    tok_end = 0;
    EXPECT_EQ(next_token(blank, tok_start, tok_end), "");
    EXPECT_EQ(tok_start, 3u);
    EXPECT_EQ(tok_end, 3u);

    // A position past the end counts as the end.
    tok_end = 1000;
    // The positions are pulled back to the length, so a caller can still use them for a substr on
    // s.
    EXPECT_EQ(next_token(s, tok_start, tok_end), "");
    EXPECT_EQ(tok_start, s.size());
    EXPECT_EQ(tok_end, s.size());
}

TEST(Tokens, FirstGetAndNthToken)
{
    // Both positions start beyond the text to show that first_token begins at the front whatever
    // it is handed; a scan resumed from 99 would give "".
    unsigned tok_start = 99;
    unsigned tok_end = 99;
    EXPECT_EQ(first_token("  define room <hall>", tok_start, tok_end), "define");
    EXPECT_EQ(tok_start, 2u);
    EXPECT_EQ(tok_end, 8u);
    EXPECT_EQ(first_token("(a b)", tok_start, tok_end), "(a");

    // Grouping by parentheses has to be asked for; by default the token ends at the first blank.
    EXPECT_EQ(get_token("(a b) c"), "(a");
    EXPECT_EQ(get_token("(a b) c", true), "(a b)");
    EXPECT_EQ(get_token(""), "");

    struct NthCase {
        const char* name;
        int n;
        std::string expected;
    };
    // Tokens count from 1, and any n below that is taken as 1. An n beyond the last token gives
    // "", up to INT_MAX.
    const NthCase cases[] = {
        {"third", 3, "<hall>"}, {"first", 1, "define"},     {"zero gives first", 0, "define"},
        {"negative", -5, "define"}, {"past the end", 4, ""}, {"largest n", INT_MAX, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nth_token("define room <hall>", c.n), c.expected) << c.name;
    EXPECT_EQ(nth_token("", 2), "");
    // nth_token does not group parentheses, so "(a b)" counts as two tokens.
    EXPECT_EQ(nth_token("(a b)", 2), "b)");
}

TEST(Tokens, FindToken)
{
    const std::string s = "if a then b then c";
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    ASSERT_TRUE(find_token(s, "then", tok_start, tok_end));
    EXPECT_EQ(tok_start, 5u);
    EXPECT_EQ(tok_end, 9u);
    // The search resumes at tok_end, so the second "then" is found next.
    ASSERT_TRUE(find_token(s, "then", tok_start, tok_end));
    EXPECT_EQ(tok_start, 12u);
    EXPECT_EQ(tok_end, 16u);
    // No further match: the caller's positions stay as they were.
    EXPECT_FALSE(find_token(s, "then", tok_start, tok_end));
    EXPECT_EQ(tok_start, 12u);
    EXPECT_EQ(tok_end, 16u);

    tok_start = tok_end = 0;
    // The match is the last token, so tok_end equals the length here although the search
    // succeeded. Only the returned bool tells a match from a miss.
    EXPECT_TRUE(find_token(s, "c", tok_start, tok_end));
    EXPECT_EQ(tok_end, s.size());

    const std::string cond = "if (a then b) then x";
    tok_start = tok_end = 0;
    // Grouped, "(a then b)" is a single token, so the "then" inside it is passed over and the one
    // at 14 is found. Ungrouped, the inner one at 6 matches first.
    ASSERT_TRUE(find_token(cond, "then", tok_start, tok_end, true));
    EXPECT_EQ(tok_start, 14u);
    tok_start = tok_end = 0;
    ASSERT_TRUE(find_token(cond, "then", tok_start, tok_end, false));
    EXPECT_EQ(tok_start, 6u);

    tok_start = tok_end = 0;
    EXPECT_FALSE(find_token("", "x", tok_start, tok_end));
    EXPECT_FALSE(find_token("   ", "x", tok_start, tok_end));
    // Even a scan that ran through blanks to the end leaves the caller's positions untouched when
    // it finds nothing.
    EXPECT_EQ(tok_end, 0u);
}

struct TrimCase {
    const char* name;
    std::string input;
    trim_mode mode;
    std::string expected;
};

TEST(Tokens, Trim)
{
    // Outer blanks go first, then at most one marker at each end; blanks inside the markers are
    // kept as text, so "_ a _" gives " a " and "__a__" gives "_a_". A lone underscore counts as
    // the opening marker, and blanks after it stay: "_  " gives two spaces. The two ends are
    // independent, so "[a" loses its bracket without a partner.
    const TrimCase cases[] = {
        {"empty", "", trim_spaces, ""},
        {"white only", " \t\r\n", trim_spaces, ""},
        {"white only, underscores", "   ", trim_underscores, ""},
        {"white only, brackets", "  \t", trim_brackets, ""},
        {"both ends", "  a b \t", trim_spaces, "a b"},
        {"spaces keep underscores", " _a_ ", trim_spaces, "_a_"},
        {"high bytes stay", "\xa0x\xa0", trim_spaces, "\xa0x\xa0"},
        {"underscores at ends", "  _abc_  ", trim_underscores, "abc"},
        {"enclosed spaces kept", "_ two words _", trim_underscores, " two words "},
        {"spaced pair", "_ a _", trim_underscores, " a "},
        {"leading only", "_ x", trim_underscores, " x"},
        {"trailing only", "x _", trim_underscores, "x "},
        {"lone underscore then spaces", "_  ", trim_underscores, "  "},
        {"lone underscore", "_", trim_underscores, ""},
        {"lone underscore padded", "  _  ", trim_underscores, "  "},
        {"two underscores", "__", trim_underscores, ""},
        {"one marker each end only", "__a__", trim_underscores, "_a_"},
        {"brackets", "[a]", trim_brackets, "a"},
        {"open bracket only", "[a", trim_brackets, "a"},
        {"close bracket only", "a]", trim_brackets, "a"},
        {"empty brackets", " [] ", trim_brackets, ""},
        {"lone open bracket", "[", trim_brackets, ""},
        {"lone close bracket", "]", trim_brackets, ""},
        {"brackets ignore underscores", "_a_", trim_brackets, "_a_"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(trim(c.input, c.mode), c.expected) << c.name;
}

TEST(Tokens, ParamsAndBrackets)
{
    EXPECT_TRUE(is_param("<>"));
    EXPECT_TRUE(is_param("<a b>"));
    EXPECT_FALSE(is_param("<"));
    EXPECT_FALSE(is_param(">"));
    EXPECT_FALSE(is_param(""));
    EXPECT_FALSE(is_param("<a"));
    // Blanks before the "<" are not skipped, so text has to be a bare token before it is tested.
    EXPECT_FALSE(is_param(" <a>"));
    EXPECT_EQ(param_contents("<>"), "");
    EXPECT_EQ(param_contents("<a; b>"), "a; b");
    // Exactly one character comes off each end, so inner brackets survive.
    EXPECT_EQ(param_contents("<<x>>"), "<x>");

    EXPECT_EQ(strip_brackets("[a b]"), "a b");
    EXPECT_EQ(strip_brackets("[]"), "");
    // Unlike trim with trim_brackets, strip_brackets needs both brackets and otherwise returns the
    // text unchanged: "[a" stays "[a" here, while trim gives "a".
    EXPECT_EQ(strip_brackets("["), "[");
    EXPECT_EQ(strip_brackets("[a"), "[a");
    EXPECT_EQ(strip_brackets(" [a]"), " [a]");
}

// GoogleTest runs suites whose names end in DeathTest before the others, hence the separate suite.
TEST(TokensDeathTest, ParamContentsRequiresParam)
{
    // The pattern is a regular expression matched against what the dying process prints to stderr,
    // so the parentheses of the failed condition are escaped.
    EXPECT_DEATH(param_contents("abc"), "is_param\\(s\\)");
}

struct SplitCase {
    const char* name;
    std::string input;
    Strings expected;
};

TEST(Tokens, SplitParam)
{
    // Every semicolon separates, so n of them give n + 1 pieces and empty ones are kept: "a ;
    // b;;c" has three and gives four. Blanks around a piece are trimmed, underscores are not.
    const SplitCase cases[] = {
        {"empty", "", {""}},
        {"one", " a ", {"a"}},
        {"many with empty", "a ; b;;c", {"a", "b", "", "c"}},
        {"trailing semicolon", "a;", {"a", ""}},
        {"only semicolons", ";;", {"", "", ""}},
        {"underscores kept", "_x; y_", {"_x", "y_"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_param(c.input), c.expected) << c.name;
}

TEST(Tokens, SplitFArgs)
{
    // An underscore at either end of a piece stands for a space that trimming would otherwise
    // remove, so "_x" becomes " x". An inner underscore is left alone, and a lone one, being both
    // first and last, gives one space, not two.
    const SplitCase cases[] = {
        {"ends become spaces", "_x; y_", {" x", "y "}},
        {"lone underscore", "_", {" "}},
        {"both ends", "_ab_", {" ab "}},
        {"inner kept", "a_b", {"a_b"}},
        {"empty stays empty", "a;;b", {"a", "", "b"}},
        {"empty", "", {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(split_f_args(c.input), c.expected) << c.name;
}

TEST(Tokens, Braces)
{
    struct BalancedCase {
        const char* name;
        std::string input;
        bool expected;
    };
    // The answer is settled once the first opened brace is closed; what follows no longer matters,
    // so "{a} {" is balanced. A "}" before the first "{" is passed over, which leaves "} {" with
    // one brace open.
    const BalancedCase cases[] = {
        {"no brace", "say hi", true},
        {"empty", "", true},
        {"open only", "if x then {", false},
        {"closed then stray", "{ a } b }", true},
        {"closed then open", "{a} {", true},
        {"nested unclosed", "{{}", false},
        {"nested closed", "{ {a} {b} }", true},
        {"stray close first", "} {", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(braces_balanced(c.input), c.expected) << c.name;

    EXPECT_EQ(brace_depth("} {", 0), 1);
    EXPECT_EQ(brace_depth("}", 1), 0);
    EXPECT_EQ(brace_depth("no braces", 0), 0);
    EXPECT_EQ(brace_depth("no braces", 3), 3);
    // From depth 0 a leading "}" is passed over, but from depth 1 each one counts: 1, 0, -1.
    EXPECT_EQ(brace_depth("}}", 1), -1);
    EXPECT_EQ(brace_depth("{ {", 0), 2);
    // The depth sticks at the limits of int, since stepping past them would be signed overflow.
    EXPECT_EQ(brace_depth("{", INT_MAX), INT_MAX);
    EXPECT_EQ(brace_depth("}", INT_MIN), INT_MIN);

    // Unlike brace_depth at depth 0, the balance counts a leading "}" too: an else after
    // "}" in an if's tokens is not at the top level.
    EXPECT_EQ(brace_balance("} {"), 0);
    EXPECT_EQ(brace_balance("}"), -1);
    // Two opened minus one closed.
    EXPECT_EQ(brace_balance("{{}"), 1);
    EXPECT_EQ(brace_balance(""), 0);
}

struct IntCase {
    const char* name;
    std::string input;
    int expected;
};

TEST(Tokens, EvalInt)
{
    // Only one operator is applied: "1+2+3" stops at 3. A missing or non-numeric right side counts
    // as 0 for "+" and "*", so "5 *" is 0, but "5 /" gives 5 back, unlike the explicit "5 / 0",
    // which is 0. Operands are capped at INT_MAX before the sum, so "0 - 99999999999" ends at
    // -INT_MAX, one above INT_MIN.
    const IntCase cases[] = {
        {"empty", "", 0},
        {"white only", "   ", 0},
        {"letter", "x", 0},
        {"leading sign refused", "-5", 0},
        {"plus sign refused", "+5", 0},
        {"leading blanks", " 42", 42},
        {"leading zeros", "007", 7},
        {"multiply", "12 * 3", 36},
        {"subtract below zero", "7 - 10", -3},
        {"divide truncates", "7 / 2", 3},
        {"no spaces", "2+3", 5},
        {"multiply without right", "5 *", 0},
        {"add without right", "5 +", 5},
        {"divide without right", "5 /", 5},
        {"right not a number", "5 + x", 5},
        {"second operator ignored", "1+2+3", 3},
        {"trailing words ignored", "3 + 4 apples", 7},
        {"not an operator", "3 % 4", 3},
        {"word after number", "12abc", 12},
        {"zero divisor", "5 / 0", 0},
        {"zero over", "0 / 5", 0},
        {"largest", "2147483647", INT_MAX},
        {"too long saturates", "99999999999999999999999", INT_MAX},
        {"sum saturates", "2147483647 + 1", INT_MAX},
        {"product saturates", "2147483647 * 2147483647", INT_MAX},
        {"long times long", "99999999999 * 99999999999", INT_MAX},
        {"difference clamps", "0 - 99999999999", -INT_MAX},
        {"high byte after number", "5\xb0", 5},
        {"high byte first", "\xb5 5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(eval_int(c.input), c.expected) << c.name;
}

TEST(Tokens, ParseInt)
{
    // Unlike eval_int, parse_int accepts a sign, but only directly before the digits. Both ends
    // clamp: "2147483648" is one too many and gives INT_MAX. The high byte and the "5" are
    // separate literals because a hex escape would otherwise take the 5 as another of its digits.
    const IntCase cases[] = {
        {"empty", "", 0},
        {"letters", "abc", 0},
        {"plain", "42", 42},
        {"blanks and sign", " \t-17x", -17},
        {"plus sign", "+8", 8},
        {"sign alone", "-", 0},
        {"sign then blank", "- 5", 0},
        {"largest", "2147483647", INT_MAX},
        {"smallest", "-2147483648", INT_MIN},
        {"too large", "2147483648", INT_MAX},
        {"too small", "-99999999999999999999", INT_MIN},
        {"high byte", "\xe9" "5", 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(parse_int(c.input), c.expected) << c.name;
}

TEST(Tokens, StringInt)
{
    EXPECT_EQ(string_int(0), "0");
    EXPECT_EQ(string_int(-32767), "-32767");
    EXPECT_EQ(string_int(INT_MAX), "2147483647");
    // INT_MIN has no positive counterpart in int, so a conversion that negates first would
    // overflow.
    EXPECT_EQ(string_int(INT_MIN), "-2147483648");
}

TEST(Tokens, CaseHelpers)
{
    EXPECT_EQ(lcase("Hello WORLD 1"), "hello world 1");
    EXPECT_EQ(ucase("Hello world 1"), "HELLO WORLD 1");
    EXPECT_EQ(lcase("\xc9T\xe9"), "\xc9t\xe9");
    EXPECT_EQ(ucase("\xe9t\xc9"), "\xe9T\xc9");
    EXPECT_EQ(pcase("apple"), "Apple");
    EXPECT_EQ(pcase("1st"), "1st");
    // Only the first letter is touched; the rest is not lowered, so "aPPLE" does not become
    // "Apple".
    EXPECT_EQ(pcase("aPPLE"), "APPLE");
    EXPECT_EQ(pcase(""), "");
    EXPECT_EQ(pcase("\xe9t\xe9"), "\xe9t\xe9");

    // The counter is an int because a char could not reach 256 and the loop would never end.
    for (int b = 0; b < 256; ++b) {
        // Where char is signed, bytes from 128 up become negative here; used as a table index or
        // passed to the <cctype> functions, they would be out of range.
        const char c = static_cast<char>(b);
        const bool upper = b >= 'A' && b <= 'Z';
        const bool lower = b >= 'a' && b <= 'z';
        EXPECT_EQ(is_upper(c), upper) << b;
        EXPECT_EQ(is_lower(c), lower) << b;
        EXPECT_EQ(is_digit(c), b >= '0' && b <= '9') << b;
        // 9 to 13 are tab, line feed, vertical tab, form feed and carriage return.
        EXPECT_EQ(is_white(c), b == ' ' || (b >= 9 && b <= 13)) << b;
        // Upper and lower case lie 32 apart in ASCII: 'A' is 65 and 'a' is 97. Every other byte
        // must come back unchanged.
        EXPECT_EQ(to_lower(c), upper ? static_cast<char>(b + 32) : c) << b;
        EXPECT_EQ(to_upper(c), lower ? static_cast<char>(b - 32) : c) << b;
    }
}

TEST(Tokens, Affixes)
{
    EXPECT_TRUE(starts_with("lamp", ""));
    EXPECT_TRUE(starts_with("", ""));
    EXPECT_TRUE(starts_with("lamp", "la"));
    EXPECT_TRUE(starts_with("lamp", "lamp"));
    EXPECT_FALSE(starts_with("la", "lamp"));
    EXPECT_FALSE(starts_with("Lamp", "la"));
    EXPECT_TRUE(ends_with("lamp", "mp"));
    EXPECT_TRUE(ends_with("lamp", ""));
    // The affix is longer than the text; an unchecked size difference, 2 - 4, would wrap to a huge
    // unsigned offset.
    EXPECT_FALSE(ends_with("mp", "lamp"));
    EXPECT_FALSE(ends_with("lamP", "mp"));

    EXPECT_TRUE(iequals("Brass LAMP", "brass lamp"));
    EXPECT_TRUE(iequals("", ""));
    EXPECT_FALSE(iequals("lamp", "lamps"));
    // Only ASCII folds: Windows-1252 capitals are left as they are.
    EXPECT_FALSE(iequals("\xc9", "\xe9"));
    EXPECT_TRUE(iequals("\xe9T", "\xe9t"));
    EXPECT_TRUE(istarts_with("Lamp", "lA"));
    EXPECT_FALSE(istarts_with("la", "LAMP"));
    EXPECT_TRUE(iends_with("LAMP", "mp"));
    EXPECT_TRUE(iends_with("x", ""));
    EXPECT_FALSE(iends_with("mp", "lamp"));
}

TEST(Tokens, Nonparam)
{
    EXPECT_EQ(nonparam("msg", "msg hello"), "Non-parameter for msg in \"msg hello\"");
    EXPECT_EQ(nonparam("", ""), "Non-parameter for  in \"\"");
}

// Every string of up to three bytes from the bytes the helpers treat specially: the scanner
// keeps its positions in bounds and always makes progress, and nothing reads out of range
// (the sanitizer build checks the rest).
TEST(Tokens, ShortInputsStayInBounds)
{
    // These 20 bytes give 1 + 20 + 400 + 8000 = 8421 inputs.
    const std::string alphabet = "<>()_[];{}x1 \t+-*/9\xff";
    std::vector<std::string> inputs = {""};
    for (std::size_t len = 0, from = 0; len < 3; ++len) {
        // Each round extends only the strings the previous one added, from index 1 to 20 in the
        // second. The bound is fixed before the pushes, and indices are used because push_back may
        // move the elements.
        const std::size_t to = inputs.size();
        for (std::size_t i = from; i < to; ++i)
            for (char c : alphabet)
                inputs.push_back(inputs[i] + c);
        from = to;
    }
    for (const std::string& s : inputs) {
        for (bool cvt_paren : {false, true}) {
            unsigned tok_start = 0;
            unsigned tok_end = 0;
            // Each token takes at least one byte, so size() tokens and one final empty result are
            // the most a scan can need.
            for (std::size_t calls = 0; calls <= s.size(); ++calls) {
                const unsigned before = tok_end;
                const std::string tok = next_token(s, tok_start, tok_end, cvt_paren);
                ASSERT_LE(tok_start, tok_end) << s;
                ASSERT_LE(tok_end, s.size()) << s;
                // The positions must describe exactly the text returned, since callers cut the
                // string with them.
                ASSERT_EQ(tok, s.substr(tok_start, tok_end - tok_start)) << s;
                if (tok.empty()) {
                    ASSERT_EQ(tok_end, s.size()) << s;
                    break;
                }
                ASSERT_GT(tok_end, before) << s;
            }
            ASSERT_EQ(tok_end, s.size()) << s;
        }
        // trim only cuts at the ends, so its result must occur in the input as one piece; an empty
        // result is found at once.
        for (trim_mode mode : {trim_spaces, trim_underscores, trim_brackets})
            ASSERT_NE(s.find(trim(s, mode)), std::string::npos) << s;
        const std::size_t semis = static_cast<std::size_t>(std::count(s.begin(), s.end(), ';'));
        // The count holds for every input, so a semicolon splits even between brackets or
        // parentheses.
        ASSERT_EQ(split_param(s).size(), semis + 1) << s;
        ASSERT_EQ(split_f_args(s).size(), semis + 1) << s;
        // The results from here to strip_brackets are dropped: these calls only have to finish
        // without reading out of range.
        for (int n : {-1, 0, 1, 2, 5})
            nth_token(s, n);
        eval_int(s);
        parse_int(s);
        braces_balanced(s);
        brace_depth(s, 0);
        brace_depth(s, 2);
        strip_brackets(s);
        if (is_param(s)) {
            ASSERT_EQ(param_contents(s).size(), s.size() - 2) << s;
        }
    }
}

} // namespace
