// library-path.cpp: the folders searched for a game's libraries.
#include "gamefile/library-path.h"

#include <cstddef>

std::vector<std::string> library_search_path(const std::vector<std::string>& given,
                                             const char* keth_library_path,
                                             const char* xdg_data_home, const char* home)
{
    std::vector<std::string> folders = given;
    if (keth_library_path) {
        const std::string list = keth_library_path;
        std::size_t start = 0;
        while (start <= list.size()) {
            std::size_t end = list.find(':', start);
            if (end == std::string::npos)
                end = list.size();
            // An empty entry names no folder (as in PATH it would mean "here": not wanted).
            if (end > start)
                folders.push_back(list.substr(start, end - start));
            start = end + 1;
        }
    }
    // The XDG rule: an unset or empty XDG_DATA_HOME means ~/.local/share.
    if (xdg_data_home && *xdg_data_home)
        folders.push_back(std::string(xdg_data_home) + "/keth/libraries");
    else if (home && *home)
        folders.push_back(std::string(home) + "/.local/share/keth/libraries");
    return folders;
}
