// timers.cpp: counting the game's timers down, one tick at a time, and firing them.
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/call-bound.h"
#include "util/keth-error.h"
#include "util/keth-util.h"

namespace {

// Runs the first "action" line of the timer's block, if it has one.
void fire_timer(keth_implementation& engine, const std::string& name)
{
    const KethBlock* block = engine.gf.find_by_name("timer", name);
    if (!block)
        return;
    for (const std::string& line : block->lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) == "action")
            return engine.run_script(line.substr(tok_end));
    }
}

}  // namespace

void keth_implementation::tick_timers()
{
    front_end_call call(*this, "tick");
    // Tested once: a timer that ends the game does not stop the rest of this tick.
    if (!state.running)
        return;
    for (std::size_t ix = 0; ix < state.timers.size(); ++ix) {
        // Only a running timer's record is changed, so only its chunk stops being shared.
        if (!std::as_const(state.timers)[ix].is_running)
            continue;
        TimerRecord& timer = state.timers[ix];
        // Quest's interval is the number of ticks from one run to the next, and the timer
        // keeps running; Keth's own timer waits one tick more and runs once.
        if (timer.timeleft > (settings.quest_rules ? 1u : 0u)) {
            --timer.timeleft;
            continue;
        }
        timer.is_running = settings.quest_rules;
        timer.timeleft = timer.interval;
        // As in a turn, an action that stops at an error (a command with a malformed
        // pattern) leaves the state as it found it and drops the rest of the tick; its timer
        // stays stopped, or it would fail again on every tick and hold back those after it.
        const std::string name = timer.name;
        KethState before = state;
        const std::optional<std::string> error = game_error_of([&] { fire_timer(*this, name); });
        if (error) {
            state = std::move(before);
            state.timers[ix].is_running = false;
            report(gi, *error);
            return;
        }
    }
    gi->transcript.flush();
}
