// loader-preprocess-test.cpp: line splitting and the four preprocessing phases of source text.
#include <chrono>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "gamefile/readfile.h"
#include "support/gamefile-load.h"

namespace {

using Lines = std::vector<std::string>;

// One row of the tables below: a source text and the exact lines it must turn into, in order. The
// name only labels a failure.
struct TextCase {
    const char* name;
    std::string input;
    Lines expected;
};

}  // namespace

TEST(LoaderSplitLines, LineEnds)
{
    // A "\r\n" pair is one line end, and a lone "\r" or "\n" is one too. An end closes a line and
    // does not open another, so "\n\r\n" gives two empty lines: one closed by "\n" and one by
    // "\r\n".
    const TextCase cases[] = {
        {"empty", "", {}},
        {"no end", "a", {"a"}},
        {"blank line kept", "a\n\nb", {"a", "", "b"}},
        {"final end adds nothing", "a\n", {"a"}},
        {"mixed ends", "a\r\nb\rc\n", {"a", "b", "c"}},
        {"cr cr is two ends", "a\r\rb", {"a", "", "b"}},
        {"lf cr is two ends", "a\n\rb", {"a", "", "b"}},
        {"only ends", "\n\r\n", {"", ""}},
        {"high bytes", "caf\xe9\n\xff", {"caf\xe9", "\xff"}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(split_lines(c.input), c.expected) << c.name;
}

TEST(LoaderPreprocess, Phases)
{
    // The operator is chosen by its rank in a table, not by its position: in "a = b != c" the "!="
    // is tried before "=", so the left side is "a = b". Equality gives a parameter of two parts,
    // the other operators one of three. Text blocks are exempt from trimming, comments, joining
    // and braces, but their conditions are still rewritten. In "if (a != b>c and (d = e)) x" the
    // outer group becomes "is <a;!=;b>c and (d = e)>", scanning resumes after the ">" behind "b",
    // and so the inner group is rewritten too.
    const TextCase cases[] = {
        {"condition is form", "if (a = b) then msg <x>", {"if is <a;b> then msg <x>"}},
        {"conditions with and", "if ( score >= 10 ) and (x != 1) then",
         {"if is <score;gt=;10> and is <x;!=;1> then"}},
        {"less or equal", "if (a<=b)", {"if is <a;lt=;b>"}},
        {"or and less", "if (a < b) or (c > d) then", {"if is <a;lt;b> or is <c;gt;d> then"}},
        {"group without operator kept", "if (abc) then", {"if (abc) then"}},
        {"empty group kept", "if () then", {"if () then"}},
        {"group after other word kept", "say (a = b)", {"say (a = b)"}},
        {"first operator in table order wins", "if (a = b != c)", {"if is <a = b;!=;c>"}},
        {"comment after condition", "if (x=1) then msg <yes> ' check",
         {"if is <x;1> then msg <yes>"}},
        {"whole-line comment dropped", "' a comment\nmsg <x>", {"msg <x>"}},
        {"apostrophe in parameter", "msg <don't>", {"msg <don't>"}},
        {"apostrophe inside word", "say don't 'go", {"say don't"}},
        {"trimmed and blank lines dropped", "  a  \n\n\t\nb", {"a", "b"}},
        {"else joined", "if x then y\n  else z", {"if x then y else z"}},
        {"else first line kept", "else z", {"else z"}},
        {"text block exempt", "define text <t>\n  ' kept {\n\n  else x\nend define",
         {"define text <t>", "  ' kept {", "", "  else x", "end define"}},
        {"synonyms block exempt", "define synonyms\n a = b ' c\n end define ",
         {"define synonyms", " a = b ' c", "end define"}},
        {"text block opener untouched", "  define text <t> ' no\nx\nend define",
         {"  define text <t> ' no", "x", "end define"}},
        {"conditions rewritten in text", "define text <t>\nif (a=b) then\nend define",
         {"define text <t>", "if is <a;b> then", "end define"}},
        {"balanced braces kept", "msg {a} b", {"msg {a} b"}},
        // The new parameter is one token up to its first ">": the rest is scanned on.
        {"bracket on the right scanned on", "if (a != b>c and (d = e)) x",
         {"if is <a;!=;b>c and is <d;e>> x"}},
        {"bracket first on the left", "if (><=y) then", {"if is <>;lt=;y> then"}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(preprocessed(c.input), c.expected) << c.name;
}

// A parenthesised comparison stands after every word that leads a condition, its extent
// is found by counting parentheses, and its operator is the first one outside them.
TEST(LoaderPreprocess, ConditionsInAnyPosition)
{
    // The order of the table shows again with "<>": it must be tried before "<", or "%gridpos% <>
    // 5" would split into a less-than with "> 5" on its right, yet it comes after "!=".
    // Parentheses nested in the group hide their operators, so "$f(a=b)$" alone is no comparison.
    // When the opening parenthesis has no partner, the group ends at the first closing one, which
    // leaves the extra "(" in the left side "(a".
    const TextCase cases[] = {
        {"not", "if not (a = b) then", {"if not is <a;b> then"}},
        {"while and until", "repeat while (a < 3) do <p>\nrepeat until ( b >= 1 ) do <p>",
         {"repeat while is <a;lt;3> do <p>", "repeat until is <b;gt=;1> do <p>"}},
        {"braced script", "else {if ( %w% = 2 ) then\n}",
         {"else do <!intproc1>", "define procedure <!intproc1>", "if is <%w%;2> then",
          "end define"}},
        {"function on the left", "if ( $objectproperty(box; weight)$ > 3 ) then",
         {"if is <$objectproperty(box; weight)$;gt;3> then"}},
        {"variable object in a property", "if ( #(quest.use.object.name):weapon# > 0 ) then",
         {"if is <#(quest.use.object.name):weapon#;gt;0> then"}},
        {"arithmetic on the right", "if ( %a% = ( %b% + 1 ) ) and (x=y)",
         {"if is <%a%;( %b% + 1 )> and is <x;y>"}},
        {"operator only inside nested parentheses", "if ( $f(a=b)$ ) then",
         {"if ( $f(a=b)$ ) then"}},
        {"not equal written <>", "if ( %gridpos% <> 5 ) then", {"if is <%gridpos%;!=;5> then"}},
        {"<> after != in table order", "if (a <> b != c)", {"if is <a <> b;!=;c>"}},
        {"unbalanced group ends at its first )", "if ((a = b) then", {"if is <(a;b> then"}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(preprocessed(c.input), c.expected) << c.name;
}

TEST(LoaderPreprocess, ContinuedLines)
{
    // A line continues when its last word is a lone underscore; one glued to a word, as in "a_",
    // is ordinary text. Joining has to come before conditions and braces are read, since either
    // may be split over the lines. With no next line the underscore is simply dropped, and lines
    // in text blocks stay apart.
    const TextCase cases[] = {
        {"joined with one blank", "msg <a long _\n   message>", {"msg <a long message>"}},
        {"chain of three", "msg <a _\nb _ \n\tc>", {"msg <a b c>"}},
        {"before the condition is read", "if ( %a% = _\n 1 ) then _\n msg <one>",
         {"if is <%a%;1> then msg <one>"}},
        {"before braces", "if x then _\n{\nmsg <y>\n}",
         {"if x then do <!intproc1>", "define procedure <!intproc1>", "msg <y>", "end define"}},
        {"underscore glued to a word", "msg <a_\nb>", {"msg <a_", "b>"}},
        {"last line", "msg <a> _", {"msg <a>"}},
        {"not in a text block", "define text <t>\nsee _\nthis\nend define",
         {"define text <t>", "see _", "this", "end define"}},
        {"after a text block", "define text <t>\nx\nend define\nmsg <a _\nb>",
         {"define text <t>", "x", "end define", "msg <a b>"}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(preprocessed(c.input), c.expected) << c.name;
}

TEST(LoaderPreprocess, BracesBecomeProcedures)
{
    // Each block leaves "do <!intprocN>" in its place, and its body goes to the end of the lines
    // as a procedure, which is scanned for blocks in its turn. Numbers therefore run level by
    // level: with two outer blocks, these take 1 and 2, and the pair inside the first gets 3 and
    // 4. After a closing brace only the word "else" carries on the line. Other text there is
    // dropped, as are "elsewhere" and the " y }" of "x } y }".
    const TextCase cases[] = {
        {"one block", "take {\nmsg <a>\n}",
         {"take do <!intproc1>", "define procedure <!intproc1>", "msg <a>", "end define"}},
        {"if and else blocks joined", "if <a;b> then {\nx\n}\nelse {\ny\n}",
         {"if <a;b> then do <!intproc1> else do <!intproc2>",
          "define procedure <!intproc1>", "x", "end define",
          "define procedure <!intproc2>", "y", "end define"}},
        {"text on brace lines", "script { one\ntwo\nthree } dropped",
         {"script do <!intproc1>", "define procedure <!intproc1>", "one", "two", "three",
          "end define"}},
        {"nested blocks extracted in turn", "a {\nb {\nc\n}\n}",
         {"a do <!intproc1>", "define procedure <!intproc1>", "b do <!intproc2>",
          "end define", "define procedure <!intproc2>", "c", "end define"}},
        {"close and else on one line", "if x then {\na\n} else {\nb\n}",
         {"if x then do <!intproc1> else do <!intproc2>", "define procedure <!intproc1>",
          "a", "end define", "define procedure <!intproc2>", "b", "end define"}},
        {"else without a block after the brace", "if x then {\na\n} else msg <b>",
         {"if x then do <!intproc1> else msg <b>", "define procedure <!intproc1>", "a",
          "end define"}},
        {"two blocks closed on one line",
         "if a then {\nif b then {\nx } else {\ny } } else {\nz\n}",
         {"if a then do <!intproc1> else do <!intproc2>", "define procedure <!intproc1>",
          "if b then do <!intproc3> else do <!intproc4>", "end define",
          "define procedure <!intproc2>", "z", "end define", "define procedure <!intproc3>",
          "x", "end define", "define procedure <!intproc4>", "y", "end define"}},
        {"block closes at its own brace", "a {\nx } y }\nz",
         {"a do <!intproc1>", "z", "define procedure <!intproc1>", "x", "end define"}},
        {"close and else without spaces", "if x then {\na\n}else{\nb\n}",
         {"if x then do <!intproc1> else do <!intproc2>", "define procedure <!intproc1>",
          "a", "end define", "define procedure <!intproc2>", "b", "end define"}},
        {"close and else brace without space", "if x then {\na\n} else{\nb\n}",
         {"if x then do <!intproc1> else do <!intproc2>", "define procedure <!intproc1>",
          "a", "end define", "define procedure <!intproc2>", "b", "end define"}},
        {"word after close that only begins with else", "a {\nx\n} elsewhere",
         {"a do <!intproc1>", "define procedure <!intproc1>", "x", "end define"}},
        {"braces in text blocks ignored", "define text <t>\n{\nend define",
         {"define text <t>", "{", "end define"}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(preprocessed(c.input), c.expected) << c.name;
}

TEST(LoaderPreprocess, UnclosedBraceFails)
{
    // The place is the line of the block left open.
    EXPECT_EQ(load_error("define game <g>\nstartscript {\nmsg <a>\nend define\n"),
              "Braces Unbalanced (line 2)");
    // The closing brace must stand among the file's own lines.
    EXPECT_EQ(load_error("a {\n"), "Braces Unbalanced (line 1)");
    EXPECT_EQ(load_error("a {\n}}\nb {\nc\n"), "Braces Unbalanced (line 3)");
}

TEST(LoaderPreprocess, NestingIsBounded)
{
    // Builds a text of the given number of blocks, each the only content of the one around it,
    // with every brace on a line of its own. The opening brace of level n is thus on line n.
    const auto nested = [](int levels) {
        std::string text;
        for (int i = 0; i < levels; ++i)
            text += "x {\n";
        for (int i = 0; i < levels; ++i)
            text += "}\n";
        return text;
    };
    const Lines deep = preprocessed(nested(64));
    // The outer line gives 1, the first 63 procedures give 3 each (define, body, end) and the
    // innermost, with an empty body, gives 2: 1 + 189 + 2 = 192. Index 190 is therefore the define
    // line of the last procedure.
    ASSERT_EQ(deep.size(), 192u);
    EXPECT_EQ(deep[190], "define procedure <!intproc64>");
    EXPECT_EQ(load_error(nested(65)),
              "Script blocks nested more than 64 deep at 'x {' (line 65)");
}

TEST(LoaderPreprocess, LongLineOfConditionsStaysLinear)
{
    // Each group leaves a ">" to scan on; copying the rest of the line for each one made
    // this line take many seconds.
    std::string line;
    std::string expected;
    // The line grows to just over 2 MiB. At 12 characters a group that is 174,763 conditions,
    // enough for work that grows with the square of the length to overrun the time limit by far.
    while (line.size() < (2u << 20)) {
        line += "if (a!=b>c) ";
        expected += "if is <a;!=;b>c> ";
    }
    // The steady clock cannot be set back or forward during the run, so the measured time is
    // reliable.
    const auto start = std::chrono::steady_clock::now();
    const Lines out = preprocessed(line);
    const auto spent = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(out.size(), 1u);
    // The output line has lost its trailing blank, which the expected text still has. The strings
    // are compared inside EXPECT_TRUE so that a failure does not print megabytes of text.
    EXPECT_TRUE(out[0] + " " == expected);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 2000);
}

TEST(LoaderPreprocess, LineOfUnclosedGroupsStaysLinear)
{
    // Each "((" is balanced by nothing: finding that anew for every one made this quadratic.
    std::string line;
    // At 8 characters each this makes 262,144 groups. Every "((" opens two levels and only one is
    // closed, so a search for the partner that starts afresh at each group would run to the end of
    // the line every time.
    while (line.size() < (2u << 20))
        line += "if ((a) ";
    const auto start = std::chrono::steady_clock::now();
    const Lines out = preprocessed(line);
    const auto spent = std::chrono::steady_clock::now() - start;
    // Only the line count and the time are checked here; the short unbalanced cases above cover
    // the text that such a group gives.
    ASSERT_EQ(out.size(), 1u);
    EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(spent).count(), 2000);
}

TEST(LoaderPreprocess, LineEndsAndTabsDoNotChangeTheBlocks)
{
    // Tabs for indentation, a comment line and a brace inside a text block, nested braces,
    // a comment after a condition, and the else of a block on the line of its brace.
    const std::string game =
        "define game <g>\n"
        "\tstartscript {\n"
        "\t\tif ( %n% >= 2 ) then {\n"
        "\t\t\tmsg <big>\t' why\n"
        "\t\t\tif (%n% < 4) then {\n"
        "\t\t\t\tmsg <small>\n"
        "\t\t\t} else {\n"
        "\t\t\t\tmsg <no>\n"
        "\t\t\t}\n"
        "\t\t}\n"
        "\t\telse msg <none>\n"
        "\t}\n"
        "end define\n"
        "define text <intro>\n"
        "\t' kept {\n"
        "\n"
        "end define\n";
    // Rewrites the game with another line end. The single character is wrapped in a string so that
    // both branches of the conditional have the same type.
    const auto with_ends = [&game](const std::string& end) {
        std::string text;
        for (char c : game)
            text += c == '\n' ? end : std::string(1, c);
        return text;
    };
    const Lines procedures[] = {
        {"if is <%n%;gt=;2> then do <!intproc2> else msg <none>"},
        {"msg <big>", "if is <%n%;lt;4> then do <!intproc3> else do <!intproc4>"},
        {"msg <small>"},
        {"msg <no>"},
    };
    for (const char* end : {"\n", "\r", "\r\n"}) {
        const KethFile file = load_text(with_ends(end));
        // A second character tells "\r\n" from "\r", whose end[1] is the terminating zero.
        const std::string name = end[0] == '\n' ? "LF" : end[1] ? "CR LF" : "CR";
        EXPECT_EQ(block_lines(file, "game", "game"),
                  (Lines{"game name <g>", "startscript do <!intproc1>"}))
            << name;
        // The count must hold before the loop below asks for blocks by index.
        ASSERT_EQ(file.block_count("procedure"), 4u) << name;
        for (unsigned i = 0; i < 4; ++i)
            EXPECT_EQ(file.block("procedure", i).lines, procedures[i]) << name << " " << i;
        // The tab, the apostrophe, the brace and the empty line all survive, because none of them
        // has a meaning inside a text block.
        EXPECT_EQ(block_lines(file, "text", "intro"), (Lines{"\t' kept {", ""})) << name;
    }
}

TEST(LoaderPreprocess, ProceduresComeAfterAllOthers)
{
    // The object with the script block stands before the written procedure, yet the extracted body
    // must come second: it is appended behind all lines of the source and so cannot shift the
    // index of a procedure the game defines itself.
    KethFile file = load_text("define object <lamp>\ntake {\nmsg <a>\n}\nend define\n"
                              "define procedure <mine>\nx\nend define\n");
    EXPECT_EQ(block_lines(file, "object", "lamp"), Lines{"action <take> do <!intproc1>"});
    ASSERT_EQ(file.block_count("procedure"), 2u);
    EXPECT_EQ(file.block("procedure", 0).name, "mine");
    EXPECT_EQ(file.block("procedure", 1).name, "!intproc1");
    EXPECT_EQ(file.block("procedure", 1).lines, Lines{"msg <a>"});
}

// Each "else" line joins the line before it, whatever that line has taken in already; the
// joined line is the one a block then reads and the one its marks see.
TEST(LoaderPreprocess, ElseChainsJoinIntoOneLine)
{
    std::string long_chain = "if a then b";
    std::string long_joined = long_chain;
    // Both strings grow by the same text except for the line end and indentation, which joining
    // turns into a single blank.
    for (int i = 0; i < 10000; ++i) {
        long_chain += "\n  else if c then d";
        long_joined += " else if c then d";
    }
    const TextCase cases[] = {
        {"chain then a line", "if a then b\nelse if c then d\n  else if e then f\nelse g\nmsg <h>",
         {"if a then b else if c then d else if e then f else g", "msg <h>"}},
        {"chain at the end", "x\nelse y\n\nelse z", {"x else y else z"}},
        {"long chain", long_chain, {long_joined}},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(preprocessed(c.input), c.expected) << c.name;

    // The body of "p" is three source lines but one joined line. Block marks must count the joined
    // lines; marks two lines off would cut "p" wrongly or give "q" lines that are not its own,
    // which is why an empty "q" follows.
    const KethFile file = load_text("define procedure <p>\nif a then msg <x>\nelse msg <y>\n"
                                    "  else msg <z>\nend define\ndefine procedure <q>\nend define\n");
    EXPECT_EQ(block_lines(file, "procedure", "p"),
              Lines{"if a then msg <x> else msg <y> else msg <z>"});
    EXPECT_EQ(block_lines(file, "procedure", "q"), Lines{});
}
