// unseen.h: asking GlkTerm whether a text buffer window holds text below what it shows.
#pragma once

extern "C" {
#include <glk.h>
}

// True while the player has not yet paged to the end of win's text. Valid after a
// glk_select, when GlkTerm has laid the text out.
bool window_has_text_below(winid_t win);
