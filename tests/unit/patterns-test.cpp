// patterns-test.cpp: the command pattern matcher, alternatives of names, and synonym words.
#include <chrono>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "commands/match.h"
#include "commands/resolve.h"
#include "util/keth-error.h"

namespace {

// "name=text" for each binding, joined by "|": short enough for a table row.
std::string bindings_of(const match_rv& result)
{
    // Bindings are joined in the order they were made, so a row checks that order as well as the
    // texts; a match without variables gives "".
    std::string out;
    for (const match_binding& b : result.bindings) {
        if (!out.empty())
            out += "|";
        out += b.var_name + "=" + b.var_text;
    }
    return out;
}

struct match_case {
    const char* name;
    const char* pattern;
    const char* input;
    bool success;
    const char* bindings;  // only checked on success
};

// A variable takes as little as it can and grows one byte at a time when the rest of the pattern
// fails. For "give #a# to #b#" on "give to to bob", a grows from "" to "to" before " to " fits,
// leaving "bob" for b. Once the input is used up, a variable succeeds just when it ends the
// pattern: "#a#" accepts empty input, but "#a##b#" does not.
const match_case match_cases[] = {
    {"plain word", "look", "look", true, ""},
    {"no trailing blank", "look", "look ", false, ""},
    {"blanks are literal", "go  north", "go north", false, ""},
    {"empty variable at end", "say #text#", "say ", true, "text="},
    {"verb alone lacks the blank", "say #text#", "say", false, ""},
    {"shortest first variable", "give #a# to #b#", "give to to bob", true, "a=to|b=bob"},
    {"lazy objects", "give #@first# to #@second#", "give the key to the man to the left",
     true, "@first=the key|@second=the man to the left"},
    {"back to back", "#a##b#", "xy", true, "a=|b=xy"},
    {"back to back on empty input", "#a##b#", "", false, ""},
    {"lone variable on empty input", "#a#", "", true, "a="},
    {"variable then literal", "#a#-#b#", "a-b-c", true, "a=a|b=b-c"},
    {"literal after used-up input", "#a#x", "", false, ""},
    {"empty pattern", "", "", true, ""},
    {"empty pattern, some input", "", "x", false, ""},
    // Typed and written text compare with ASCII case folded; bound text is as typed.
    {"capitalised pattern", "Look At #@Thing#", "look at Red Lamp", true, "@Thing=Red Lamp"},
    {"capitalised input", "look", "LOOK", true, ""},
    {"bytes above ASCII are not folded", "\xc9t\xe9", "\xe9t\xe9", false, ""},
    {"bytes above ASCII match themselves", "caf\xe9 #x#", "CAF\xe9 noir", true, "x=noir"},
};

TEST(Patterns, MatchCommandTable)
{
    for (const match_case& row : match_cases) {
        SCOPED_TRACE(row.name);
        match_rv result = match_command(row.input, row.pattern);
        EXPECT_EQ(result.success, row.success);
        // The conversion to bool must agree with the success field, since callers test the result
        // either way.
        EXPECT_EQ(static_cast<bool>(result), row.success);
        if (row.success) {
            EXPECT_EQ(bindings_of(result), row.bindings);
        }
    }
}

TEST(Patterns, BindingPositionsAndTextForms)
{
    match_rv result = match_command("give to to bob", "give #a# to #b#");
    ASSERT_TRUE(result);
    std::ostringstream out;
    out << result;
    // Positions are byte offsets into the input with the end exclusive: "to" covers 5 and 6 and is
    // shown as 5 to 7.
    EXPECT_EQ(out.str(),
              "match_rv {TRUE: [{ 'MB['a' == 'to' @ 5 to 7]', 'MB['b' == 'bob' @ 11 to 14]' }]}");

    std::ostringstream none;
    none << match_rv();
    // A default result is a failure without bindings, the value the matcher's failing branches can
    // return.
    EXPECT_EQ(none.str(), "match_rv {FALSE: [{ '' }]}");
}

TEST(Patterns, MatchAtKeepsTheAccumulatedBindings)
{
    match_rv acc;
    acc.bindings.emplace_back("earlier", 0);
    acc.bindings.back().set("x", 1);
    // Matching starts in the middle of both strings: input index 2 and pattern index 4 each stand
    // at "to". The variable a lies before that point and gets no binding, so b follows directly
    // after the one passed in.
    match_rv result = match_command_at("x to y", 2, "#a# to #b#", 4, acc);
    ASSERT_TRUE(result);
    EXPECT_EQ(bindings_of(result), "earlier=x|b=y");
    // A start beyond the end of the input is an ordinary failure, not an error.
    EXPECT_FALSE(match_command_at("x", 5, "x", 0, match_rv()));
}

TEST(Patterns, UnpairedHashIsRaisedOnlyWhenReached)
{
    try {
        match_command("look y", "look #x");
        // Reached if the call returns normally; without it, a missing error would let the test
        // pass.
        FAIL() << "no error";
    } catch (const KethError& e) {
        EXPECT_STREQ(e.what(), "Unpaired hashes in command string look #x");
    }
    // The literal before the hash does not match, so the hash is never reached.
    EXPECT_FALSE(match_command("walk y", "look #x"));
    // Reached only once the first variable has grown past the blank.
    EXPECT_THROW(match_command("x y", "#a# #b"), KethError);
}

// The lazy search exactly as the language describes it, with no memory of failures: the
// matcher must give the same answer and the same bindings on every input.
match_rv reference_match(const std::string& in, unsigned i, const std::string& pat, unsigned p,
                         match_rv acc)
{
    // Literals are handled by looping and variables by recursion. Passing acc by value means that
    // bindings made in a failed attempt vanish with it. Bytes are compared exactly, without case
    // folding, so this serves only for inputs and patterns in the same case.
    for (;;) {
        if (p == pat.size())
            return match_rv(i == in.size(), acc);
        if (pat[p] != '#') {
            if (i == in.size() || in[i] != pat[p])
                return match_rv();
            ++i;
            ++p;
            continue;
        }
        // Relies on a closing hash being there; the test builds its patterns from whole "#x#"
        // pieces, so the search succeeds.
        size_t close = pat.find('#', p + 1);
        unsigned p2 = static_cast<unsigned>(close) + 1;
        size_t ix = acc.bindings.size();
        // The binding starts empty at i, and its index is kept because the recursion appends later
        // bindings behind it in its own copy.
        acc.bindings.emplace_back(pat.substr(p + 1, close - p - 1), i);
        while (i < in.size()) {
            // The rest is tried before the variable takes another byte, which is what makes the
            // shortest text win.
            match_rv rest = reference_match(in, i, pat, p2, acc);
            if (rest)
                return rest;
            acc.bindings[ix].set(acc.bindings[ix].var_text + in[i], i + 1);
            ++i;
        }
        // With the input used up, the rest of the pattern is not tried again: the variable must be
        // the last thing in it. This is why "#a##b#" fails on empty input although both could be
        // empty.
        return match_rv(p2 == pat.size(), acc);
    }
}

TEST(Patterns, SameAnswersAsThePlainLazySearch)
{
    // The fixed seed repeats the same cases on each run, so a failure can be reproduced.
    std::mt19937 rng(7);
    const char* pieces[] = {"a", "b", " ", "#x#", "#y#", "#z#"};
    const char letters[] = "ab ";
    for (int n = 0; n < 3000; ++n) {
        std::string pattern;
        // Up to five pieces against up to seven letters, from tiny sets: small enough for the
        // plain search, and repetitive enough that literals often match early and force a variable
        // to grow.
        for (int k = rng() % 6; k > 0; --k)
            pattern += pieces[rng() % 6];
        std::string input;
        for (int k = rng() % 8; k > 0; --k)
            input += letters[rng() % 3];
        match_rv got = match_command(input, pattern);
        match_rv want = reference_match(input, 0, pattern, 0, match_rv());
        SCOPED_TRACE("pattern '" + pattern + "' input '" + input + "'");
        ASSERT_EQ(got.success, want.success);
        if (want.success) {
            // The text forms hold names, texts and positions, so comparing them catches a binding
            // with the right text at the wrong place.
            std::ostringstream a, b;
            a << got;
            b << want;
            ASSERT_EQ(a.str(), b.str());
        }
    }
}

TEST(Patterns, AbsurdInputStaysFast)
{
    // A run of one letter is the worst case: "z" is missing, so without remembering failures the
    // second pattern would try each way of dividing the input among four variables.
    const std::string input(199, 'a');
    auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(match_command(input, "#a# #b# #c# #d# z"));
    EXPECT_FALSE(match_command(input, "#a##b##c##d#z"));
    EXPECT_TRUE(match_command(input, "#a#a#b#a#c#a#d#"));
    // Each alternative begins the next longer one, and the text fails at its very last word, after
    // a hundred words that matched.
    std::vector<std::string> alts = {"a", "aa", "aaa"};
    std::string text;
    for (int i = 0; i < 100; ++i)
        text += "aa ";
    text += "b";
    EXPECT_FALSE(match_object_alts(text, alts));
    auto spent = std::chrono::steady_clock::now() - start;
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 1000);
}

struct alts_case {
    const char* name;
    const char* text;
    bool expected;
};

TEST(Patterns, MatchObjectAltsTable)
{
    // The text must consist of alternatives with exactly one blank between them. Order and
    // repetition are free, but at least one word is needed, so empty text fails.
    const std::vector<std::string> alts = {"lamp", "brass"};
    const alts_case cases[] = {
        {"one alternative", "lamp", true},
        {"two in order", "brass lamp", true},
        {"two reversed", "lamp brass", true},
        {"repeated", "lamp lamp brass", true},
        {"no blank between", "brasslamp", false},
        {"two blanks", "brass  lamp", false},
        {"trailing blank", "lamp ", false},
        {"empty text", "", false},
        {"unknown word", "brass key", false},
        {"case folded", "Brass LAMP", true},
    };
    for (const alts_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(match_object_alts(row.text, alts), row.expected);
    }
    // With no alternatives there is nothing a word could match.
    EXPECT_FALSE(match_object_alts("lamp", {}));
}

struct synonym_case {
    const char* name;
    const char* text;
    const char* word;
    const char* replacement;
    const char* expected;
};

TEST(Patterns, ReplaceWholeWordsTable)
{
    // A replacement is not searched again: "x x" with "x" to "x y" gives "x y x y", where
    // rescanning would never end. Words are bounded by blanks or the ends of the text, so the
    // comma in "grab,lamp" prevents a match.
    const synonym_case cases[] = {
        {"phrase at the start", "pick up lamp", "pick up", "take", "take lamp"},
        {"not a whole word", "grabbing lamp", "grab", "take", "grabbing lamp"},
        {"at the end", "take the grab", "grab", "take", "take the take"},
        {"every occurrence", "grab grab", "grab", "take", "take take"},
        {"self-containing replacement", "x x", "x", "x y", "x y x y"},
        {"only blanks bound words", "grab,lamp", "grab", "take", "grab,lamp"},
        {"written in capitals", "grab lamp", "Grab", "take", "take lamp"},
        {"whole text", "grab", "grab", "take it", "take it"},
    };
    for (const synonym_case& row : cases) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(replace_whole_words(row.text, row.word, row.replacement), row.expected);
    }
}

TEST(Patterns, ReplaceWholeWordsStopsPastTheLimit)
{
    // The second replacement takes the result past the limit; the rest stays as it was.
    EXPECT_EQ(replace_whole_words("a a a a", "a", "bb", 3), "bb bb a a");
    // The limit is tested after a replacement, not before it, so even a limit of 0 lets the first
    // one through.
    EXPECT_EQ(replace_whole_words("a a", "a", "bb", 0), "bb a");
}

}  // namespace
