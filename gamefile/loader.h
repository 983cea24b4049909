// loader.h: helpers shared by the loader's stages (line classes, keyword tables, normalising).
#pragma once

#include <array>
#include <cstddef>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "gamefile/kethfile.h"
#include "gamefile/line-store.h"
#include "gamefile/readfile.h"
#include "util/keth-util.h"

// The kinds the loader builds, in the order the blocks are created.
inline constexpr std::array<const char*, 11> block_types = {
    "game", "type", "room", "variable", "object", "procedure",
    "function", "selection", "synonyms", "text", "timer"};

// The lines that open and close blocks, found once for all the passes by kind, so that the
// passes step from one to the next without visiting the lines between them. The kind and
// name of a define line sit in a list of their own.
struct BlockMark {
    static constexpr unsigned end = static_cast<unsigned>(-1);
    unsigned line = 0;
    unsigned define = end;  // the index of its DefineLine, or end for an "end define"
};

// Views into the loaded lines, which outlive the blocks' building.
struct DefineLine {
    std::string_view kind;  // the second token of a define line
    std::string_view name;  // its third token, in parameter form
    std::size_t kind_index = 0;  // of kind in block_types; block_types.size() for others
};

struct LineClasses {
    std::vector<BlockMark> marks;
    std::vector<DefineLine> defines;
};

// Adds a mark for text, the line at index line of the loaded lines, when it opens or closes
// a block; the lines are given in order, each once it is final. A define line's mark waits
// for read_defines to give it its DefineLine.
void mark_line(std::vector<BlockMark>& marks, std::string_view text, unsigned line);
// The kind and name of every marked define line, once all the lines are marked.
void read_defines(LineClasses& classes, const LineViews& lines);

// Where kind stands in block_types; block_types.size() for a kind no block is built of.
inline std::size_t block_type_index(std::string_view kind)
{
    for (std::size_t i = 0; i < block_types.size(); ++i) {
        if (kind == block_types[i])
            return i;
    }
    return block_types.size();
}

// The one-byte keywords of compiled games; empty entries decode to "".
extern const std::array<const char*, 256> compiled_tokens;
// The bytes Quest 4 added, for games of asl-version 390 and up; empty elsewhere.
extern const std::array<const char*, 256> quest4_compiled_tokens;

// The first byte of line that is not white space, or 0 for a blank line. Every pass asks
// of every line whether it starts with a keyword, and most lines are answered by this byte.
inline char lead_byte(std::string_view line)
{
    for (const char b : line) {
        if (!is_white(b))
            return b;
    }
    return 0;
}

// The run of bytes up to white space that starts at pos or after the white space there;
// pos moves past it. For a word that does not start with "<" it is the scanner's token,
// so comparing it with a keyword tells what next_token_view would, with less work.
inline std::string_view next_word(std::string_view line, std::size_t& pos)
{
    while (pos < line.size() && is_white(line[pos]))
        ++pos;
    const std::size_t start = pos;
    while (pos < line.size() && !is_white(line[pos]))
        ++pos;
    return line.substr(start, pos - start);
}

bool is_define(std::string_view line);
bool is_end_define(std::string_view line);
// "define text" and "define synonyms": bodies kept as written.
bool is_define_text(std::string_view line);

// The shorthand and properties keywords of a kind; empty sets for kinds without shorthand.
// Quest 4 container games (asl_version) read more of an object's tags.
reserved_words property_words_for(const std::string& kind, int asl_version = 0);
reserved_words action_words_for(const std::string& kind, int asl_version = 0);
// The object shorthand words ("look", "alias", ...), which are also an object's property keys.
bool is_object_property_word(std::string_view word);

// Rewrites "if (a = b)" and its "and"/"or" companions into the is form.
std::string rewrite_conditions(std::string_view line);

// The pieces one after another, in a string allocated once.
std::string joined(std::initializer_list<std::string_view> pieces);

// The position of the first "#" or "%" (what opens a static reference) in text from pos on,
// or npos. Most texts hold neither, and each byte is asked once.
inline std::size_t find_reference_mark(std::string_view text, std::size_t pos = 0)
{
    for (; pos < text.size(); ++pos) {
        if (text[pos] == '#' || text[pos] == '%')
            return pos;
    }
    return std::string_view::npos;
}

// look, examine, speak and the other tags whose value is a single text.
bool is_text_tag(std::string_view word);

// Normalises one body line into canonical property and action lines appended to out.
// Expands static references against file; their failures are thrown as KethError.
void normalise_line(const KethFile& file, std::string_view line,
                    const reserved_words& property_words, const reserved_words& action_words,
                    std::vector<std::string>& out);

// A Quest 4 game block as its lines are meant: the compiler's "game <x>" version line
// made a plain "game version" line.
void normalise_quest4_game(KethBlock& game);

// The lines of text, as split_lines cuts them, as views into text.
void split_line_views(std::string_view text, LineViews& lines);
// preprocess on views: the lines it makes are kept in store, which must outlive out.
void preprocess_views(LineViews& lines, LineStore& store, LineViews& out, LineNumbers* numbers,
                      const LineNumbers* places, const LoadStageEnd& stage_end,
                      std::vector<BlockMark>* marks);
