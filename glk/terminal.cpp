// terminal.cpp: giving the terminal back in a usable state however the program ends.
#include <csignal>
#include <cstdlib>

#include <curses.h>
#include <unistd.h>

#include "glk/terminal.h"

namespace {

void restore_at_exit()
{
    terminal_restore();
}

// Ctrl-C during a long computation would otherwise wait for GlkTerm's next event check.
// endwin is not async-signal-safe, but the process ends right after it, and a terminal
// left raw is the worse outcome.
void on_interrupt(int sig)
{
    terminal_restore();
    _exit(128 + sig);
}

void on_abort(int sig)
{
    terminal_restore();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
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
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    std::signal(SIGABRT, on_abort);
}
