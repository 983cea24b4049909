// markup.cpp: print_formatted, the interpreter of the |-codes in game text.

#include <array>
#include <cstddef>
#include <string>

#include "interface/keth-interface.h"

#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// What a code handler sees: the text, where its letter stands, and the final-break wish.
struct Markup {
    KethInterface& gi;
    const std::string& text;
    bool newline;
};

// Each handler gets the position of the code letter and returns where plain text resumes.
using CodeHandler = std::size_t (*)(Markup& m, std::size_t pos);

// The character after pos, or 0 at the end; no code uses a NUL as its second letter.
char after(const Markup& m, std::size_t pos)
{
    return pos + 1 < m.text.size() ? m.text[pos + 1] : '\0';
}

std::size_t past(const Markup& m, std::size_t pos)
{
    return pos < m.text.size() ? pos + 1 : pos;
}

std::size_t code_b(Markup& m, std::size_t pos)
{
    m.gi.style.bold = true;
    m.gi.update_style();
    return pos + 1;
}

std::size_t code_i(Markup& m, std::size_t pos)
{
    m.gi.style.italic = true;
    m.gi.update_style();
    return pos + 1;
}

std::size_t code_u(Markup& m, std::size_t pos)
{
    m.gi.style.underline = true;
    m.gi.update_style();
    return pos + 1;
}

struct ColorCode {
    char letter;
    const char* color;
};

constexpr std::array<ColorCode, 5> color_codes = {{
    {'b', ""},
    {'r', "#ff0000"},
    {'g', "#00ff00"},
    {'l', "#0000ff"},
    {'y', "#ffff00"},
}};

std::size_t code_c(Markup& m, std::size_t pos)
{
    const char letter = after(m, pos);
    for (const ColorCode& code : color_codes) {
        if (letter == code.letter) {
            m.gi.style.color = code.color;
            m.gi.update_style();
            return pos + 2;
        }
    }
    // Not a colour: the following character is read again as text.
    m.gi.clear_screen();
    m.gi.update_style();
    return pos + 1;
}

struct JustifyCode {
    char letter;
    int justify;
};

constexpr std::array<JustifyCode, 3> justify_codes = {{{'l', 0}, {'r', 1}, {'c', 2}}};

std::size_t code_j(Markup& m, std::size_t pos)
{
    const char letter = after(m, pos);
    for (const JustifyCode& code : justify_codes) {
        if (letter == code.letter) {
            m.gi.style.justify = code.justify;
            m.gi.update_style();
            return pos + 2;
        }
    }
    return past(m, pos + 1);
}

std::size_t code_n(Markup& m, std::size_t pos)
{
    m.gi.print_newline();
    return pos + 1;
}

// Exactly two digits; "|s00" goes back to the game's default size.
std::size_t code_s(Markup& m, std::size_t pos)
{
    const char tens = after(m, pos);
    if (!is_digit(tens))
        return past(m, pos + 1);
    const char units = after(m, pos + 1);
    if (!is_digit(units))
        return past(m, pos + 2);
    const int size = (tens - '0') * 10 + (units - '0');
    m.gi.style.size = size == 0 ? static_cast<int>(m.gi.default_font_size) : size;
    m.gi.update_style();
    return pos + 3;
}

std::size_t code_w(Markup& m, std::size_t pos)
{
    m.gi.wait_keypress("");
    return pos + 1;
}

// "|x" takes the letter after it as part of the code, even when that letter switches
// nothing off; only "|xn" closing the text suppresses the final line break.
std::size_t code_x(Markup& m, std::size_t pos)
{
    const char letter = after(m, pos);
    if (letter == 'b')
        m.gi.style.bold = false;
    else if (letter == 'i')
        m.gi.style.italic = false;
    else if (letter == 'u')
        m.gi.style.underline = false;
    else if (letter == 'n' && pos + 2 == m.text.size()) {
        m.newline = false;
        return pos + 2;
    }
    m.gi.update_style();
    return past(m, pos + 1);
}

struct MarkupCode {
    char letter;
    CodeHandler handler;
};

constexpr std::array<MarkupCode, 9> markup_codes = {{
    {'b', code_b},
    {'c', code_c},
    {'i', code_i},
    {'j', code_j},
    {'n', code_n},
    {'s', code_s},
    {'u', code_u},
    {'w', code_w},
    {'x', code_x},
}};

std::size_t run_code(Markup& m, std::size_t pos)
{
    const char letter = m.text[pos];
    for (const MarkupCode& code : markup_codes) {
        if (letter == code.letter)
            return code.handler(m, pos);
    }
    trace("p_f: Fallthrough ", letter, "\n");
    return pos + 1;
}

} // namespace

void KethInterface::print_formatted(const std::string& text, bool newline)
{
    Markup m{*this, text, newline};
    std::size_t pos = 0;
    while (pos < text.size()) {
        if (text[pos] != '|') {
            const std::size_t bar = text.find('|', pos);
            const std::size_t end = bar == std::string::npos ? text.size() : bar;
            print_normal(text.substr(pos, end - pos));
            pos = end;
            continue;
        }
        // A bar that ends the text is dropped.
        if (pos + 1 == text.size())
            break;
        pos = run_code(m, pos + 1);
    }
    if (m.newline)
        print_newline();
}
