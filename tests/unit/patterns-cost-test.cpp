// patterns-cost-test.cpp: the pattern matcher on long commands with many variables.
#include <gtest/gtest.h>

#include <chrono>
#include <string>

#include "commands/match.h"

namespace {

std::string spaced_pattern(int vars, const std::string& tail)
{
    std::string pattern;
    for (int v = 0; v < vars; ++v)
        pattern += "#v" + std::to_string(v) + "# ";
    return pattern + tail;
}

std::string repeated(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i)
        text += piece;
    return text;
}

long long millis_since(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now() - start)
        .count();
}

}  // namespace

// Synonyms once turned a typed line into a megabyte command, and a pattern of 30 variables
// then rescanned every failed variable from every later start: minutes for one turn. A
// variable that failed from one start fails from every later one, so each scans once.
TEST(PatternCost, ManyVariablesOnALongCommandFailFast)
{
    const std::string input = repeated("a ", 20000);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(match_command(input, spaced_pattern(30, "z")));
    EXPECT_FALSE(match_command(input, repeated("#w#b", 30) + "z"));
    EXPECT_LT(millis_since(start), 3000);
}

// The shortcut only skips searches that must fail: what does match binds as before.
TEST(PatternCost, LongCommandsStillBindLazily)
{
    const std::string input = repeated("a ", 3000) + "z";
    const match_rv result = match_command(input, spaced_pattern(3, "z"));
    ASSERT_TRUE(result);
    ASSERT_EQ(result.bindings.size(), 3u);
    EXPECT_EQ(result.bindings[0].var_text, "a");
    EXPECT_EQ(result.bindings[1].var_text, "a");
    EXPECT_EQ(result.bindings[2].var_text, repeated("a ", 2997) + "a");
}
