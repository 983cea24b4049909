// glk-interface.cpp: the presentation interface of the console front end.
#include "glk/glk-interface.h"

#include "glk/story.h"
#include "interface/cp1252.h"
#include "interface/game-file.h"
#include "util/keth-util.h"

int KethGlkInterface::print_normal(const std::string& text)
{
    // Text sent through here reaches both the story and the transcript; a direct story_put call,
    // as in get_file, skips this copy.
    story_put(text);
    transcript.copy(text);
    return 0;
}

int KethGlkInterface::print_newline()
{
    return print_normal("\n");
}

std::string KethGlkInterface::get_file(const std::string& filename)
{
    GameFileResult file = read_game_file(filename);
    file_problem = file.status == GameFileStatus::Read ? "" : file.reason;
    // An empty file leaves this false with its reason in file_problem, so play can still explain a
    // game that did not start.
    file_reported = false;
    if (file.status == GameFileStatus::Read || file.status == GameFileStatus::Empty)
        return file.data;
    // File names on this system are UTF-8, unlike game text.
    std::string failed = "Couldn't open " + utf8_to_cp1252(filename);
    // Other failures show just the name here; their reason stays in file_problem.
    if (file.status == GameFileStatus::TooLarge)
        failed += ": " + file.reason;
    story_put(failed + "\n");
    // Keeps play from reporting the same failure a second time.
    file_reported = true;
    return "";
}

int KethGlkInterface::set_foreground(const std::string& color)
{
    return colour_status(color);
}

int KethGlkInterface::set_background(const std::string& color)
{
    return colour_status(color);
}

unsigned KethGlkInterface::make_choice(const std::string& question,
                                       const std::vector<std::string>& choices)
{
    // An empty list returns 0 without asking, the same value as picking the first choice.
    if (choices.empty())
        return 0;
    print_normal(question + "\n");
    for (std::size_t i = 0; i < choices.size(); ++i)
        print_normal(std::to_string(i + 1) + ": " + choices[i] + "\n");
    int count = static_cast<int>(choices.size());
    // Ticks that arrive while the menu waits are dropped: the engine is inside a turn.
    std::string typed = story_read_line("Choose [1-" + std::to_string(count) + "]> ", nullptr);
    int value = clamp_choice(parse_int(typed), count);
    print_normal("Chosen: " + std::to_string(value) + "\n");
    // The menu counts from 1 and the caller from 0: typing 2 of 3 returns 1. A value below 1 would
    // wrap to a huge unsigned index, so the clamp must come first.
    return static_cast<unsigned>(value - 1);
}
