// keth-interface.h: the presentation interface through which the engine prints, asks and reads.
#pragma once

#include <string>
#include <vector>

#include "interface/diagnostic-repeats.h"
#include "interface/transcript.h"

struct KethFontStyle {
    bool underline = false;
    bool italic = false;
    bool bold = false;
    std::string color;  // "#rrggbb", or empty for the front end's default colour
    std::string font;
    int size = 10;
    int justify = 0;  // 0 left, 1 right, 2 centre
};

// What a file the player names is for; a front end may suggest a name that fits.
enum class FileUse { SavedGame, Transcript };

// Six operations are abstract; a front end that provides only those runs every game.
class KethInterface {
public:
    KethFontStyle style;
    std::string default_font;
    unsigned default_font_size = 10;  // the style's initial size until a game sets one

    KethInterface() = default;

    virtual int print_normal(const std::string& text) = 0;
    virtual int print_newline() = 0;
    virtual int set_style(const KethFontStyle& style);
    // The whole file, byte for byte; empty when it could not be read.
    virtual std::string get_file(const std::string& filename) = 0;
    virtual std::string get_string();
    virtual void debug_print(const std::string& text);
    virtual int wait_keypress(const std::string& prompt);
    virtual int pause(int duration);
    virtual int clear_screen();
    virtual int set_foreground(const std::string& color) = 0;
    virtual int set_background(const std::string& color) = 0;
    virtual int reserved_a();
    virtual int reserved_b(const std::string& ignored, bool a, bool b);
    // Callers never pass an empty list; the result must be a valid 0-based index.
    virtual unsigned make_choice(const std::string& question,
                                 const std::vector<std::string>& choices) = 0;
    virtual bool choose_yes_no(const std::string& question);
    virtual int reserved_c(const std::string& ignored, bool a);
    virtual int speak(const std::string& text);
    virtual ~KethInterface();
    virtual void update_sidebars();
    // The path of the file in folder whose name is name without regard to ASCII case (an
    // exact match first), or "" when there is none: libraries are named as on Windows.
    virtual std::string find_file(const std::string& folder, const std::string& name);
    // Asks the player for the name of a file to write or to read; empty when the player
    // cancels. A front end that cannot ask cancels every time.
    virtual std::string ask_file_name(FileUse use, bool for_writing);

    // Open while the player keeps a transcript; front ends copy what they show into it.
    Transcript transcript;

    int update_style();
    void set_default_font(const std::string& name);
    void set_default_font_size(const std::string& text);
    // Prints text carrying |-markup codes; a final line break when newline is set.
    void print_formatted(const std::string& text, bool newline);

    // The way of the engine's reports to debug_print. Inside a front-end call (between
    // begin_call_diagnostics and end_call_diagnostics) a text repeated many times is held
    // back, and summarised when the call ends: a looping game would flood the output.
    void diagnose(const std::string& text);
    void begin_call_diagnostics() { gated_ = true; }
    void end_call_diagnostics();

private:
    bool gated_ = false;
    DiagnosticRepeats repeats_;
};

// For the front ends. The 1-based answer to a menu of count choices: what is out of range
// takes the nearest end.
int clamp_choice(int typed, int count);
// What set_foreground and set_background return where colours are not shown: 1 for a colour.
int colour_status(const std::string& color);
