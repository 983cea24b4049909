// unseen.h: asking GlkTerm where a text buffer window's view stands in its text, and moving it.
#pragma once

extern "C" {
#include <glk.h>
}

// True while the player has not yet paged to the end of win's text. Valid after a
// glk_select, when GlkTerm has laid the text out.
bool window_has_text_below(winid_t win);
// Shows the end of win's text. GlkTerm lays the text out anew when the terminal is resized
// and leaves the view near the top of the scrollback, far from the latest text.
void window_show_end(winid_t win);
// The place of the first character in win's view, and showing that place again after GlkTerm
// has laid the text out anew for a resized terminal (it would show the top otherwise, and
// the player would page through the whole scrollback again).
long window_view_start(winid_t win);
void window_show_from(winid_t win, long start);
