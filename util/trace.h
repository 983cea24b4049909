// trace.h: the trace channel, lines for authors and developers; off unless a front end opens it.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>

// The one process-wide setting of the engine: where traces go, or null when they are off.
// It is configuration, not game state, so undo and saved states never see it.
extern std::FILE* keth_trace_stream;

inline bool tracing()
{
    return keth_trace_stream != nullptr;
}

void set_trace_stream(std::FILE* stream);
void trace_write(const std::string& text);

// Pass the pieces as separate arguments: nothing is built or copied while traces are off.
template <class... Pieces>
inline void trace(const Pieces&... pieces)
{
    if (!tracing())
        return;
    std::ostringstream out;
    (out << ... << pieces);
    trace_write(out.str());
}
