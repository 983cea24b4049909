// trace-capture.h: collecting what the engine writes to the trace channel during a test.
#pragma once

#include <cstdio>
#include <string>

#include "util/trace.h"

// Opens the trace channel on a temporary file for its lifetime; text() reads it back.
class TraceCapture {
public:
    TraceCapture() : sink_(std::tmpfile()) { set_trace_stream(sink_); }
    ~TraceCapture()
    {
        set_trace_stream(nullptr);
        if (sink_)
            std::fclose(sink_);
    }
    TraceCapture(const TraceCapture&) = delete;
    TraceCapture& operator=(const TraceCapture&) = delete;

    std::string text() const
    {
        std::string out;
        if (!sink_)
            return out;
        std::fflush(sink_);
        std::rewind(sink_);
        for (int c; (c = std::fgetc(sink_)) != EOF;)
            out += static_cast<char>(c);
        std::fseek(sink_, 0, SEEK_END);
        return out;
    }

private:
    std::FILE* sink_;
};
