// unseen.cpp: asking GlkTerm where a text buffer window's view stands in its text, and moving it.
#include <cstdio>
#include <cwchar>

#include "glk/unseen.h"

extern "C" {
#include <glkterm.h>
#include <gtw_buf.h>
}

// Glk has no call for this. GlkTerm's private header describes its window records; the
// package installs it with the very library we link, so the layout cannot drift apart.
bool window_has_text_below(winid_t win)
{
    if (!win || win->type != wintype_TextBuffer || !win->data)
        return false;
    const auto* dwin = static_cast<const window_textbuffer_t*>(win->data);
    return dwin->scrollline + dwin->height < dwin->numlines;
}

void window_show_end(winid_t win)
{
    if (!win || win->type != wintype_TextBuffer || !win->data)
        return;
    win_textbuffer_set_paging(win, 1);
}
