// story.h: the two Glk windows and what goes into them: decoded game text, paging, prompts.
#pragma once

#include <string>

extern "C" {
#include <glk.h>
}

class KethRunner;

// The windows of the front end; null until glk_main opens them.
extern winid_t main_window;
extern winid_t input_window;
extern strid_t input_stream;
// Set by glk_main from the library's gestalt, before timer events are requested.
extern bool timers_supported;

// Game text (Windows-1252 bytes) into the main window, tabs expanded, CR dropped.
void story_put(const std::string& bytes);
// Text of our own (plain ASCII) into the input window, replacing what it showed.
void input_show(const std::string& text);

// Asks for one line in the input window after prompt and returns it as Windows-1252
// bytes. Output the player has not seen yet is paged first. Timer events go to runner's
// tick_timers when runner is given and are dropped otherwise.
std::string story_read_line(const std::string& prompt, KethRunner* runner);
// Shows what the player has not seen yet, a page at a time; returns a printable key that
// ended the wait, to start the next line with, or 0.
glui32 story_page(KethRunner* runner);
// Empties the story window (and its scrollback).
void story_clear();
