// timers.cpp: counting the game's timers down, one tick at a time, and firing them.
#include <cstddef>
#include <string>

#include "runner/keth-impl.h"

#include "util/keth-util.h"

void keth_implementation::tick_timers()
{
    // Tested once: a timer that ends the game does not stop the rest of this tick.
    if (!state.running)
        return;
    // Nothing of a record is used once its action has run: the action may change any.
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
        const std::string name = timer.name;
        fire_timer(name);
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
