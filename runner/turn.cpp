// turn.cpp: one typed line, from its echo to the undo copy of the turn it made.
#include <optional>
#include <string>
#include <utility>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/call-bound.h"
#include "state/state-io.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// Whatever way a turn ends, its text reaches the transcript file before the next.
struct TranscriptFlush {
    KethInterface* gi;
    ~TranscriptFlush() { gi->transcript.flush(); }
};

// Runs the block's lines led by keyword ("beforeturn", "afterturn"); true when one of
// them said "override".
bool run_turn_lines(keth_implementation& engine, const std::string& kind,
                    const std::string& name, const std::string& keyword)
{
    const KethBlock* block = engine.gf.find_by_name(kind, name);
    if (!block) {
        trace("Unable to find block ", name, ".\n");
        return false;
    }
    bool override_game = false;
    for (const std::string& line : block->lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != keyword)
            continue;
        unsigned script_start = tok_end;
        if (next_token(line, tok_start, tok_end) == "override") {
            override_game = true;
            script_start = tok_end;
        }
        engine.run_script(line.substr(script_start));
    }
    return override_game;
}

void run_turn_scripts(keth_implementation& engine, const std::string& keyword)
{
    // The room is looked up now: after a move, the after-turn lines are the new room's.
    if (!run_turn_lines(engine, "room", engine.state.location, keyword))
        run_turn_lines(engine, "game", "game", keyword);
}

}  // namespace

void keth_implementation::run_command(const std::string& line)
{
    front_end_call call(*this, "turn");
    TranscriptFlush flush_at_end{gi};
    gi->print_newline();
    gi->print_normal("> " + line);
    gi->print_newline();

    if (try_slash_command(line))
        return;
    if (line == "dump status") {
        trace(state, "\n");
        return;
    }
    if (line == "undo")
        return command_undo();
    if (!state.running)
        return;

    // A turn that stops at an error leaves nothing half done: the state goes back to how
    // the turn found it (what it printed stays on the screen).
    KethState before = state;
    const std::optional<std::string> error = game_error_of([&] {
        set_svar("quest.originalcommand", line);
        const std::string command = substitute_synonyms(lcase(line));
        set_svar("quest.command", command);
        dont_process = false;
        turn_replaced = false;
        run_turn_scripts(*this, "beforeturn");
        if (!dont_process && !interpret_command(command, false, false) &&
            !try_player_command(line))
            display_error("badcommand", "");
        if (turn_replaced)
            return;
        run_turn_scripts(*this, "afterturn");
    });
    if (error) {
        state = std::move(before);
        report(gi, *error);
        return;
    }
    // A restore or restart began the undo history afresh.
    if (state.running && !turn_replaced)
        undo_buffer.push(state);
}
