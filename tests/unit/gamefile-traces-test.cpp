// gamefile-traces-test.cpp: what loading and the file's queries write to the trace channel.
#include <string>

#include <gtest/gtest.h>

#include "support/gamefile-load.h"
#include "support/qcgf-encoder.h"
#include "support/trace-capture.h"

// Checks the exact wording and order of the trace text, because the strings are compared whole or
// searched for fixed runs of lines. A TraceCapture collects what is written while it lives, so its
// place decides what a test sees: the load tests create it before load_text, the query tests after
// it. Source text and a compiled game take different paths, told apart by the first seven bytes,
// which the trace prints as the header.
TEST(GamefileTraces, SourceLoad)
{
    TraceCapture capture;
    load_text("define room <r>\nend define\n");
    EXPECT_EQ(capture.text(), "Header is 'define '.\nPreprocessing\nFile load was success\n");
}

TEST(GamefileTraces, CompiledLoad)
{
    TraceCapture capture;
    load_text(QcgfEncoder().line("define room <r>").line("end define").file());
    // Two encoded lines decode to three entries: the last line end opens an empty rv[2]. The space
    // before each newline belongs to the decoded line.
    EXPECT_EQ(capture.text(), "Header is 'QCGF002'.\nDecompiling\n"
                              "rv[0]: define room <r> \nrv[1]: end define \nrv[2]: \n"
                              "File load was success\n");
}

TEST(GamefileTraces, BracesAndMalformedLines)
{
    TraceCapture capture;
    EXPECT_EQ(load_error("a {\n"), "Braces Unbalanced (line 1)");
    EXPECT_NE(capture.text().find("Preprocessing\nBraces Unbalanced\n"), std::string::npos);

    load_text("define object <o>\ngive to troll\nend define\n");
    // The bad line is traced but does not stop the load.
    EXPECT_NE(capture.text().find("Error handling 'give to troll'\n"), std::string::npos);
}

TEST(GamefileTraces, TypeWalks)
{
    KethFile file = load_text("define type <box>\nopen = msg <Opened.>\ntype <box>\nend define\n"
                              "define object <crate>\ntype <box>\nend define\n");
    TraceCapture capture;
    std::string script;
    // A match does not end the walk: the later line "type <box>" is still followed, and only the
    // cut ends the loop.
    EXPECT_TRUE(file.get_obj_action("crate", "open", script));
    EXPECT_EQ(capture.text(), "  Checking type <box> for prop <open>\n"
                              "    Comparing vs. line <open = msg <Opened.>>\n"
                              "      match... now <msg <Opened.>>\n"
                              "    Comparing vs. line <type <box>>\n"
                              "  Checking type <box> for prop <open>\n"
                              "Type <box> inherits from itself; the chain is cut there\n");
}

TEST(GamefileTraces, StaticLookups)
{
    KethFile file = load_text("define game <g>\ndefine variable <v>\ntype string\nvalue <x>\n"
                              "end define\nend define\n");
    TraceCapture capture;
    // The hashes sit at 1 and 3, so the name between them is "v" and its value "x" replaces "#v#".
    EXPECT_EQ(file.eval_static_refs("a#v#"), "ax");
    EXPECT_EQ(capture.text(), "i == 1, j == 3, length is 4\nLooking up static var v\n"
                              "static_svar_lookup(v)\nstatic_svar_lookup(v) -> \"x\"\n"
                              "*** CHANGED ***\n");
}
