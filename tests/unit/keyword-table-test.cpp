// keyword-table-test.cpp: the keyword tables' order and lookup.
#include <array>
#include <string_view>

#include <gtest/gtest.h>

#include "script/keyword-table.h"

namespace {

// Only the sign of a string_view comparison is specified, so both results are reduced to -1, 0 or
// 1 before they are compared.
int sign(int n)
{
    return (n > 0) - (n < 0);
}

// The byte-wise comparison must order keywords exactly as the tables' sort check does.
TEST(KeywordTable, ComparesAsStringViewDoes)
{
    // The high bytes matter most: string_view compares chars as unsigned, so "\xE9" must come
    // after "z", while a comparison of signed chars would put it before "a".
    const std::string_view words[] = {"",   "a",  "ab", "abc", "b",        "if",
                                      "inc", "IF", "z",  "\xE9", "\xE9t\xE9", "a\x80"};
    for (std::string_view a : words) {
        for (std::string_view b : words)
            EXPECT_EQ(sign(compare_keyword(a, b)), sign(a.compare(b))) << a << " / " << b;
    }
}

TEST(KeywordTable, FindsEveryRowAndNothingElse)
{
    constexpr std::array table{
        keyword_row<int>{"do", 1}, keyword_row<int>{"doaction", 2}, keyword_row<int>{"if", 3},
        keyword_row<int>{"inc", 4}, keyword_row<int>{"msg", 5},
    };
    static_assert(is_sorted_by_keyword(table));
    for (const auto& row : table) {
        const auto* found = find_keyword(table, row.keyword);
        ASSERT_NE(found, nullptr) << row.keyword;
        EXPECT_EQ(found->handler, row.handler) << row.keyword;
    }
    // These words miss before the first row, between rows and past the last; "doa" falls between
    // "do" and "doaction", so matching a prefix is not enough.
    for (std::string_view word : {"", "d", "doa", "i", "ifs", "zzz", "MSG", "\xE9"})
        EXPECT_EQ(find_keyword(table, word), nullptr) << word;
}

}  // namespace
