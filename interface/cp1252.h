// cp1252.h: Windows-1252, the encoding of old game text, to and from code points and UTF-8.
#pragma once

#include <optional>
#include <string>
#include <string_view>

// Every byte has a character: the five bytes Windows-1252 leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same value, so that any game
// text survives a round trip.
char32_t cp1252_to_code_point(unsigned char byte);
// The byte whose character is cp; none for characters Windows-1252 cannot write.
std::optional<unsigned char> cp1252_from_code_point(char32_t cp);

std::u32string cp1252_decode(std::string_view bytes);
// Characters with no Windows-1252 form become "?".
std::string cp1252_encode(std::u32string_view text);

std::string cp1252_to_utf8(std::string_view bytes);
// For a terminal: C0 controls other than line end and tab, DEL and the C1 controls become
// "?", and a CR is dropped, so that game text cannot drive the player's terminal.
std::string cp1252_to_shown_utf8(std::string_view bytes);
// Malformed UTF-8 (a stray or truncated sequence, an overlong form, a surrogate, a value
// past U+10FFFF) becomes one "?" for each byte that cannot start a character, like a
// character with no Windows-1252 form.
std::string utf8_to_cp1252(std::string_view utf8);

// Helpers for the two directions of UTF-8 by themselves.
void utf8_append(std::string& out, char32_t cp);
std::u32string utf8_decode(std::string_view utf8);
