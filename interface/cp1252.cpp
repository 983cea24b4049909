// cp1252.cpp: Windows-1252 to and from code points and UTF-8.
#include <array>

#include "interface/cp1252.h"

namespace {

// The characters of bytes 0x80-0x9F; the rest of the byte range is Latin-1.
constexpr std::array<char32_t, 32> high_controls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

constexpr char32_t replacement = U'?';

bool is_continuation(unsigned char byte)
{
    return (byte & 0xC0) == 0x80;
}

// Decodes one character at s[pos]; sets len to the bytes it used (1 for a bad byte) and
// returns nothing for a malformed sequence.
std::optional<char32_t> utf8_next(std::string_view s, std::size_t pos, std::size_t& len)
{
    unsigned char lead = static_cast<unsigned char>(s[pos]);
    // Set before any check, so every failing return leaves the caller to step over just the lead
    // byte and try again at the next one.
    len = 1;
    if (lead < 0x80)
        return lead;
    std::size_t need;
    char32_t cp;
    char32_t least;
    // C0 and C1 are left out because they could only begin two-byte forms of characters below
    // 0x80; a stray continuation byte falls through to the last branch.
    if (lead >= 0xC2 && lead <= 0xDF) {
        need = 1, cp = lead & 0x1F, least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        need = 2, cp = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        need = 3, cp = lead & 0x07, least = 0x10000;
    } else {
        return std::nullopt;
    }
    // The lead and its need continuation bytes must all lie within s, so the loop below can index
    // without a check of its own.
    if (s.size() - pos <= need)
        return std::nullopt;
    for (std::size_t i = 1; i <= need; ++i) {
        unsigned char byte = static_cast<unsigned char>(s[pos + i]);
        if (!is_continuation(byte))
            return std::nullopt;
        // Each byte adds six bits: for E2 82 AC, cp goes from 0x2 to 0x82 to 0x20AC.
        cp = (cp << 6) | (byte & 0x3F);
    }
    // Refuses a character written longer than necessary (E0 80 80 gives 0, under the least of
    // 0x800), surrogates, and values past the last code point, such as F4 90 80 80.
    if (cp < least || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        return std::nullopt;
    len = need + 1;
    return cp;
}

}  // namespace

char32_t cp1252_to_code_point(unsigned char byte)
{
    if (byte >= 0x80 && byte <= 0x9F)
        return high_controls[byte - 0x80];
    return byte;
}

// Code points 0x80-0x9F have a byte only where the table maps one to itself: 0x81 gives byte 0x81,
// but 0x80 gives nothing, since that byte is the euro sign. Every byte therefore survives decoding
// and encoding again.
std::optional<unsigned char> cp1252_from_code_point(char32_t cp)
{
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF))
        return static_cast<unsigned char>(cp);
    for (std::size_t i = 0; i < high_controls.size(); ++i) {
        if (high_controls[i] == cp)
            return static_cast<unsigned char>(0x80 + i);
    }
    return std::nullopt;
}

std::u32string cp1252_decode(std::string_view bytes)
{
    std::u32string out;
    out.reserve(bytes.size());
    for (char c : bytes)
        out.push_back(cp1252_to_code_point(static_cast<unsigned char>(c)));
    return out;
}

std::string cp1252_encode(std::u32string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (char32_t cp : text) {
        auto byte = cp1252_from_code_point(cp);
        // One byte goes out per code point, so the length stays the same even where characters are
        // replaced.
        out.push_back(static_cast<char>(byte ? *byte : replacement));
    }
    return out;
}

void utf8_append(std::string& out, char32_t cp)
{
    // These have no valid UTF-8 form; replacing them here keeps the output well formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = replacement;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

std::u32string utf8_decode(std::string_view utf8)
{
    std::u32string out;
    std::size_t pos = 0;
    while (pos < utf8.size()) {
        std::size_t len;
        // len is set on every path, to at least 1, so the loop always moves on. A cut-off E2 82 at
        // the end becomes two question marks, one for each byte.
        auto cp = utf8_next(utf8, pos, len);
        out.push_back(cp ? *cp : replacement);
        pos += len;
    }
    return out;
}

std::string cp1252_to_utf8(std::string_view bytes)
{
    std::string out;
    // Only a starting size: a byte such as 0x80 grows to three in UTF-8.
    out.reserve(bytes.size());
    for (char c : bytes)
        utf8_append(out, cp1252_to_code_point(static_cast<unsigned char>(c)));
    return out;
}

std::string cp1252_to_shown_utf8(std::string_view bytes)
{
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) {
        char32_t cp = cp1252_to_code_point(static_cast<unsigned char>(c));
        if (cp == '\r')
            continue;
        // Tested on the code point, not the byte: byte 0x80 is the euro sign and passes, while
        // 0x81 stays a control and is replaced.
        bool control = (cp < 0x20 && cp != '\n' && cp != '\t') || (cp >= 0x7F && cp <= 0x9F);
        utf8_append(out, control ? replacement : cp);
    }
    return out;
}

std::string utf8_to_cp1252(std::string_view utf8)
{
    return cp1252_encode(utf8_decode(utf8));
}
