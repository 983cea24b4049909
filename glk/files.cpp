// files.cpp: the names of saved games and transcripts, asked with GlkTerm's file prompt.
#include <string>

extern "C" {
#include <glk.h>
// GlkTerm keeps the chosen path in its fileref and has no call that gives it back; the
// engine writes saved games itself, whole or not at all, so it needs the path.
#include <glkterm.h>
}

#include "glk/glk-interface.h"

namespace {

// The name GlkTerm suggests for a saved game ends so; Keth's saved games end in ".qsg".
constexpr const char glk_save_suffix[] = ".glksave";
constexpr const char keth_save_suffix[] = ".qsg";

bool ends_with_text(const std::string& s, const std::string& suffix)
{
    return s.size() >= suffix.size() && s.compare(s.size() - suffix.size(), suffix.size(),
                                                  suffix) == 0;
}

}  // namespace

// The prompt suggests a name beside the game (glkunix_set_base_file at start-up), asks
// before replacing a file, and gives nothing when the player cancels.
std::string KethGlkInterface::ask_file_name(FileUse use, bool for_writing)
{
    const glui32 usage = use == FileUse::SavedGame ? fileusage_SavedGame | fileusage_BinaryMode
                                                   : fileusage_Transcript | fileusage_TextMode;
    frefid_t ref =
        glk_fileref_create_by_prompt(usage, for_writing ? filemode_Write : filemode_Read, 0);
    if (ref == nullptr)
        return "";
    std::string name = ref->filename != nullptr ? ref->filename : "";
    glk_fileref_destroy(ref);
    if (use == FileUse::SavedGame && ends_with_text(name, glk_save_suffix))
        name = name.substr(0, name.size() - (sizeof glk_save_suffix - 1)) + keth_save_suffix;
    return name;
}
