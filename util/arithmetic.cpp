// arithmetic.cpp: the arithmetic expressions of Quest 4 games, parsed by recursive descent.
#include "util/arithmetic.h"

#include <charconv>
#include <climits>
#include <cmath>

namespace {

// Deeper brackets than any game writes; the bound keeps hostile text off the end of the stack.
constexpr int max_depth = 64;

// The grammar has one method per level: sum calls product, product calls factor, and factor reads
// a number, a signed factor or a bracketed sum. So in "2+3*4" product has made 12 before sum adds
// the 2. The methods share pos_, which only moves forward; an empty optional means failure and is
// passed straight up without backtracking, so a Parser serves for one parse.
class Parser {
public:
    explicit Parser(std::string_view text) : text_(text) {}

    std::optional<double> parse()
    {
        std::optional<double> value = sum(0);
        skip_blanks();
        // Text left over is a failure too: "1 2" stops before the 2 and gives nothing.
        if (!value || pos_ != text_.size())
            return std::nullopt;
        return value;
    }

private:
    void skip_blanks()
    {
        while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t'))
            ++pos_;
    }

    bool take(char c)
    {
        // Blanks are consumed even when c is not found, which does no harm as they mean nothing
        // between tokens.
        skip_blanks();
        if (pos_ < text_.size() && text_[pos_] == c) {
            ++pos_;
            return true;
        }
        return false;
    }

    std::optional<double> sum(int depth)
    {
        std::optional<double> value = product(depth);
        // Folding into value as it goes makes the level left-associative: "8-3-2" is 5, then 3.
        while (value) {
            if (take('+')) {
                const std::optional<double> right = product(depth);
                value = right ? std::optional<double>(*value + *right) : std::nullopt;
            } else if (take('-')) {
                const std::optional<double> right = product(depth);
                value = right ? std::optional<double>(*value - *right) : std::nullopt;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> product(int depth)
    {
        std::optional<double> value = factor(depth);
        while (value) {
            if (take('*')) {
                const std::optional<double> right = factor(depth);
                value = right ? std::optional<double>(*value * *right) : std::nullopt;
            } else if (take('/')) {
                const std::optional<double> right = factor(depth);
                // Negative zero compares equal to 0 as well, so "1/-0" is refused like "1/0".
                if (!right || *right == 0)
                    return std::nullopt;
                value = *value / *right;
            } else {
                break;
            }
        }
        return value;
    }

    std::optional<double> factor(int depth)
    {
        // Signs count towards the depth as brackets do, since each also recurses: a long run of
        // "-" would otherwise use up the stack.
        if (depth > max_depth)
            return std::nullopt;
        if (take('-')) {
            const std::optional<double> value = factor(depth + 1);
            return value ? std::optional<double>(-*value) : std::nullopt;
        }
        if (take('+'))
            return factor(depth + 1);
        if (take('(')) {
            const std::optional<double> value = sum(depth + 1);
            if (!value || !take(')'))
                return std::nullopt;
            return value;
        }
        return number();
    }

    std::optional<double> number()
    {
        skip_blanks();
        const std::size_t start = pos_;
        // The scan takes digits and dots in any arrangement and leaves the judgement to
        // from_chars: for "1.2.3" that stops at the second dot, ptr differs from last, and the
        // number is refused.
        while (pos_ < text_.size() &&
               ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.'))
            ++pos_;
        if (pos_ == start)
            return std::nullopt;
        double value = 0;
        const char* first = text_.data() + start;
        const char* last = text_.data() + pos_;
        const auto [ptr, ec] = std::from_chars(first, last, value);
        if (ec != std::errc() || ptr != last || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    // A view only: the caller's text must outlive the parser.
    std::string_view text_;
    std::size_t pos_ = 0;
};

}  // namespace

std::optional<double> eval_arithmetic(std::string_view text)
{
    std::optional<double> value = Parser(text).parse();
    // Each number read is finite, but a product or sum of huge ones can still overflow to
    // infinity.
    if (value && !std::isfinite(*value))
        return std::nullopt;
    return value;
}

std::string format_number(double value)
{
    if (value == 0)
        return "0";  // never "-0"
    char buffer[64];
    // to_chars writes no terminating null, so the string is built from the range up to ptr.
    const auto [ptr, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
    return ec == std::errc() ? std::string(buffer, ptr) : std::string("0");
}

int number_to_int(double value)
{
    // NaN would fail both range tests below and reach the cast, which is undefined for it.
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(INT_MAX))
        return INT_MAX;
    if (value <= static_cast<double>(INT_MIN))
        return INT_MIN;
    return static_cast<int>(value);
}

std::string expand_braced_expressions(const std::string& text,
                                      const std::function<std::string(const std::string&)>& expand,
                                      std::string* bad)
{
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        // Doubled braces are tested before an expression is looked for, so "{{x}}" comes out as
        // "{x}" and x is not evaluated.
        if ((c == '{' || c == '}') && i + 1 < text.size() && text[i + 1] == c) {
            out += c;
            i += 2;
            continue;
        }
        // An expression ends at the first "}". A "{" without one, or a lone "}", is copied as it
        // stands.
        const std::size_t close = c == '{' ? text.find('}', i + 1) : std::string::npos;
        if (close == std::string::npos) {
            out += c;
            ++i;
            continue;
        }
        const std::string inner = text.substr(i + 1, close - i - 1);
        // The value goes straight to out and is not scanned again: "{1+2}" adds "3".
        if (const std::optional<double> value = eval_arithmetic(expand(inner))) {
            out += format_number(*value);
        } else {
            out += "{" + inner + "}";
            // The caller passes bad empty, or null when it does not want the report; text already
            // in it is kept.
            if (bad && bad->empty())
                *bad = inner;
        }
        i = close + 1;
    }
    return out;
}
