// signals.h: keth and its terminal session: no start without a terminal, and the signals.
#pragma once

class KethRunner;

// Ctrl-C interrupts the engine's running call, or ends the program while keth waits for the
// player; every signal that ends the program gives the terminal back first, and the fatal
// ones are raised again so that a core dump still happens where it should.
void signals_install();
// The engine whose calls Ctrl-C interrupts; none until it is set.
void signals_watch(KethRunner* runner);

// Held while keth waits for the player (a prompt, a menu, "[More]"), and inside that while
// the engine runs again (a timer's tick at the prompt).
class waiting_for_player {
public:
    explicit waiting_for_player(bool waiting = true);
    ~waiting_for_player();
    waiting_for_player(const waiting_for_player&) = delete;
    waiting_for_player& operator=(const waiting_for_player&) = delete;

private:
    bool was_waiting_;
};
