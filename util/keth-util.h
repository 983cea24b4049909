// keth-util.h: the token scanner, parameter syntax and small string helpers for game text.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// White space, letters and digits are ASCII only: bytes 0x80-0xFF are never any of them,
// so Windows-1252 text never reaches the <cctype> functions.
// Inline: every scan of game text asks it of every byte.
inline bool is_white(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}
bool is_digit(char c);
bool is_lower(char c);
bool is_upper(char c);
char to_lower(char c);
char to_upper(char c);

// Compares with ASCII case folded on both sides (typed text against game text).
bool iequals(std::string_view a, std::string_view b);
// Names of rooms, objects, variables and blocks: the same bytes, or under Quest's rules
// (any_case) the same but for ASCII case.
inline bool names_match(std::string_view a, std::string_view b, bool any_case)
{
    return any_case ? iequals(a, b) : a == b;
}
// The order that goes with names_match.
bool names_less(std::string_view a, std::string_view b, bool any_case);
bool istarts_with(std::string_view s, std::string_view prefix);
bool iends_with(std::string_view s, std::string_view suffix);

enum trim_mode { trim_spaces = 0, trim_underscores = 1, trim_brackets = 2 };

// Scanning state: the last token occupies [tok_start, tok_end); a scan resumes at tok_end.
std::string next_token(const std::string& s, unsigned& tok_start, unsigned& tok_end,
                       bool cvt_paren = false);
std::string first_token(const std::string& s, unsigned& tok_start, unsigned& tok_end);
// The same scan without the copy, for loops over many lines: the token is a view into s.
std::string_view next_token_view(std::string_view s, unsigned& tok_start, unsigned& tok_end,
                                 bool cvt_paren = false);
std::string get_token(const std::string& s, bool cvt_paren = false);
std::string nth_token(const std::string& s, int n);
bool find_token(const std::string& s, const std::string& tok, unsigned& tok_start,
                unsigned& tok_end, bool cvt_paren = false);

std::string trim(const std::string& s, trim_mode mode = trim_spaces);
bool is_param(const std::string& s);
// Requires is_param(s): callers check first.
std::string param_contents(const std::string& s);
// The same without copies, for scans that only compare or keep a piece: views into s.
// Inline: the loader and the file's queries ask them of every line.
inline std::string_view right_trimmed(std::string_view s)
{
    while (!s.empty() && is_white(s.back()))
        s.remove_suffix(1);
    return s;
}
inline std::string_view trimmed(std::string_view s)
{
    while (!s.empty() && is_white(s.front()))
        s.remove_prefix(1);
    return right_trimmed(s);
}
inline bool is_param_view(std::string_view s)
{
    return s.size() > 1 && s.front() == '<' && s.back() == '>';
}
// Requires is_param_view(s): callers check first.
inline std::string_view param_inside(std::string_view s)
{
    return s.substr(1, s.size() - 2);
}
std::string strip_brackets(const std::string& s);
std::vector<std::string> split_param(const std::string& s);
std::vector<std::string> split_f_args(const std::string& s);

bool braces_balanced(std::string_view s);
int brace_depth(std::string_view s, int depth);
// Opening braces less closing ones, wherever they stand.
std::int64_t brace_balance(std::string_view s);

// The text from pos to the end of the line; empty past the end, never an error.
std::string line_from(const std::string& line, std::size_t pos);

// One operator at most: "12 * 3". A zero divisor gives 0; results and over-long digit
// runs saturate at the int range. Operands are unsigned ("-3" is 0) unless signed_numbers.
int eval_int(const std::string& s, bool signed_numbers = false);
// A leading decimal integer as atoi reads it (blanks, optional sign, digits; 0 if none),
// saturated at the int range instead of overflowing.
int parse_int(const std::string& s);
// n held to the int range.
int clamp_int(std::int64_t n);
std::string string_int(int n);

std::string lcase(const std::string& s);
std::string ucase(const std::string& s);
std::string pcase(const std::string& s);
bool starts_with(const std::string& s, const std::string& affix);
bool ends_with(const std::string& s, const std::string& affix);

std::string nonparam(const std::string& what, const std::string& text);
