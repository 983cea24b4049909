// recording-interface.h: a KethInterface for tests that records every call it receives.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "interface/keth-interface.h"

struct RecordedCall {
    std::string op;    // the operation's name, e.g. "print_normal"
    std::string text;  // its text argument, or a summary of its arguments
};

class RecordingInterface : public KethInterface {
public:
    std::vector<RecordedCall> calls;
    std::map<std::string, std::string> files;  // what get_file serves, by name
    std::deque<unsigned> choice_answers;       // 0-based answers for make_choice
    std::deque<std::string> string_answers;    // answers for get_string
    std::deque<std::string> file_answers;      // names for ask_file_name; "" cancels

    int print_normal(const std::string& text) override;
    int print_newline() override;
    int set_style(const KethFontStyle& style) override;
    std::string get_file(const std::string& filename) override;
    std::string get_string() override;
    void debug_print(const std::string& text) override;
    int wait_keypress(const std::string& prompt) override;
    int pause(int duration) override;
    int clear_screen() override;
    int set_foreground(const std::string& color) override;
    int set_background(const std::string& color) override;
    unsigned make_choice(const std::string& question,
                         const std::vector<std::string>& choices) override;
    int speak(const std::string& text) override;
    void update_sidebars() override;
    // Finds among files: "." is the folder of names without one.
    std::string find_file(const std::string& folder, const std::string& name) override;
    std::string ask_file_name(FileUse use, bool for_writing) override;

    // The story text as a player would read it: print_normal texts, "\n" for newlines.
    std::string printed() const;
    std::vector<std::string> diagnostics() const;
    // The calls of one operation only, in order.
    std::vector<std::string> texts_of(const std::string& op) const;
    void clear() { calls.clear(); }
};

// Describes a style the way a test reads it: "b i u color=#ff0000 size=10 justify=0".
std::string style_summary(const KethFontStyle& style);
