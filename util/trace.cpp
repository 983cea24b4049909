// trace.cpp: the trace channel.
#include "util/trace.h"

// Writes each joined trace line to one shared stream, if set.
std::FILE* keth_trace_stream = nullptr;

void set_trace_stream(std::FILE* stream)
{
    keth_trace_stream = stream;
}

void trace_write(const std::string& text)
{
    if (!keth_trace_stream)
        return;
    std::fwrite(text.data(), 1, text.size(), keth_trace_stream);
    // Flushed per call, so earlier traces outlive a crash.
    std::fflush(keth_trace_stream);
}
