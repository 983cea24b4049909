// glk-input.cpp: what a game asks of the console in the middle of a turn: a line of text,
// a key, a pause, a clear screen; and the text styles GlkTerm can show.
#include <chrono>
#include <string>

extern "C" {
#include <glk.h>
}

#include "glk/glk-interface.h"
#include "glk/signals.h"
#include "glk/story.h"

namespace {

constexpr int longest_pause_ms = 30000;
constexpr glui32 pause_poll_ms = 50;
constexpr glui32 tick_ms = 1000;

// Waits for one key in the input window; timer events are dropped, as the engine is inside
// a turn. Resizes keep the story's end in view.
void await_key()
{
    waiting_for_player waiting;
    glk_request_char_event_uni(input_window);
    event_t ev;
    for (;;) {
        glk_select(&ev);
        if (ev.type == evtype_CharInput && ev.win == input_window)
            return;
    }
}

}  // namespace

// GlkTerm shows Subheader as bold and Emphasized as underlined, and has nothing else.
int KethGlkInterface::set_style(const KethFontStyle& style)
{
    if (style.bold)
        glk_set_style(style_Subheader);
    else if (style.italic || style.underline)
        glk_set_style(style_Emphasized);
    else
        glk_set_style(style_Normal);
    return 0;
}

// The typed line is shown in the story, as a command's echo is.
std::string KethGlkInterface::get_string()
{
    std::string line = story_read_line("", nullptr);
    print_normal(line + "\n");
    return line;
}

int KethGlkInterface::wait_keypress(const std::string& prompt)
{
    story_page(nullptr);
    input_show(prompt.empty() ? std::string("Press any key to continue.") : prompt);
    await_key();
    input_show("");
    return 0;
}

// What was printed is shown first; then the time passes, or a key ends it early.
int KethGlkInterface::pause(int duration)
{
    story_page(nullptr);
    if (duration <= 0)
        return 0;
    if (duration > longest_pause_ms)
        duration = longest_pause_ms;
    using Clock = std::chrono::steady_clock;
    const Clock::time_point end = Clock::now() + std::chrono::milliseconds(duration);
    waiting_for_player waiting;
    glk_request_char_event_uni(input_window);
    glk_request_timer_events(pause_poll_ms);
    event_t ev;
    for (;;) {
        glk_select(&ev);
        if (ev.type == evtype_CharInput && ev.win == input_window)
            break;
        if (ev.type == evtype_Timer && Clock::now() >= end) {
            glk_cancel_char_event(input_window);
            break;
        }
    }
    if (timers_supported)
        glk_request_timer_events(tick_ms);
    else
        glk_request_timer_events(0);
    return 0;
}

int KethGlkInterface::clear_screen()
{
    story_clear();
    return 0;
}
