// signals.cpp: keth and its terminal session: no start without a terminal, and the signals.
#include "glk/signals.h"

#include <csignal>
#include <cstring>

#include <unistd.h>

#include "glk/terminal.h"
#include "runner/keth-runner.h"

namespace {

KethRunner* watched = nullptr;
volatile std::sig_atomic_t waiting = 0;

// Curses on a pipe waits for keys that never come, at full speed, after writing its set-up
// to whatever standard output is; so keth refuses before curses starts.
[[gnu::constructor]] void require_terminal()
{
    if (isatty(STDIN_FILENO) == 1 && isatty(STDOUT_FILENO) == 1)
        return;
    constexpr const char message[] = "keth needs a terminal; for pipes and scripts use keth-plain\n";
    ssize_t ignored = write(STDERR_FILENO, message, sizeof message - 1);
    (void)ignored;
    _exit(1);
}

// endwin is not async-signal-safe, but the process ends right after it, and a terminal
// left raw is the worse outcome.
[[noreturn]] void end_now(int sig)
{
    terminal_restore();
    _exit(128 + sig);
}

// A second Ctrl-C before the engine has noticed the first ends the program: the call is
// not running statements, and the player wants out.
void on_interrupt(int sig)
{
    if (sig == SIGINT && !waiting && watched && !watched->interrupt_requested()) {
        watched->interrupt();
        return;
    }
    end_now(sig);
}

void on_fatal(int sig)
{
    terminal_restore();
    std::signal(sig, SIG_DFL);
    std::raise(sig);
}

}  // namespace

void signals_install()
{
    std::signal(SIGINT, on_interrupt);
    std::signal(SIGTERM, on_interrupt);
    for (int sig : {SIGABRT, SIGQUIT, SIGHUP, SIGSEGV, SIGBUS, SIGFPE})
        std::signal(sig, on_fatal);
}

void signals_watch(KethRunner* runner)
{
    watched = runner;
}

waiting_for_player::waiting_for_player(bool now_waiting) : was_waiting_(waiting != 0)
{
    waiting = now_waiting ? 1 : 0;
}

waiting_for_player::~waiting_for_player()
{
    waiting = was_waiting_ ? 1 : 0;
}
