// plain-input.h: reading standard input one line at a time, with timer ticks while idle.
#pragma once

#include <functional>
#include <string>

class PlainInput {
public:
    explicit PlainInput(int fd);

    bool is_terminal() const { return terminal_; }
    // The next line without its line end (LF, CR LF or CR), as the bytes were read; false
    // at end of input. Standard output is flushed first. When on_idle is given it is called
    // about once a second while no whole line has arrived.
    bool read_line(std::string& line, const std::function<void()>& on_idle = {});

private:
    int fd_;
    bool terminal_;
    bool at_end_ = false;
    // A line ended in CR at the end of what had been read: an LF that follows belongs to it.
    bool skip_lf_ = false;
    std::string buffer_;

    bool take_line(std::string& line);
    // False when timeout_ms passed without anything to read.
    bool fill(int timeout_ms);
};
