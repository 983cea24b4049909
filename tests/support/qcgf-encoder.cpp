// qcgf-encoder.cpp: the compiled-game writer for tests, with its own copy of the byte table.
#include <algorithm>
#include <array>
#include <utility>

#include "support/qcgf-encoder.h"

#include <gtest/gtest.h>

namespace {

// Written out from the compiler's byte table independently of the decoder's copy, so a
// slip in either shows up as a mismatch.
const std::array<const char*, 256> table = {
    "", "game", "procedure", "room", "object", "character", "text", "selection", "define",
    "end", "", "asl-version", "game", "version", "author", "copyright",
    "info", "start", "possitems", "startitems", "prefix", "look", "out", "gender", "speak",
    "take", "alias", "place", "east", "north", "west", "south",
    "give", "hideobject", "hidechar", "showobject", "showchar", "collectable", "collecatbles",
    "command", "use", "hidden", "script", "font", "default", "fontname", "fontsize",
    "startscript",
    "nointro", "indescription", "description", "function", "setvar", "for", "error",
    "synonyms", "beforeturn", "afterturn", "invisible", "nodebug", "suffix", "startin",
    "northeast", "northwest",
    "southeast", "southwest", "items", "examine", "detail", "drop", "everywhere", "nowhere",
    "on", "anything", "article", "gain", "properties", "type", "action", "displaytype",
    "override", "enabled", "disabled", "variable", "value", "display", "nozero", "onchange",
    "timer", "alt", "lib", "up", "down", "gametype", "singleplayer", "multiplayer",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", "",
    "", "", "", "", "", "", "do", "if", "got", "then", "else", "has", "say", "playwav", "lose",
    "msg",
    "not", "playerlose", "playerwin", "ask", "goto", "set", "show", "choice", "choose", "is",
    "setstring", "displaytext", "exec", "pause", "clear", "debug",
    "enter", "movechar", "moveobject", "revealchar", "revealobject", "concealchar",
    "concealobject", "mailto", "and", "or", "outputoff", "outputon", "here", "playmidi",
    "drop", "helpmsg",
    "helpdisplaytext", "helpclear", "helpclose", "hide", "show", "move", "conceal", "reveal",
    "numeric", "string", "collectable", "property", "create", "exit", "doaction", "close",
    "each", "in", "repeat", "while", "until", "timeron", "timeroff", "stop", "panes", "on",
    "off", "return", "playmod", "modvolume", "clone", "shellexe",
    "background", "foreground", "wait", "picture", "nospeak", "animate", "persist", "inc",
    "dec", "flag", "dontprocess", "destroy", "beforesave", "onload", "", "",
    "", "", "", "", "", "", "", "", "", "", "", "", "", "", "", ""};

// The bytes Quest 4's compiler added, as the corpus's compiled 4.1 game uses them.
constexpr std::pair<unsigned char, const char*> quest4_words[] = {
    {0x60, "verb"}, {0x62, "container"}, {0x63, "surface"}, {0x64, "transparent"},
    {0x65, "opened"}, {0x66, "parent"}, {0x67, "open"}, {0x68, "close"}, {0x69, "add"},
    {0x6A, "remove"}, {0x6B, "list"}, {0x6C, "empty"}, {0x6D, "closed"}, {0x6E, "options"},
    {0x6F, "abbreviations"}, {0x70, "locked"}, {0xF4, "lock"}, {0xF5, "unlock"}};

}  // namespace

int qcgf_keyword_code(const std::string& word)
{
    if (word.empty())
        return -1;
    for (unsigned b = 0; b < table.size(); ++b) {
        if (word == table[b])
            return static_cast<int>(b);
    }
    for (const auto& [code, quest4_word] : quest4_words) {
        if (word == quest4_word)
            return code;
    }
    return -1;
}

std::string qcgf_quest4_word(unsigned char b)
{
    for (const auto& [code, word] : quest4_words) {
        if (code == b)
            return word;
    }
    return "";
}

std::string qcgf_table_word(unsigned char b)
{
    return table[b];
}

std::string qcgf_complement(const std::string& text)
{
    std::string out;
    for (char c : text)
        out += static_cast<char>(0xFF - static_cast<unsigned char>(c));
    return out;
}

QcgfEncoder& QcgfEncoder::keyword(const std::string& word)
{
    const int code = qcgf_keyword_code(word);
    EXPECT_GE(code, 0) << "no byte for keyword " << word;
    return byte(static_cast<unsigned char>(code < 0 ? 0x60 : code));
}

QcgfEncoder& QcgfEncoder::param(const std::string& text)
{
    body_ += '\x0A';
    body_ += qcgf_complement(text);
    body_ += '\x00';
    return *this;
}

QcgfEncoder& QcgfEncoder::raw(const std::string& text)
{
    body_ += '\xFE';
    body_ += text;
    body_ += '\xFE';
    return *this;
}

QcgfEncoder& QcgfEncoder::end_line()
{
    return byte(0xFF);
}

QcgfEncoder& QcgfEncoder::text_line(const std::string& text)
{
    body_ += qcgf_complement(text);
    body_ += '\x00';
    return *this;
}

QcgfEncoder& QcgfEncoder::end_text()
{
    return byte(0xFD);
}

QcgfEncoder& QcgfEncoder::byte(unsigned char b)
{
    body_ += static_cast<char>(b);
    return *this;
}

QcgfEncoder& QcgfEncoder::line(const std::string& source)
{
    std::size_t i = 0;
    while (i < source.size()) {
        if (source[i] == ' ') {
            ++i;
            continue;
        }
        if (source[i] == '<') {
            const std::size_t close = source.find('>', i);
            const std::size_t end = close == std::string::npos ? source.size() : close;
            param(source.substr(i + 1, end - i - 1));
            i = end + 1;
            continue;
        }
        const std::size_t end = std::min(source.find(' ', i), source.size());
        const std::string word = source.substr(i, end - i);
        if (qcgf_keyword_code(word) >= 0)
            keyword(word);
        else
            raw(word);
        i = end;
    }
    return end_line();
}

std::string QcgfEncoder::file() const
{
    return std::string("QCGF002") + '\x01' + body_;
}
