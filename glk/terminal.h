// terminal.h: giving the terminal back in a usable state however the program ends.
#pragma once

// Installs the handlers: at exit (the quit verb calls exit) and on the signals that end the
// program (glk/signals.h). GlkTerm must already have started curses.
void terminal_install_restore();
// Ends curses now; harmless when it has ended already.
void terminal_restore();
