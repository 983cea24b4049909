// readfile.h: turning a game file, source or compiled, into a KethFile.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "gamefile/kethfile.h"

class KethInterface;
struct BlockMark;

// Told the name of each stage of loading as it ends, so that the load benchmark can time the
// stages; loading itself needs none.
using LoadStageEnd = std::function<void(std::string_view stage)>;

// Reads through the interface's get_file only. An empty file gives an empty KethFile;
// every loading error is thrown as a KethError carrying its message.
// Included libraries are looked for in the game's folder, then in library_path's folders.
KethFile load_game_file(KethInterface* gi, const std::string& filename,
                        const std::vector<std::string>& library_path = {},
                        bool quest_rules = false, const LoadStageEnd& stage_end = {});

std::vector<std::string> split_lines(const std::string& text);
// Uses lines up (their text moves on to out) and appends the result to out.
// numbers, when given, receives the source line of every line appended to out; lines[i] is
// taken to be line i + 1 of the file, or (*places)[i] when places are given.
// marks, when given, receives the block marks of out's lines as mark_line finds them
// (indexes into out), while each line is at hand.
bool preprocess(std::vector<std::string>& lines, std::vector<std::string>& out,
                LineNumbers* numbers = nullptr, const LineNumbers* places = nullptr,
                const LoadStageEnd& stage_end = {}, std::vector<BlockMark>* marks = nullptr);
// data is the whole file, header included; never fails.
bool decode_compiled(const std::string& data, std::vector<std::string>& lines);
