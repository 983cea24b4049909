// game-file.cpp: reading a whole game file for a front end, with a bound on its size.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

#include <sys/stat.h>

#include "interface/game-file.h"

namespace {

// Real games are well under a megabyte; loading costs a few times the file's size, and a
// device such as /dev/zero never ends.
constexpr std::size_t game_file_limit = 64 << 20;

bool too_large_to_start(std::FILE* file)
{
    struct stat info;
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
           static_cast<std::uintmax_t>(info.st_size) > game_file_limit;
}

}  // namespace

GameFileResult read_game_file(const std::string& filename)
{
    GameFileResult result;
    std::FILE* file = std::fopen(filename.c_str(), "rb");
    if (!file) {
        result.reason = std::strerror(errno);
        return result;
    }
    char chunk[65536];
    std::size_t got;
    bool too_large = too_large_to_start(file);
    while (!too_large && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
        result.data.append(chunk, got);
        too_large = result.data.size() > game_file_limit;
    }
    // A directory opens but cannot be read.
    const bool unreadable = std::ferror(file) != 0;
    const int read_errno = errno;
    std::fclose(file);
    if (too_large) {
        result.status = GameFileStatus::TooLarge;
        result.reason = "the file is too large (over 64 MB)";
    } else if (unreadable) {
        result.reason = std::strerror(read_errno);
    } else if (result.data.empty()) {
        result.status = GameFileStatus::Empty;
        result.reason = "the file is empty";
    } else {
        result.status = GameFileStatus::Read;
        return result;
    }
    result.data.clear();
    return result;
}
