// plain-input.cpp: reading standard input one line at a time, with timer ticks while idle.
#include <cerrno>
#include <cstdio>

#include <poll.h>
#include <unistd.h>

#include "plain/plain-input.h"

PlainInput::PlainInput(int fd) : fd_(fd), terminal_(isatty(fd) == 1)
{
}

bool PlainInput::read_line(std::string& line, const std::function<void()>& on_idle)
{
    std::fflush(stdout);
    while (!take_line(line)) {
        if (at_end_)
            return false;
        if (!fill(on_idle ? 1000 : -1)) {
            on_idle();
            std::fflush(stdout);
        }
    }
    return true;
}

bool PlainInput::take_line(std::string& line)
{
    if (skip_lf_ && !buffer_.empty()) {
        if (buffer_[0] == '\n')
            buffer_.erase(0, 1);
        skip_lf_ = false;
    }
    std::size_t end = buffer_.find_first_of("\r\n");
    if (end == std::string::npos) {
        if (!at_end_ || buffer_.empty())
            return false;
        line = buffer_;  // a last line without a line end
        buffer_.clear();
        return true;
    }
    line = buffer_.substr(0, end);
    std::size_t used = end + 1;
    if (buffer_[end] == '\r') {
        if (end + 1 < buffer_.size())
            used += buffer_[end + 1] == '\n' ? 1 : 0;
        else
            skip_lf_ = true;
    }
    buffer_.erase(0, used);
    return true;
}

bool PlainInput::fill(int timeout_ms)
{
    if (timeout_ms >= 0) {
        pollfd pfd{fd_, POLLIN, 0};
        int ready = poll(&pfd, 1, timeout_ms);
        if (ready == 0)
            return false;
        if (ready < 0) {
            if (errno != EINTR)
                at_end_ = true;
            return true;
        }
    }
    char chunk[4096];
    ssize_t got;
    do {
        got = read(fd_, chunk, sizeof chunk);
    } while (got < 0 && errno == EINTR);
    if (got <= 0)
        at_end_ = true;
    else
        buffer_.append(chunk, static_cast<std::size_t>(got));
    return true;
}
