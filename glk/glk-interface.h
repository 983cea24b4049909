// glk-interface.h: the presentation interface of the console front end.
#pragma once

#include <string>
#include <vector>

#include "interface/keth-interface.h"

// Everything else keeps the interface's defaults: colours, fonts, styles, pauses and
// sidebars have no effect on this terminal.
class KethGlkInterface : public KethInterface {
public:
    int print_normal(const std::string& text) override;
    int print_newline() override;
    std::string get_file(const std::string& filename) override;
    int set_foreground(const std::string& color) override;
    int set_background(const std::string& color) override;
    unsigned make_choice(const std::string& question,
                         const std::vector<std::string>& choices) override;
    void debug_print(const std::string& text) override;

    // Whether the story window has received anything (game text, or why the file could not
    // be read), and the last reason the file or the game gave for not starting: a start that
    // shows nothing at all did not get as far as the first room.
    bool story_printed = false;
    std::string start_problem;
};
