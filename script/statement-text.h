// statement-text.h: what the statement and condition files share: line pieces, lean
// traces and diagnostics, and the nesting guard.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interface/report.h"
#include "util/keth-util.h"
#include "util/trace.h"

// The text between from and to, clamped to the line; empty when they cross.
inline std::string line_between(const std::string& line, unsigned from, unsigned to)
{
    if (to > line.size())
        to = static_cast<unsigned>(line.size());
    return from < to ? line.substr(from, to - from) : std::string();
}

inline std::string_view view_from(const std::string& line, unsigned pos)
{
    return pos < line.size() ? std::string_view(line).substr(pos) : std::string_view();
}

// The token after pos; pos moves to its end.
inline std::string next_after(const std::string& line, unsigned& pos)
{
    unsigned start = 0;
    return next_token(line, start, pos);
}

// Counts one level of nesting for as long as it lives, however the statement ends.
class depth_guard {
public:
    explicit depth_guard(int& depth) : depth_(depth) { ++depth_; }
    ~depth_guard() { --depth_; }
    depth_guard(const depth_guard&) = delete;
    depth_guard& operator=(const depth_guard&) = delete;

private:
    int& depth_;
};

// A value cut at its first ';', both sides trimmed. Without a ';' the left side is the
// whole value and found is false.
struct semicolon_split {
    std::string left;
    std::string right;
    bool found = false;
};

semicolon_split split_semicolon(const std::string& value);

// The "is" comparison of an expanded value; nullopt when it holds no operator marker.
// signed_numbers: Quest's own rules read "-3" as a number. arithmetic: Quest 4's comparisons,
// of whole expressions and as numbers where both are.
std::optional<bool> compare_is(const std::string& value, bool signed_numbers = false,
                               bool arithmetic = false);
