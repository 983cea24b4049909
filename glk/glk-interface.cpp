// glk-interface.cpp: the presentation interface of the console front end.
#include <cstdint>
#include <cstdio>

#include <sys/stat.h>

#include "glk/glk-interface.h"

#include "glk/story.h"
#include "interface/cp1252.h"
#include "util/keth-util.h"

namespace {

// Real games are well under a megabyte; loading costs a few times the file's size, and a
// device such as /dev/zero never ends.
constexpr std::size_t game_file_limit = 64 << 20;

bool game_file_too_large(std::FILE* file)
{
    struct stat info;
    return fstat(fileno(file), &info) == 0 && S_ISREG(info.st_mode) &&
           static_cast<std::uintmax_t>(info.st_size) > game_file_limit;
}

}  // namespace

int KethGlkInterface::print_normal(const std::string& text)
{
    story_printed = true;
    story_put(text);
    return 0;
}

int KethGlkInterface::print_newline()
{
    return print_normal("\n");
}

std::string KethGlkInterface::get_file(const std::string& filename)
{
    std::FILE* file = std::fopen(filename.c_str(), "rb");
    std::string data;
    // File names on this system are UTF-8, unlike game text.
    std::string failed = "Couldn't open " + utf8_to_cp1252(filename);
    if (file) {
        char chunk[65536];
        std::size_t got;
        bool too_large = game_file_too_large(file);
        while (!too_large && (got = std::fread(chunk, 1, sizeof chunk, file)) > 0) {
            data.append(chunk, got);
            too_large = data.size() > game_file_limit;
        }
        bool unreadable = std::ferror(file) != 0;
        std::fclose(file);
        if (too_large) {
            failed += ": the file is too large (over 64 MB)";
        } else if (!unreadable) {
            start_problem = data.empty() ? "the file is empty" : "";
            return data;
        }
    }
    story_put(failed + "\n");
    start_problem.clear();
    story_printed = true;
    return "";
}

int KethGlkInterface::set_foreground(const std::string& color)
{
    return color.empty() ? 0 : 1;
}

int KethGlkInterface::set_background(const std::string& color)
{
    return color.empty() ? 0 : 1;
}

unsigned KethGlkInterface::make_choice(const std::string& question,
                                       const std::vector<std::string>& choices)
{
    if (choices.empty())
        return 0;
    print_normal(question + "\n");
    for (std::size_t i = 0; i < choices.size(); ++i)
        print_normal(std::to_string(i + 1) + ": " + choices[i] + "\n");
    int count = static_cast<int>(choices.size());
    // Ticks that arrive while the menu waits are dropped: the engine is inside a turn.
    std::string typed = story_read_line("Choose [1-" + std::to_string(count) + "]> ", nullptr);
    int value = parse_int(typed);
    if (value < 1)
        value = 1;
    if (value > count)
        value = count;
    print_normal("Chosen: " + std::to_string(value) + "\n");
    return static_cast<unsigned>(value - 1);
}

void KethGlkInterface::debug_print(const std::string& text)
{
    start_problem = text;
    KethInterface::debug_print(text);
}
