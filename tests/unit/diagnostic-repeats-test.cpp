// diagnostic-repeats-test.cpp: which diagnostics of one call are written, and the summary.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "interface/diagnostic-repeats.h"

TEST(DiagnosticRepeats, RepeatsAreCountedAndSummarisedInFirstOrder)
{
    DiagnosticRepeats repeats;
    unsigned written = 0;
    for (int i = 0; i < 25; ++i) {
        written += repeats.admit("b") ? 1 : 0;
        written += repeats.admit("a") ? 1 : 0;
    }
    written += repeats.admit("c") ? 1 : 0;
    EXPECT_EQ(written, 2 * DiagnosticRepeats::writes_most + 1);
    EXPECT_EQ(repeats.summary(), (std::vector<std::string>{"b ... repeated 15 more times",
                                                           "a ... repeated 15 more times"}));
    // The summary starts the next call afresh.
    EXPECT_TRUE(repeats.admit("a"));
    EXPECT_TRUE(repeats.summary().empty());
}

// Texts that all differ (a counter in each) cannot fill memory or the output either.
TEST(DiagnosticRepeats, DifferentTextsAreBoundedToo)
{
    DiagnosticRepeats repeats;
    std::size_t written = 0;
    for (std::size_t i = 0; i < DiagnosticRepeats::texts_most + 500; ++i)
        written += repeats.admit("line " + std::to_string(i)) ? 1 : 0;
    EXPECT_EQ(written, DiagnosticRepeats::texts_most);
    EXPECT_EQ(repeats.summary(), std::vector<std::string>{"... 500 more diagnostics"});
}
