// readfile-compiled.cpp: compiled games decoded back into lines of source.
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "gamefile/readfile.h"

#include "gamefile/loader.h"
#include "util/keth-util.h"
#include "util/trace.h"

// The compiler's byte codes, sixteen to a row. The misspelt "collecatbles" is the
// compiler's own and games compiled with it depend on it.
const std::array<const char*, 256> compiled_tokens = {
    // 0x00
    "", "game", "procedure", "room", "object", "character", "text", "selection",
    "define", "end", "", "asl-version", "game", "version", "author", "copyright",
    // 0x10
    "info", "start", "possitems", "startitems", "prefix", "look", "out", "gender",
    "speak", "take", "alias", "place", "east", "north", "west", "south",
    // 0x20
    "give", "hideobject", "hidechar", "showobject", "showchar", "collectable",
    "collecatbles", "command", "use", "hidden", "script", "font", "default", "fontname",
    "fontsize", "startscript",
    // 0x30
    "nointro", "indescription", "description", "function", "setvar", "for", "error",
    "synonyms", "beforeturn", "afterturn", "invisible", "nodebug", "suffix", "startin",
    "northeast", "northwest",
    // 0x40
    "southeast", "southwest", "items", "examine", "detail", "drop", "everywhere", "nowhere",
    "on", "anything", "article", "gain", "properties", "type", "action", "displaytype",
    // 0x50
    "override", "enabled", "disabled", "variable", "value", "display", "nozero", "onchange",
    "timer", "alt", "lib", "up", "down", "gametype", "singleplayer", "multiplayer",
    // 0x60
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 0x70
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 0x80
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    // 0x90
    "", "", "", "", "", "", "do", "if", "got", "then", "else", "has", "say", "playwav",
    "lose", "msg",
    // 0xA0
    "not", "playerlose", "playerwin", "ask", "goto", "set", "show", "choice", "choose", "is",
    "setstring", "displaytext", "exec", "pause", "clear", "debug",
    // 0xB0
    "enter", "movechar", "moveobject", "revealchar", "revealobject", "concealchar",
    "concealobject", "mailto", "and", "or", "outputoff", "outputon", "here", "playmidi",
    "drop", "helpmsg",
    // 0xC0
    "helpdisplaytext", "helpclear", "helpclose", "hide", "show", "move", "conceal", "reveal",
    "numeric", "string", "collectable", "property", "create", "exit", "doaction", "close",
    // 0xD0
    "each", "in", "repeat", "while", "until", "timeron", "timeroff", "stop", "panes", "on",
    "off", "return", "playmod", "modvolume", "clone", "shellexe",
    // 0xE0
    "background", "foreground", "wait", "picture", "nospeak", "animate", "persist", "inc",
    "dec", "flag", "dontprocess", "destroy", "beforesave", "onload", "", "",
    // 0xF0
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

// The bytes Quest 4's compiler added, read only once the game has said it is a Quest 4 game:
// before that these bytes decode to nothing, as they always have for older games.
const std::array<const char*, 256> quest4_compiled_tokens = [] {
    std::array<const char*, 256> table{};
    // A value-initialised table holds null pointers, and building a std::string from null is
    // undefined. Filling it with "" first lets take_normal look up a byte without an entry, such
    // as 0x61, and get an empty word.
    table.fill("");
    // Each code here is blank in compiled_tokens. The lookup tries that table first, so an entry
    // for a code that already has a word there would have no effect.
    constexpr std::pair<unsigned char, const char*> added[] = {
        {0x60, "verb"},        {0x62, "container"}, {0x63, "surface"}, {0x64, "transparent"},
        {0x65, "opened"},      {0x66, "parent"},    {0x67, "open"},    {0x68, "close"},
        {0x69, "add"},         {0x6A, "remove"},    {0x6B, "list"},    {0x6C, "empty"},
        {0x6D, "closed"},      {0x6E, "options"},   {0x6F, "abbreviations"},
        {0x70, "locked"},      {0xF4, "lock"},      {0xF5, "unlock"}};
    for (const auto& [code, word] : added)
        table[code] = word;
    return table;
}();

namespace {

// Closes a parameter, but inside a text-like block the same byte ends a line instead.
constexpr unsigned char param_close = 0x00;
constexpr unsigned char param_open = 0x0A;
constexpr unsigned char text_end = 0xFD;
constexpr unsigned char raw_mark = 0xFE;
// Ends a line only among keyword codes; within a parameter or a raw run it is taken as data.
constexpr unsigned char line_end = 0xFF;

enum class ReadMode { Normal, Parameter, Raw };
// Pending covers the rest of the "define" line, whose block name is still encoded in the normal
// way; TextLike covers the lines after it.
enum class BlockState { None, Pending, TextLike };

// Parameters and text lines store each character as its complement: 0xBE gives 0xFF - 0xBE = 0x41,
// "A".
char complement(unsigned char b)
{
    return static_cast<char>(0xFF - b);
}

// A state machine fed one byte at a time. It gathers the current line in line_ and appends
// finished lines to the caller's vector, which must outlive it.
class Decoder {
public:
    explicit Decoder(std::vector<std::string>& lines) : lines_(lines) {}

    // An open parameter or raw run outranks the block state, so its closing byte is looked for
    // before any other meaning is considered.
    void take(unsigned char b)
    {
        if (mode_ == ReadMode::Parameter) {
            if (b == param_close) {
                line_ += "> ";
                mode_ = ReadMode::Normal;
            } else {
                line_ += complement(b);
            }
        } else if (mode_ == ReadMode::Raw) {
            if (b == raw_mark) {
                line_ += " ";
                mode_ = ReadMode::Normal;
            } else {
                // Raw bytes are copied unchanged, so a run can hold any byte except 0xFE, which
                // ends it.
                line_ += static_cast<char>(b);
            }
        } else if (block_ == BlockState::TextLike) {
            take_text(b);
        } else {
            take_normal(b);
        }
    }

    void emit()
    {
        trace("rv[", lines_.size(), "]: ", line_, "\n");
        // Must run before the move below, which leaves line_ without a dependable value; clear()
        // then makes it a known empty string for the next line.
        note_version(line_);
        lines_.push_back(std::move(line_));
        line_.clear();
    }

private:
    // The version line comes early in the game block, before any line with a Quest 4 byte.
    void note_version(const std::string& line)
    {
        unsigned ts = 0;
        unsigned te = 0;
        if (first_token(line, ts, te) != "asl-version")
            return;
        const std::string tok = next_token(line, ts, te);
        // A version line without a parameter leaves the flag as it was.
        if (is_param(tok))
            quest4_ = parse_int(param_contents(tok)) >= KethFile::quest4_version;
    }

    void take_text(unsigned char b)
    {
        // Leaving the block also emits the line gathered so far, even an empty one, so the keyword
        // codes that follow start on a fresh line.
        if (b == text_end) {
            block_ = BlockState::None;
            emit();
        } else if (b == param_close) {
            emit();
        } else {
            line_ += complement(b);
        }
    }

    void take_normal(unsigned char b)
    {
        if (b == param_open) {
            line_ += "<";
            mode_ = ReadMode::Parameter;
            return;
        }
        if (b == raw_mark) {
            mode_ = ReadMode::Raw;
            return;
        }
        if (b == line_end) {
            // The switch waits for the line end because the block's name follows on the same line
            // and needs normal decoding.
            if (block_ == BlockState::Pending)
                block_ = BlockState::TextLike;
            emit();
            return;
        }
        // Bytes 0x08 0x06 become "define " and then "text", which matches the test below and marks
        // the block as pending. That test compares the whole line, including the blank left after
        // "define".
        std::string word = compiled_tokens[b];
        if (word.empty() && quest4_)
            word = quest4_compiled_tokens[b];
        // The bodies of these blocks are stored as text lines, not keyword codes.
        if ((word == "text" || word == "synonyms" || word == "type") && line_ == "define ")
            block_ = BlockState::Pending;
        line_ += word;
        // The blank is added even when the byte has no word, so an unknown code leaves an extra
        // space rather than stopping the decoding.
        line_ += " ";
    }

    std::vector<std::string>& lines_;
    std::string line_;
    ReadMode mode_ = ReadMode::Normal;
    BlockState block_ = BlockState::None;
    bool quest4_ = false;
};

}  // namespace

// Appends to lines without clearing it, and returns true for any input.
bool decode_compiled(const std::string& data, std::vector<std::string>& lines)
{
    Decoder decoder(lines);
    // The first eight bytes are skipped; data no longer than that yields a single empty line.
    for (std::size_t i = 8; i < data.size(); ++i)
        decoder.take(static_cast<unsigned char>(data[i]));
    // Flushes a last line that has no end byte. When the data does finish with one, this adds an
    // empty line.
    decoder.emit();
    return true;
}
