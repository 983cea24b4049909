// status.h: the status window above the story: the room, the status variables, the exits.
#pragma once

class KethRunner;

// Opens the window (a text grid of one or two lines) above the story window; with wanted
// false there is none, and the other calls do nothing.
void status_open(bool wanted);
// The engine whose room and status variables the window shows.
void status_attach(KethRunner* runner);
// Draws the window anew: after a turn, a timer tick and a change of the terminal's size.
void status_redraw();
