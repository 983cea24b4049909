// paging.h: story text held back from GlkTerm until the player pages to it.
#pragma once

#include <vector>

extern "C" {
#include <glk.h>
}

// GlkTerm keeps only the last few thousand characters of a window's text, seen or not, so a
// long response goes to it in parts: once what the player has not seen would pass that, the
// rest is held back here until the player has paged to the end of what GlkTerm shows.
void paging_put(winid_t win, const std::vector<glui32>& text);
bool paging_holds_text();
// The player has seen all of win's text: hands it the next part; false when none is held.
bool paging_release(winid_t win);
// The player has seen all the text handed over so far.
void paging_seen();
