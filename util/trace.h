// trace.h: the trace channel, lines for authors and developers; off unless a front end opens it.
// Use: trace("get_svar: ", name, " [", index, "]\n"); the pieces go out as separate arguments,
// so nothing is built or copied while traces are off.
#pragma once

#include <cstdio>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

// The one process-wide setting of the engine: where traces go, or null when they are off.
// It is configuration, not game state, so undo and saved states never see it.
extern std::FILE* keth_trace_stream;

inline bool tracing()
{
    return keth_trace_stream != nullptr;
}

void set_trace_stream(std::FILE* stream);
void trace_write(const std::string& text);

// How one piece of a trace or report line reaches the function that joins them. Numbers and
// views go by value: a local passed by reference has its address taken, and GCC then gives up
// the caller's own tail call (set_ivar's call of the onchange script, for one), which costs a
// frame on every level of a recursing game.
template <class T>
using line_piece = std::conditional_t<std::is_scalar_v<T> || std::is_same_v<T, std::string_view>,
                                      T, const T&>;

// The string stream lives only in the frames of trace_line and report_line, which stay out
// of line.
template <class... Pieces>
[[gnu::cold]] std::string join_line(line_piece<Pieces>... pieces)
{
    std::ostringstream out;
    (out << ... << pieces);
    return out.str();
}

// Out of line: scripts nest hundreds deep, and a line built in each of their frames would
// take stack on every level even while nothing is written (inlined: 32 bytes more a level of
// a function called in a condition, 64 in a message, 128 under ASan; the stack test).
template <class... Pieces>
[[gnu::noinline, gnu::cold]] void trace_line(line_piece<Pieces>... pieces)
{
    trace_write(join_line<Pieces...>(pieces...));
}

template <class... Pieces>
inline void trace(const Pieces&... pieces)
{
    if (tracing())
        trace_line<Pieces...>(pieces...);
}
