// readfile.h: turning a game file, source or compiled, into a KethFile.
#pragma once

#include <string>
#include <vector>

#include "gamefile/kethfile.h"

class KethInterface;

// Reads through the interface's get_file only. An empty file gives an empty KethFile;
// every loading error is thrown as a KethError carrying its message.
// Included libraries are looked for in the game's folder, then in library_path's folders.
KethFile load_game_file(KethInterface* gi, const std::string& filename,
                        const std::vector<std::string>& library_path = {},
                        bool quest_rules = false);

std::vector<std::string> split_lines(const std::string& text);
// Works on lines (it appends generated procedures to them) and appends the result to out.
// numbers, when given, receives the source line of every line appended to out; lines[i] is
// taken to be line i + 1 of the file, or (*places)[i] when places are given.
bool preprocess(std::vector<std::string>& lines, std::vector<std::string>& out,
                LineNumbers* numbers = nullptr, const LineNumbers* places = nullptr);
// data is the whole file, header included; never fails.
bool decode_compiled(const std::string& data, std::vector<std::string>& lines);

void make_block(KethFile& file, const std::vector<std::string>& lines,
                const std::string& parent, unsigned index, bool top,
                const reserved_words& property_words, const reserved_words& action_words,
                const LineNumbers* numbers = nullptr);
