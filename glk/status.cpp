// status.cpp: the status window above the story: the room, the status variables, the exits.
#include "glk/status.h"

#include <string>
#include <vector>

extern "C" {
#include <glk.h>
}

#include "glk/story.h"
#include "interface/cp1252.h"
#include "interface/keth-interface.h"
#include "runner/keth-runner.h"

namespace {

winid_t status_window = nullptr;
KethRunner* status_runner = nullptr;

// The terminal needs this many rows before the exits get a line of their own.
constexpr glui32 rows_for_exits = 14;

constexpr const char* ended_text = "The game has ended: /restart, /restore, /undo or /quit";

// Status variables may carry |-markup; the grid shows their text alone.
class PlainText : public KethInterface {
public:
    std::string text;
    int print_normal(const std::string& t) override
    {
        text += t;
        return 0;
    }
    int print_newline() override
    {
        text += ' ';
        return 0;
    }
    std::string get_file(const std::string&) override { return ""; }
    int set_foreground(const std::string&) override { return 0; }
    int set_background(const std::string&) override { return 0; }
    unsigned make_choice(const std::string&, const std::vector<std::string>&) override
    {
        return 0;
    }
};

std::string without_markup(const std::string& text)
{
    PlainText plain;
    plain.print_formatted(text, false);
    return plain.text;
}

// Game text as characters, control characters as blanks so that nothing moves the cursor.
std::u32string grid_text(const std::string& bytes)
{
    std::u32string text = cp1252_decode(bytes);
    for (char32_t& c : text)
        if (c < 0x20 || c == 0x7f)
            c = U' ';
    return text;
}

void put_at(glui32 x, glui32 y, std::u32string text, glui32 width)
{
    if (x >= width)
        return;
    if (text.size() > width - x)
        text.resize(width - x);
    std::vector<glui32> out(text.begin(), text.end());
    out.push_back(0);
    glk_window_move_cursor(status_window, x, y);
    glk_put_string_stream_uni(glk_window_get_stream(status_window), out.data());
}

// One line when the terminal is short, two (the second for the exits) when it has room.
glui32 fit_rows()
{
    glui32 status_rows = 0;
    glui32 story_rows = 0;
    glk_window_get_size(status_window, nullptr, &status_rows);
    glk_window_get_size(main_window, nullptr, &story_rows);
    const glui32 wanted = status_rows + story_rows + 1 >= rows_for_exits ? 2 : 1;
    if (wanted != status_rows) {
        glk_window_set_arrangement(glk_window_get_parent(status_window),
                                   winmethod_Above | winmethod_Fixed, wanted, status_window);
    }
    return wanted;
}

}  // namespace

void status_open(bool wanted)
{
    if (wanted && main_window)
        status_window =
            glk_window_open(main_window, winmethod_Above | winmethod_Fixed, 1, wintype_TextGrid, 0);
}

void status_attach(KethRunner* runner)
{
    status_runner = runner;
}

void status_redraw()
{
    if (!status_window || !status_runner)
        return;
    const glui32 rows = fit_rows();
    glui32 width = 0;
    glk_window_get_size(status_window, &width, nullptr);
    glk_window_clear(status_window);
    if (!status_runner->game_running()) {
        put_at(0, 0, grid_text(ended_text), width);
        return;
    }
    const std::u32string room = grid_text(status_runner->room_name());
    std::string vars;
    for (const std::string& text : status_runner->get_status_vars())
        vars += (vars.empty() ? "" : " | ") + without_markup(text);
    std::u32string right = grid_text(vars);
    put_at(0, 0, room, width);
    // The room keeps its place; the variables, right-aligned, take what is left of the line.
    const glui32 room_end = static_cast<glui32>(room.size()) + 1;
    if (!right.empty() && room_end < width) {
        if (right.size() > width - room_end)
            right.resize(width - room_end);
        put_at(width - static_cast<glui32>(right.size()), 0, right, width);
    }
    if (rows >= 2) {
        const std::string exits = short_exit_names(status_runner->get_valid_exits());
        put_at(0, 1, grid_text("Exits: " + (exits.empty() ? std::string("none") : exits)),
               width);
    }
}
