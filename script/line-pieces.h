// line-pieces.h: the pieces of a statement or condition line: tokens, slices and <a; b>.
#pragma once

#include <string>
#include <string_view>

#include "util/keth-util.h"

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

// A value cut at its first ';', both sides trimmed. Without a ';' the left side is the
// whole value and found is false.
struct semicolon_split {
    std::string left;
    std::string right;
    bool found = false;
};

semicolon_split split_semicolon(const std::string& value);

// The game property that holds a flag; Quest's flag names ignore case, so they are kept in
// lower case under its rules.
inline std::string flag_property(const std::string& name, bool any_case)
{
    return any_case ? lcase(name) : name;
}
