// loader.h: helpers shared by the loader's stages (line classes, keyword tables, normalising).
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "gamefile/kethfile.h"

// The kinds the loader builds, in the order the blocks are created.
inline constexpr std::array<const char*, 11> block_types = {
    "game", "type", "room", "variable", "object", "procedure",
    "function", "selection", "synonyms", "text", "timer"};

// The one-byte keywords of compiled games; empty entries decode to "".
extern const std::array<const char*, 256> compiled_tokens;
// The bytes Quest 4 added, for games of asl-version 390 and up; empty elsewhere.
extern const std::array<const char*, 256> quest4_compiled_tokens;

bool is_define(const std::string& line);
bool is_end_define(const std::string& line);
// "define text" and "define synonyms": bodies kept as written.
bool is_define_text(const std::string& line);

// The shorthand and properties keywords of a kind; empty sets for kinds without shorthand.
// Quest 4 container games (asl_version) read more of an object's tags.
reserved_words property_words_for(const std::string& kind, int asl_version = 0);
reserved_words action_words_for(const std::string& kind, int asl_version = 0);
// The object shorthand words ("look", "alias", ...), which are also an object's property keys.
bool is_object_property_word(std::string_view word);

// Rewrites "if (a = b)" and its "and"/"or" companions into the is form.
std::string rewrite_conditions(const std::string& line);

// look, examine, speak and the other tags whose value is a single text.
bool is_text_tag(std::string_view word);

// Normalises one body line into canonical property and action lines appended to out.
// Expands static references against file; their failures are thrown as KethError.
void normalise_line(const KethFile& file, std::string line,
                    const reserved_words& property_words, const reserved_words& action_words,
                    std::vector<std::string>& out);

// A Quest 4 game block as its lines are meant: the compiler's "game <x>" version line
// made a plain "game version" line.
void normalise_quest4_game(KethBlock& game);
