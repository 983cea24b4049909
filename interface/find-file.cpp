// find-file.cpp: finding a file in a folder by a name whose case may differ.
#include "interface/keth-interface.h"

#include <filesystem>
#include <system_error>

#include "util/keth-util.h"

namespace {

// A folder of a player's games is small; one holding more is not walked to its end.
constexpr int max_entries_scanned = 10000;

bool is_file(const std::filesystem::path& path)
{
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string KethInterface::find_file(const std::string& folder, const std::string& name)
{
    namespace fs = std::filesystem;
    if (name.empty())
        return "";
    const fs::path dir = folder.empty() ? fs::path(".") : fs::path(folder);
    if (is_file(dir / name))
        return (dir / name).string();
    std::error_code ec;
    fs::directory_iterator it(dir, ec);
    int scanned = 0;
    for (; !ec && it != fs::directory_iterator() && scanned < max_entries_scanned;
         it.increment(ec), ++scanned) {
        const fs::path& path = it->path();
        if (iequals(path.filename().string(), name) && is_file(path))
            return path.string();
    }
    return "";
}
