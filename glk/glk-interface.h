// glk-interface.h: the presentation interface of the console front end.
#pragma once

#include <string>
#include <vector>

#include "interface/keth-interface.h"

// Everything else keeps the interface's defaults: colours, fonts and sidebars have no
// effect on this terminal.
class KethGlkInterface : public KethInterface {
public:
    int print_normal(const std::string& text) override;
    int print_newline() override;
    std::string get_file(const std::string& filename) override;
    int set_foreground(const std::string& color) override;
    int set_background(const std::string& color) override;
    unsigned make_choice(const std::string& question,
                         const std::vector<std::string>& choices) override;
    // glk/glk-input.cpp
    int set_style(const KethFontStyle& style) override;
    std::string get_string() override;
    int wait_keypress(const std::string& prompt) override;
    int pause(int duration) override;
    int clear_screen() override;
    // glk/files.cpp
    std::string ask_file_name(FileUse use, bool for_writing) override;

    // Why the last get_file gave nothing (empty when it read the file), and whether the
    // story has said so already: a file that cannot be opened is reported there at once.
    std::string file_problem;
    bool file_reported = false;
};
