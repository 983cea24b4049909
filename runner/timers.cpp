// timers.cpp: counting the game's timers down, one tick at a time, and firing them.
#include <cstddef>
#include <exception>
#include <string>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "util/keth-util.h"

void keth_implementation::tick_timers()
{
    // Tested once: a timer that ends the game does not stop the rest of this tick.
    if (!state.running)
        return;
    try {
        for (std::size_t ix = 0; ix < state.timers.size(); ++ix) {
            TimerRecord& timer = state.timers[ix];
            if (!timer.is_running)
                continue;
            if (timer.timeleft > 0) {
                --timer.timeleft;
                continue;
            }
            timer.is_running = false;
            timer.timeleft = timer.interval;
            // Nothing of the record is used once its action has run: the action may
            // change any of them.
            fire_timer(timer.name);
        }
    } catch (const std::exception& e) {
        // An action that runs a command with a malformed pattern: as in a turn, the rest
        // of the tick is dropped and the game goes on.
        gi->debug_print(e.what());
    }
}

void keth_implementation::fire_timer(const std::string& name)
{
    const KethBlock* block = gf.find_by_name("timer", name);
    if (!block)
        return;
    for (const std::string& line : block->lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) == "action")
            return run_script(line.substr(tok_end));
    }
}
