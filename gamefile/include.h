// include.h: libraries named by !include lines, merged into the game's own source lines.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

struct LibraryText {
    std::string path;  // where it was found, for diagnostics
    std::string text;  // the whole file
};

// Finds a library by the name an !include line gives; nullopt when it is nowhere.
using find_library_fn = std::function<std::optional<LibraryText>(const std::string& name)>;

struct IncludeOutcome {
    std::vector<std::string> lines;    // the game with its libraries, ready to preprocess
    // Each line's number in the game file, 0 for a library's; empty when nothing was merged
    // (the lines are then the file's own, in its order).
    std::vector<unsigned> places;
    std::vector<std::string> missing;  // names that find gave nothing for, first seen first
    std::vector<std::string> notes;    // diagnostics for the author
};

// Game-block lines a library contributes carry this first token, as compiled games mark
// them; the block builder moves them behind the game's own lines.
inline constexpr const char library_line_marker[] = "lib";

// The library that Quest 4's editor includes in every game; Keth stands in for it when it
// is missing.
inline constexpr const char stdverbs_library[] = "stdverbs.lib";

// A game without !include lines comes back unchanged. Each library is read once, however
// often and through whichever library it is named; names compare without regard to case.
IncludeOutcome expand_includes(std::vector<std::string> game, const find_library_fn& find);

// The name inside "!include <name>", or "" when the line is no include.
std::string include_name(const std::string& line);
