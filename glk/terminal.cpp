// terminal.cpp: giving the terminal back in a usable state however the program ends.
#include <cstdlib>

#include <curses.h>
#include <unistd.h>

#include "glk/terminal.h"

#include "glk/signals.h"

namespace {

void restore_at_exit()
{
    terminal_restore();
}

}  // namespace

void terminal_restore()
{
    if (!isendwin())
        endwin();
}

void terminal_install_restore()
{
    std::atexit(restore_at_exit);
    signals_install();
}
