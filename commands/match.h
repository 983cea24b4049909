// match.h: the result of matching a command against a pattern, and the matcher itself.
#pragma once

#include <ostream>
#include <string>
#include <vector>

struct match_binding {
    std::string var_name;  // as written between the hashes, with a leading "@" for objects
    std::string var_text;  // the bound input; the object's internal name once resolved
    unsigned start = 0;
    unsigned end = 0;

    match_binding(std::string name, unsigned start);
    void set(std::string text, unsigned end);
};

struct match_rv {
    bool success = false;
    std::vector<match_binding> bindings;

    match_rv() = default;
    match_rv(bool success, const match_rv& other);
    explicit operator bool() const { return success; }
};

std::ostream& operator<<(std::ostream& out, const match_binding& binding);
std::ostream& operator<<(std::ostream& out, const std::vector<match_binding>& bindings);
std::ostream& operator<<(std::ostream& out, const match_rv& result);

// Lazy, exhaustive backtracking; throws KethError on a "#" without its partner. Literal
// text compares with ASCII case folded, so a capitalised pattern matches typed input.
match_rv match_command(const std::string& input, const std::string& pattern);
match_rv match_command_at(const std::string& input, unsigned input_pos,
                          const std::string& pattern, unsigned pattern_pos, match_rv acc);
