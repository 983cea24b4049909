// paging.cpp: story text held back from GlkTerm until the player pages to it.
#include "glk/paging.h"

#include <algorithm>
#include <cstddef>
#include <string>

namespace {

// Under the 5,000 or so characters GlkTerm keeps of a window, with room for the lines of
// the previous page that stay in view.
constexpr std::size_t unseen_most = 4000;
// Memory stays bounded whatever a turn prints: about 15,000 screens of 80 by 24.
constexpr std::size_t held_most = std::size_t(1) << 23;

std::size_t unseen = 0;
std::vector<glui32> held;
std::size_t held_start = 0;
std::size_t left_out = 0;

// How much of the n characters at text to hand over now: all that fits, ended after its
// last line end when it holds one, so that a part ends with a whole line.
std::size_t part_length(const glui32* text, std::size_t n)
{
    std::size_t room = unseen < unseen_most ? unseen_most - unseen : 0;
    if (n <= room)
        return n;
    for (std::size_t i = room; i > 0; --i) {
        if (text[i - 1] == '\n')
            return i;
    }
    return room;
}

void hand_over(winid_t win, const glui32* text, std::size_t n)
{
    if (n == 0)
        return;
    std::vector<glui32> out(text, text + n);
    out.push_back(0);
    glk_put_string_stream_uni(glk_window_get_stream(win), out.data());
    unseen += n;
}

void hold(const glui32* text, std::size_t n)
{
    std::size_t room = held_most - (held.size() - held_start);
    std::size_t kept = std::min(n, room);
    held.insert(held.end(), text, text + kept);
    left_out += n - kept;
}

}  // namespace

void paging_put(winid_t win, const std::vector<glui32>& text)
{
    std::size_t now = paging_holds_text() ? 0 : part_length(text.data(), text.size());
    hand_over(win, text.data(), now);
    hold(text.data() + now, text.size() - now);
}

bool paging_holds_text()
{
    return held_start < held.size();
}

bool paging_release(winid_t win)
{
    if (!paging_holds_text())
        return false;
    unseen = 0;
    std::size_t n = part_length(held.data() + held_start, held.size() - held_start);
    hand_over(win, held.data() + held_start, n);
    held_start += n;
    if (!paging_holds_text()) {
        held.clear();
        held_start = 0;
        if (left_out > 0) {
            std::string note = "[" + std::to_string(left_out) + " more characters left out]\n";
            std::vector<glui32> text(note.begin(), note.end());
            left_out = 0;
            hand_over(win, text.data(), text.size());
        }
    } else if (held_start > held.size() / 2) {
        held.erase(held.begin(), held.begin() + static_cast<std::ptrdiff_t>(held_start));
        held_start = 0;
    }
    return true;
}

void paging_seen()
{
    if (!paging_holds_text())
        unseen = 0;
}
