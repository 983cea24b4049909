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

// The order of string_view's operator<, byte by byte in place: keywords are short and most
// differ in their first byte, where a call to memcmp would cost more than the reading.
constexpr int compare_keyword(std::string_view a, std::string_view b)
{
    const std::size_t n = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (a[i] != b[i])
            return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[i]) ? -1 : 1;
    }
    return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// The row of keyword, or null when the table has none.
template <class Table>
const typename Table::value_type* find_keyword(const Table& table, std::string_view keyword)
{
    auto it = std::lower_bound(table.begin(), table.end(), keyword,
                               [](const auto& row, std::string_view key) {
                                   return compare_keyword(row.keyword, key) < 0;
                               });
    if (it == table.end() || compare_keyword(it->keyword, keyword) != 0)
        return nullptr;
    return &*it;
}
