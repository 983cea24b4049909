// keth-util.cpp: the token scanner, parameter syntax and small string helpers for game text.

#include <climits>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "util/keth-util.h"

#include "util/keth-assert.h"

// Lets callers compute in 64 bits and narrow once at the end: 3000000000 becomes 2147483647.
int clamp_int(std::int64_t n)
{
    if (n > INT_MAX)
        return INT_MAX;
    if (n < INT_MIN)
        return INT_MIN;
    return static_cast<int>(n);
}

namespace {

// Reads the digit run at pos, leaving pos after it. Saturates rather than overflows: a
// game that writes a twelve-digit number gets the largest int, not garbage.
std::int64_t read_digits(const std::string& s, std::size_t& pos)
{
    std::int64_t n = 0;
    while (pos < s.size() && is_digit(s[pos])) {
        // The test comes before the multiplication, so n never passes INT_MAX * 10 + 9, far inside
        // 64 bits. Later digits are still stepped over, leaving pos after the whole run; the
        // caller clamps the result.
        if (n <= INT_MAX)
            n = n * 10 + (s[pos] - '0');
        ++pos;
    }
    return n;
}

void skip_white(const std::string& s, std::size_t& pos)
{
    while (pos < s.size() && is_white(s[pos]))
        ++pos;
}

// Only an opening bracket at a token's first byte groups; brackets do not nest.
unsigned grouped_end(std::string_view s, unsigned pos, char close)
{
    // pos starts just after the opening bracket. Without a closing one the group runs to the end
    // of the text.
    while (pos < s.size() && s[pos] != close)
        ++pos;
    if (pos < s.size())
        ++pos;
    return pos;
}

} // namespace

bool is_digit(char c)
{
    // A plain range depends on no locale and is well defined for negative char values, unlike the
    // <cctype> functions.
    return c >= '0' && c <= '9';
}

bool is_lower(char c)
{
    return c >= 'a' && c <= 'z';
}

bool is_upper(char c)
{
    return c >= 'A' && c <= 'Z';
}

char to_lower(char c)
{
    return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

char to_upper(char c)
{
    return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

bool iequals(std::string_view a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (to_lower(a[i]) != to_lower(b[i]))
            return false;
    }
    return true;
}

// A strict ordering, fit for sorting and lookup as long as any_case stays the same throughout.
// With any_case, "Lamp" and "lamp" are equivalent, neither less than the other; a prefix sorts
// first, "lamp" before "lamps".
bool names_less(std::string_view a, std::string_view b, bool any_case)
{
    if (!any_case)
        return a < b;
    const std::size_t n = a.size() < b.size() ? a.size() : b.size();
    for (std::size_t i = 0; i < n; ++i) {
        const char x = to_lower(a[i]);
        const char y = to_lower(b[i]);
        // Compared as unsigned, as string_view's own "<" does, so bytes above 127 sort after ASCII
        // in both modes.
        if (x != y)
            return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
    }
    return a.size() < b.size();
}

bool istarts_with(std::string_view s, std::string_view prefix)
{
    return s.size() >= prefix.size() && iequals(s.substr(0, prefix.size()), prefix);
}

bool iends_with(std::string_view s, std::string_view suffix)
{
    // The size test must come first: the subtraction would wrap for a longer suffix and substr
    // would throw.
    return s.size() >= suffix.size() && iequals(s.substr(s.size() - suffix.size()), suffix);
}

// tok_end is input as well as output: scanning starts there, so passing the same pair again walks
// through the tokens. In "give <obj> x" a call with tok_end 4 sets 5 and 10 and returns "<obj>".
// At the end of the text both become its length and the view is empty. The view points into s.
std::string_view next_token_view(std::string_view s, unsigned& tok_start, unsigned& tok_end,
                                 bool cvt_paren)
{
    const auto len = static_cast<unsigned>(s.size());
    tok_start = tok_end;
    while (tok_start < len && is_white(s[tok_start]))
        ++tok_start;
    if (tok_start >= len) {
        tok_start = tok_end = len;
        return {};
    }

    tok_end = tok_start + 1;
    if (s[tok_start] == '<') {
        tok_end = grouped_end(s, tok_end, '>');
    } else if (cvt_paren && s[tok_start] == '(') {
        // With cvt_paren "(a b)" is one token, parentheses included; without it the tokens are
        // "(a" and "b)".
        tok_end = grouped_end(s, tok_end, ')');
    } else {
        // A bracket inside a word does not group: "a<b c>" gives "a<b" and then "c>".
        while (tok_end < len && !is_white(s[tok_end]))
            ++tok_end;
    }
    return s.substr(tok_start, tok_end - tok_start);
}

std::string next_token(const std::string& s, unsigned& tok_start, unsigned& tok_end,
                       bool cvt_paren)
{
    return std::string(next_token_view(s, tok_start, tok_end, cvt_paren));
}

std::string first_token(const std::string& s, unsigned& tok_start, unsigned& tok_end)
{
    // Rewinding tok_end is enough, as tok_start is overwritten from it.
    tok_end = 0;
    return next_token(s, tok_start, tok_end, false);
}

std::string get_token(const std::string& s, bool cvt_paren)
{
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    return next_token(s, tok_start, tok_end, cvt_paren);
}

// Counts from 1: the second token of "a b c" is "b". An n below 1 gives the first token.
std::string nth_token(const std::string& s, int n)
{
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    std::string tok = next_token(s, tok_start, tok_end, false);
    for (int i = 1; i < n; ++i) {
        // Every further call would give "": stop rather than spin for a huge n.
        if (tok_end >= s.size())
            return "";
        tok = next_token(s, tok_start, tok_end, false);
    }
    return tok;
}

bool find_token(const std::string& s, const std::string& tok, unsigned& tok_start,
                unsigned& tok_end, bool cvt_paren)
{
    // The search runs on copies, so the caller's position changes only on a match. It begins at
    // tok_end, after the current token, and the comparison is case-sensitive.
    unsigned start = tok_start;
    unsigned end = tok_end;
    for (;;) {
        if (next_token(s, start, end, cvt_paren) == tok) {
            tok_start = start;
            tok_end = end;
            return true;
        }
        if (end >= s.size())
            return false;
    }
}

// Strips outer white space, then at most one marker from each end, as mode asks. White space
// inside the markers is kept: "_ a _" with trim_underscores gives " a ".
std::string trim(const std::string& s, trim_mode mode)
{
    // Signed, because j can drop to -1 below, where an unsigned index would wrap.
    const auto len = static_cast<std::int64_t>(s.size());
    std::int64_t i = 0;
    while (i < len && is_white(s[i]))
        ++i;
    if (i == len)
        return "";
    if ((mode == trim_underscores && s[i] == '_') || (mode == trim_brackets && s[i] == '[')) {
        ++i;
        if (i == len)
            return "";
    }

    std::int64_t j = len - 1;
    // Needs no lower bound: the first loop found a byte that is not white, and this one stops
    // there at the latest.
    while (is_white(s[j]))
        --j;
    if ((mode == trim_underscores && s[j] == '_') || (mode == trim_brackets && s[j] == ']'))
        --j;
    // A lone underscore was both markers: what followed it is the enclosed white space.
    if (j < i - 1)
        return s.substr(i);
    // For "__" i is 1 and j is 0, so the count is zero and the result empty.
    return s.substr(i, j - i + 1);
}

bool is_param(const std::string& s)
{
    // "<>" passes as a parameter, with empty contents.
    return s.size() > 1 && s.front() == '<' && s.back() == '>';
}

std::string param_contents(const std::string& s)
{
    // Callers must have checked is_param: anything else aborts the program.
    KETH_ASSERT(is_param(s));
    return s.substr(1, s.size() - 2);
}

std::string strip_brackets(const std::string& s)
{
    // Both brackets must be present, or the text is returned unchanged; white space is not
    // trimmed.
    if (s.size() > 1 && s.front() == '[' && s.back() == ']')
        return s.substr(1, s.size() - 2);
    return s;
}

// There is always one piece more than there are semicolons: "a;;b" gives three, the middle one
// empty, and an empty string gives a single empty piece.
std::vector<std::string> split_param(const std::string& s)
{
    std::vector<std::string> pieces;
    std::size_t from = 0;
    for (;;) {
        const std::size_t semi = s.find(';', from);
        if (semi == std::string::npos) {
            pieces.push_back(trim(s.substr(from)));
            return pieces;
        }
        pieces.push_back(trim(s.substr(from, semi - from)));
        from = semi + 1;
    }
}

std::vector<std::string> split_f_args(const std::string& s)
{
    std::vector<std::string> pieces = split_param(s);
    for (std::string& piece : pieces) {
        if (piece.empty())
            continue;
        // Done after split_param has trimmed, so the spaces put in here survive. One underscore at
        // each end is replaced: "__a" becomes " _a".
        if (piece.front() == '_')
            piece.front() = ' ';
        if (piece.back() == '_')
            piece.back() = ' ';
    }
    return pieces;
}

bool braces_balanced(std::string_view s)
{
    std::size_t pos = s.find('{');
    if (pos == std::string::npos)
        return true;
    std::int64_t depth = 1;
    for (++pos; pos < s.size() && depth > 0; ++pos) {
        if (s[pos] == '{')
            ++depth;
        else if (s[pos] == '}')
            --depth;
    }
    return depth == 0;
}

int brace_depth(std::string_view s, int depth)
{
    std::size_t pos = 0;
    if (depth == 0) {
        pos = s.find('{');
        if (pos == std::string::npos)
            return 0;
    }
    return clamp_int(depth + brace_balance(s.substr(pos)));
}

// A net count that ignores order: "}{" gives 0, as "{}" does.
std::int64_t brace_balance(std::string_view s)
{
    std::int64_t balance = 0;
    for (char c : s) {
        if (c == '{')
            ++balance;
        else if (c == '}')
            --balance;
    }
    return balance;
}

std::string line_from(const std::string& line, std::size_t pos)
{
    // substr throws for a position past the end; this gives an empty string instead.
    return pos < line.size() ? line.substr(pos) : std::string();
}

namespace {

// A run of digits at pos, after a "+" or "-" sign when signed_numbers; false, with pos
// left where it was, when there is none.
bool read_operand(const std::string& s, std::size_t& pos, bool signed_numbers, std::int64_t& n)
{
    // Works on a copy of pos, so a sign with no digit after it is not consumed.
    std::size_t at = pos;
    bool negative = false;
    if (signed_numbers && at < s.size() && (s[at] == '+' || s[at] == '-')) {
        negative = s[at] == '-';
        ++at;
    }
    if (at >= s.size() || !is_digit(s[at]))
        return false;
    // read_digits stops just past INT_MAX, so the negated value still clamps.
    n = read_digits(s, at);
    n = clamp_int(negative ? -n : n);
    pos = at;
    return true;
}

}  // namespace

// Evaluates at most one operator and ignores the rest: "2 + 3 * 4" gives 5. Text that does not
// start with an operand gives 0. With signed_numbers "5 - -3" is 8: the first "-" is the operator,
// the second the operand's sign.
int eval_int(const std::string& s, bool signed_numbers)
{
    std::size_t pos = 0;
    skip_white(s, pos);
    std::int64_t left = 0;
    if (!read_operand(s, pos, signed_numbers, left))
        return 0;
    const int left_int = clamp_int(left);

    skip_white(s, pos);
    if (pos >= s.size())
        return left_int;
    const char op = s[pos];
    if (op != '+' && op != '-' && op != '*' && op != '/')
        return left_int;

    ++pos;
    skip_white(s, pos);
    std::int64_t right = 0;
    // Without a right operand "5 *" gives 0, while the other operators give the left operand: "5
    // +" is 5.
    if (!read_operand(s, pos, signed_numbers, right))
        return op == '*' ? 0 : left_int;

    // Both operands are within the int range, so the wide results cannot overflow.
    switch (op) {
    case '+':
        return clamp_int(left_int + right);
    case '-':
        return clamp_int(left_int - right);
    case '*':
        return clamp_int(left_int * right);
    default:
        // A game dividing by zero gets 0 rather than a crash.
        return right == 0 ? 0 : clamp_int(left_int / right);
    }
}

// Reads an optional sign and the digits directly after it, ignoring what follows: " -12abc" gives
// -12. Without digits there, as in "- 5", the result is 0.
int parse_int(const std::string& s)
{
    std::size_t pos = 0;
    skip_white(s, pos);
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }
    // read_digits stops growing just past INT_MAX, so -INT_MIN still fits and clamps.
    const std::int64_t n = read_digits(s, pos);
    return clamp_int(negative ? -n : n);
}

std::string string_int(int n)
{
    return std::to_string(n);
}

std::string lcase(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = to_lower(c);
    return out;
}

std::string ucase(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        c = to_upper(c);
    return out;
}

std::string pcase(const std::string& s)
{
    std::string out = s;
    // front() on an empty string is undefined, hence the test. The rest of the text keeps its
    // case.
    if (!out.empty())
        out.front() = to_upper(out.front());
    return out;
}

bool starts_with(const std::string& s, const std::string& affix)
{
    return s.size() >= affix.size() && s.compare(0, affix.size(), affix) == 0;
}

bool ends_with(const std::string& s, const std::string& affix)
{
    // The size test also keeps the subtraction in the next operand from wrapping.
    return s.size() >= affix.size()
           && s.compare(s.size() - affix.size(), affix.size(), affix) == 0;
}

std::string nonparam(const std::string& what, const std::string& text)
{
    return "Non-parameter for " + what + " in \"" + text + "\"";
}
