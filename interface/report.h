// report.h: diagnostics about the game, for its author, sent to the front end's debug_print.
// Use: report(gi, "No timer ", name, " found"); pieces are strings, views or numbers, joined
// as they stand. Never print diagnostics with gi->print: the player's screen is not for them.
#pragma once

#include "interface/keth-interface.h"
#include "util/trace.h"

// Sent out of line, like a trace (see line_piece): the message is built in this frame, never
// in the frames of the statements and calls that a recursing game stacks hundreds deep
// (inlined: up to 64 bytes more a level, up to 336 under ASan; the stack test).
template <class... Pieces>
[[gnu::noinline, gnu::cold]] void report_line(KethInterface* gi, line_piece<Pieces>... pieces)
{
    gi->diagnose(join_line<Pieces...>(pieces...));
}

template <class... Pieces>
inline void report(KethInterface* gi, const Pieces&... pieces)
{
    report_line<Pieces...>(gi, pieces...);
}
