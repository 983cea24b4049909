// arithmetic-test.cpp: Quest 4's arithmetic expressions, their errors and their written form.
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "util/arithmetic.h"

// Compares the arithmetic functions' results with literal values; no state passes between the
// tests. Text that is not one whole expression, or that divides by zero, gives an empty optional
// instead of an exception, so one table column can hold both numbers and refusals.
TEST(Arithmetic, Expressions)
{
    struct expression_case {
        const char* text;
        std::optional<double> value;
    };
    const expression_case cases[] = {
        {"2+2", 4},
        {"2 + 3 * 4", 14},
        {"(2 + 3) * 4", 20},
        {"10 - 4 - 3", 3},
        {"24 / 4 / 2", 3},
        {"7 / 2", 3.5},
        {"-3 * -2", 6},
        {"5 - -1", 6},
        {"+5", 5},
        {" ( (1 + 2) * (3 + 4) ) ", 21},
        {"1.5 * 2", 3},
        {"007", 7},
        {"", std::nullopt},
        {"two + two", std::nullopt},
        {"1 +", std::nullopt},
        {"(1 + 2", std::nullopt},
        {"1 + 2)", std::nullopt},
        {"1 / 0", std::nullopt},
        {"1 / (2 - 2)", std::nullopt},
        {"1.2.3", std::nullopt},
        {"1e5", std::nullopt},
        {"2 3", std::nullopt},
    };
    for (const expression_case& c : cases)
        EXPECT_EQ(eval_arithmetic(c.text), c.value) << c.text;
}

// Nesting is bounded, so a hostile text is refused rather than exhausting the stack.
TEST(Arithmetic, DeepNestingIsRefused)
{
    // Sixty levels pass and 100000 do not, so the bound lies somewhere between.
    EXPECT_EQ(eval_arithmetic(std::string(60, '(') + "1" + std::string(60, ')')), 1);
    EXPECT_EQ(eval_arithmetic(std::string(100000, '(') + "1" + std::string(100000, ')')),
              std::nullopt);
    // Signs count towards the bound as well as brackets.
    EXPECT_EQ(eval_arithmetic(std::string(100000, '-') + "1"), std::nullopt);
}

TEST(Arithmetic, WrittenForms)
{
    EXPECT_EQ(format_number(4), "4");
    EXPECT_EQ(format_number(-2.5), "-2.5");
    EXPECT_EQ(format_number(0.1), "0.1");
    // Negative zero is written without its sign.
    EXPECT_EQ(format_number(-0.0), "0");
    // Conversion cuts towards zero: flooring -7.5 would give -8.
    EXPECT_EQ(number_to_int(-7.5), -7);
    EXPECT_EQ(number_to_int(1e300), 2147483647);
    EXPECT_EQ(number_to_int(-1e300), -2147483647 - 1);

    const auto same = [](const std::string& inner) { return inner; };
    const auto twice = [](const std::string& inner) { return inner + inner; };
    std::string bad;
    // {1+1} is evaluated, while doubled braces give one literal brace; bad stays empty.
    EXPECT_EQ(expand_braced_expressions("a {1+1} b {{c}} {{ }}", same, &bad), "a 2 b {c} { }");
    EXPECT_EQ(bad, "");
    // Both fail and stay as written, but bad keeps the first one, 1+, not x.
    EXPECT_EQ(expand_braced_expressions("{1+}{x}", same, &bad), "{1+}{x}");
    EXPECT_EQ(bad, "1+");
    EXPECT_EQ(expand_braced_expressions("{1}", twice, nullptr), "11");
    EXPECT_EQ(expand_braced_expressions("{ and } alone {", same, nullptr), "{ and } alone {");
}
