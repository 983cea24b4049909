// library-path.h: the folders searched for a game's libraries, in the order they are tried.
#pragma once

#include <string>
#include <vector>

// The folders named on the command line, then those of KETH_LIBRARY_PATH (colon-separated),
// then the player's own library folder: $XDG_DATA_HOME/keth/libraries, or
// ~/.local/share/keth/libraries. Each variable's value is passed in (null when unset), so
// that the order can be tested without touching the environment. The game's own folder,
// which always comes first, is added by the loader.
std::vector<std::string> library_search_path(const std::vector<std::string>& given,
                                             const char* keth_library_path,
                                             const char* xdg_data_home, const char* home);
