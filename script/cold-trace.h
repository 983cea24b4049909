// cold-trace.h: traces kept out of line, for the functions that game recursion stacks up.
#pragma once

#include "util/trace.h"

// trace() builds its line in a string stream; inlined, that stream would take room in every
// frame of a recursing game function even while traces are off.
template <class... Pieces>
[[gnu::noinline, gnu::cold]] void cold_trace(const Pieces&... pieces)
{
    trace(pieces...);
}
