// unseen.cpp: asking GlkTerm where a text buffer window's view stands in its text, and moving it.
#include <cstdio>
#include <cwchar>

#include "glk/unseen.h"

#ifdef KETH_GLKTERM_WINDOWS

extern "C" {
#include <glkterm.h>
#include <gtw_buf.h>
}

// Glk has no call for this. GlkTerm's private header describes its window records; the
// build reads them only from the packaged GlkTerm whose layout is known (CMakeLists.txt).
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

long window_view_start(winid_t win)
{
    if (!win || win->type != wintype_TextBuffer || !win->data)
        return -1;
    const auto* dwin = static_cast<const window_textbuffer_t*>(win->data);
    if (dwin->scrollline < 0 || dwin->scrollline >= dwin->numlines)
        return -1;
    return dwin->lines[dwin->scrollline].pos;
}

void window_show_from(winid_t win, long start)
{
    if (start < 0 || !win || win->type != wintype_TextBuffer || !win->data)
        return;
    auto* dwin = static_cast<window_textbuffer_t*>(win->data);
    long line = 0;
    while (line + 1 < dwin->numlines && dwin->lines[line + 1].pos <= start)
        ++line;
    long last_top = dwin->numlines > dwin->height ? dwin->numlines - dwin->height : 0;
    dwin->scrollline = line < last_top ? line : last_top;
    dwin->lastseenline = dwin->scrollline;
    dwin->drawall = 1;
}

#else

// Another GlkTerm: nothing is read from its windows. Paging then waits for a key once the
// player has paged to the end, and a resize shows where GlkTerm puts the view.
bool window_has_text_below(winid_t)
{
    return true;
}

void window_show_end(winid_t)
{
}

long window_view_start(winid_t)
{
    return -1;
}

void window_show_from(winid_t, long)
{
}

#endif
