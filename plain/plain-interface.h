// plain-interface.h: the presentation interface of the stdio front end.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "interface/keth-interface.h"
#include "plain/plain-input.h"

class KethRunner;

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
    bool choose_yes_no(const std::string& question) override;
    std::string ask_file_name(FileUse use, bool for_writing) override;

    // The "> " prompt of a terminal session. Text that a timer prints while it is shown
    // starts on a line of its own, and show_prompt then shows the prompt again.
    void show_prompt();
    void end_prompt() { prompt_shown_ = false; }
    bool prompt_interrupted() const { return prompt_interrupted_; }

    // The next typed line, as PlainInput reads it; a line cut at its bound or input given up
    // as endless is reported as a diagnostic. Output that cannot be written ends the program.
    bool read_line(std::string& line, const std::function<void()>& on_idle = {});
    // On a terminal the line the player just typed is on the screen already: the engine's
    // echo of it (a line end, "> " and the line, a line end) is left out, and the prompt
    // keeps the blank line before it instead.
    void skip_echo_of(const std::string& line);
    // Runs a tick of the game's timers while the prompt waits. What the player has typed at
    // the prompt is not part of the answer to a question a timer asks.
    void tick_while_idle(KethRunner& runner);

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
    // Input cut or given up so far and already reported.
    unsigned cuts_reported_ = 0;
    bool endless_reported_ = false;
    // Where the engine's echo of a typed line stands: 0 not expected, 1 its first line
    // end, 2 its text, 3 the line end after it.
    int echo_step_ = 0;
    std::string echo_text_;
    // A timer is ticking at the prompt: the first question it asks forgets the typing.
    bool idle_tick_ = false;

    // Game text for the screen: UTF-8, with nothing that could drive the terminal.
    void write_text(const std::string& cp1252);
    // False when the call was the engine's echo and is left out.
    bool echo_skipped(bool newline, const std::string& text);
    void note_input();

    // Bytes in UTF-8, shown; story text is copied to the transcript too.
    void write(const std::string& bytes, bool story = true);
    // What the player typed, shown again when the input is no terminal to echo it.
    void show_answer(const std::string& answer);
    // A line of typed UTF-8 as Windows-1252; false at end of input.
    bool read_typed_line(std::string& line);
    // Counts a question that end of input answered; ends the program as quit would once a
    // game keeps asking, since only an answer could have ended its loop.
    void note_asked_after_end();
};

// The ANSI sequence for a style: a reset, then its attributes and colour.
std::string ansi_style(const KethFontStyle& style);
