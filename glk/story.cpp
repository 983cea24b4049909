// story.cpp: the two Glk windows and what goes into them: decoded game text, paging, prompts.
#include <chrono>
#include <vector>

#include "glk/story.h"

#include "glk/paging.h"
#include "glk/signals.h"
#include "glk/status.h"
#include "glk/unseen.h"
#include "interface/cp1252.h"
#include "runner/keth-runner.h"

bool timers_supported = false;
winid_t main_window = nullptr;
winid_t input_window = nullptr;
strid_t input_stream = nullptr;

namespace {

constexpr glui32 line_max = 199;
constexpr glui32 tick_ms = 1000;
constexpr glui32 paging_poll_ms = 100;
constexpr int tab_width = 8;
// Words wrap before the last column, so a row is counted as full this much early; a
// count that comes out too high only costs a tenth of a second in page_story.
constexpr int wrap_slack = 12;

// Screen rows written to the main window since the player last saw all of it, the
// characters in the current row as wrapped, and the column in the current line for tabs.
int unseen_rows = 0;
int row_fill = 0;
int column = 0;

using Clock = std::chrono::steady_clock;
Clock::time_point last_tick = Clock::now();

int usable_width()
{
    glui32 width = 0;
    glk_window_get_size(main_window, &width, nullptr);
    int w = static_cast<int>(width);
    return w > 2 * wrap_slack ? w - wrap_slack : (w > 0 ? w : 1);
}

void count_char(glui32 ch, int width)
{
    if (ch == '\n') {
        ++unseen_rows;
        row_fill = 0;
        column = 0;
        return;
    }
    ++column;
    if (++row_fill >= width) {
        ++unseen_rows;
        row_fill = 0;
    }
}

// An overestimate costs a tenth of a second: the first poll finds nothing below the view.
bool story_may_need_paging()
{
    if (paging_holds_text())
        return true;
    glui32 height = 0;
    glk_window_get_size(main_window, nullptr, &height);
    return 2 * (unseen_rows + 1) >= static_cast<int>(height);
}

// Typed keys that a line may start with; the rest (Enter, space, special keys) only page.
bool is_line_start_key(glui32 key)
{
    return key > ' ' && cp1252_from_code_point(key).has_value();
}

// Engine ticks stay about a second apart while the Glk timer runs faster for paging.
bool tick_due(KethRunner* runner)
{
    return runner && Clock::now() - last_tick >= std::chrono::milliseconds(900);
}

// The caller has cancelled its input request first: the tick's action may print, or ask a
// question with an input request of its own.
void deliver_tick(KethRunner* runner)
{
    last_tick = Clock::now();
    waiting_for_player running(false);
    runner->tick_timers();
    status_redraw();
}

}  // namespace

// GlkTerm pages a long text only while its window has the keyboard focus, and focus
// follows input requests: so the main window asks for a key until the player has paged
// to the end. A quick timer notices the end, so the prompt comes with the last page; a
// printable key that ends the wait starts the next line.
glui32 story_page(KethRunner* runner)
{
    if (!story_may_need_paging())
        return 0;
    input_show("[More]");
    glk_request_char_event_uni(main_window);
    if (timers_supported)
        glk_request_timer_events(paging_poll_ms);
    glui32 key = 0;
    event_t ev;
    for (;;) {
        long view_start = window_view_start(main_window);
        glk_select(&ev);
        if (ev.type == evtype_CharInput && ev.win == main_window) {
            // The key that asks for the next page, when GlkTerm has shown all it holds.
            if (paging_release(main_window)) {
                glk_request_char_event_uni(main_window);
                continue;
            }
            key = ev.val1;
            break;
        }
        // The status window may change its height first; the story's view is set after.
        if (ev.type == evtype_Arrange) {
            status_redraw();
            window_show_from(main_window, view_start);
        }
        if (ev.type == evtype_Timer) {
            if (tick_due(runner)) {
                glk_cancel_char_event(main_window);
                deliver_tick(runner);
                input_show("[More]");
                glk_request_char_event_uni(main_window);
                if (timers_supported)
                    glk_request_timer_events(paging_poll_ms);
            }
            // Held-back text waits for the key that asks for it: released now, GlkTerm
            // would scroll the page the player is reading out of view.
            if (window_has_text_below(main_window) || paging_holds_text())
                continue;
            glk_cancel_char_event(main_window);
            break;
        }
    }
    if (timers_supported)
        glk_request_timer_events(tick_ms);
    unseen_rows = 0;
    paging_seen();
    return is_line_start_key(key) ? key : 0;
}

namespace {

std::vector<glui32> to_glk_text(const std::string& text)
{
    std::vector<glui32> out;
    out.reserve(text.size() + 1);
    for (char c : text)
        out.push_back(static_cast<unsigned char>(c));
    out.push_back(0);
    return out;
}

// Waits for the line; false when a timer tick is due: the request is cancelled first (the
// typed part of the line is kept in ev and offered again), since the tick may print or ask.
bool await_line(KethRunner* runner, event_t& ev)
{
    for (;;) {
        glk_select(&ev);
        if (ev.type == evtype_LineInput && ev.win == input_window)
            return true;
        // The player had seen everything before the prompt came, so the end is the place.
        if (ev.type == evtype_Arrange) {
            status_redraw();
            window_show_end(main_window);
        }
        if (ev.type == evtype_Timer && tick_due(runner)) {
            glk_cancel_line_event(input_window, &ev);
            deliver_tick(runner);
            return false;
        }
    }
}

}  // namespace

void story_put(const std::string& bytes)
{
    int width = usable_width();
    std::vector<glui32> out;
    out.reserve(bytes.size() + 1);
    for (char c : bytes) {
        glui32 ch = cp1252_to_code_point(static_cast<unsigned char>(c));
        // GlkTerm shows a tab or a CR as "?"; a NUL would end the string early.
        if (ch == '\r' || ch == 0)
            continue;
        if (ch == '\t') {
            do {
                out.push_back(' ');
                count_char(' ', width);
            } while (column % tab_width != 0);
            continue;
        }
        out.push_back(ch);
        count_char(ch, width);
    }
    paging_put(main_window, out);
}

void input_show(const std::string& text)
{
    glk_window_clear(input_window);
    auto glk_text = to_glk_text(text);
    glk_put_string_stream_uni(input_stream, glk_text.data());
}

std::string story_read_line(const std::string& prompt, KethRunner* runner)
{
    waiting_for_player waiting;
    glui32 buffer[line_max + 1];
    glui32 len = 0;
    for (;;) {
        glui32 key = story_page(runner);
        if (key && len < line_max)
            buffer[len++] = key;
        input_show(prompt);
        glk_request_line_event_uni(input_window, buffer, line_max, len);
        unseen_rows = 0;
        event_t ev;
        bool done = await_line(runner, ev);
        len = ev.val1 > line_max ? line_max : ev.val1;
        if (done)
            break;
    }
    return cp1252_encode(std::u32string(buffer, buffer + len));
}

void story_clear()
{
    glk_window_clear(main_window);
    unseen_rows = 0;
    row_fill = 0;
    column = 0;
}
