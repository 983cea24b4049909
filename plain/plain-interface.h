// plain-interface.h: the presentation interface of the stdio front end.
#pragma once

#include <string>
#include <vector>

#include "interface/keth-interface.h"
#include "plain/plain-input.h"

class KethPlainInterface : public KethInterface {
public:
    // styles: write set_style as ANSI codes; diagnostics: debug_print goes to stderr.
    KethPlainInterface(PlainInput& input, bool styles, bool diagnostics);

    int print_normal(const std::string& text) override;
    int print_newline() override;
    int set_style(const KethFontStyle& style) override;
    std::string get_file(const std::string& filename) override;
    std::string get_string() override;
    void debug_print(const std::string& text) override;
    int wait_keypress(const std::string& prompt) override;
    int clear_screen() override;
    int set_foreground(const std::string& color) override;
    int set_background(const std::string& color) override;
    unsigned make_choice(const std::string& question,
                         const std::vector<std::string>& choices) override;

    // The "> " prompt of a terminal session. Text that a timer prints while it is shown
    // starts on a line of its own, and show_prompt then shows the prompt again.
    void show_prompt();
    void end_prompt() { prompt_shown_ = false; }
    bool prompt_interrupted() const { return prompt_interrupted_; }

    // Why the last get_file gave nothing; empty when it read the file.
    std::string file_error;

private:
    PlainInput& input_;
    bool styles_;
    bool diagnostics_;
    bool prompt_shown_ = false;
    bool prompt_interrupted_ = false;
    // Questions the game asked after input had ended.
    int asked_after_end_ = 0;

    void write(const std::string& bytes);
    // A line of typed UTF-8 as Windows-1252; false at end of input.
    bool read_typed_line(std::string& line);
    // Counts a question that end of input answered; ends the program as quit would once a
    // game keeps asking, since only an answer could have ended its loop.
    void note_asked_after_end();
};

// The ANSI sequence for a style: a reset, then its attributes and colour.
std::string ansi_style(const KethFontStyle& style);
