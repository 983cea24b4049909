// keyword-table.h: the lookup of a handler table sorted by keyword (statements, conditions).
// Use: a constexpr std::array of keyword_row (or rows with a string_view `keyword`) in keyword
// order, checked by static_assert(is_sorted_by_keyword(table)); find_keyword(table, word).
#pragma once

#include <algorithm>
#include <cstddef>
#include <string_view>

template <class Handler>
struct keyword_row {
    std::string_view keyword;
    Handler handler;
};

template <class Table>
constexpr bool is_sorted_by_keyword(const Table& table)
{
    for (std::size_t i = 1; i < table.size(); ++i)
        if (!(table[i - 1].keyword < table[i].keyword))
            return false;
    return true;
}

// The row of keyword, or null when the table has none.
template <class Table>
const typename Table::value_type* find_keyword(const Table& table, std::string_view keyword)
{
    auto it = std::lower_bound(table.begin(), table.end(), keyword,
                               [](const auto& row, std::string_view key) { return row.keyword < key; });
    if (it == table.end() || it->keyword != keyword)
        return nullptr;
    return &*it;
}
