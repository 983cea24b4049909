// plain-input.cpp: reading standard input one line at a time, with timer ticks while idle.
#include <cerrno>
#include <cstdio>

#include <poll.h>
#include <termios.h>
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

void PlainInput::discard_typed_ahead()
{
    if (!terminal_)
        return;
    tcflush(fd_, TCIFLUSH);
    // A terminal in canonical mode hands over whole lines, so this is at most the start of
    // a line ended with Ctrl-D.
    buffer_.clear();
    start_ = scanned_ = 0;
}

bool PlainInput::skip_discarded()
{
    std::size_t end = buffer_.find_first_of("\r\n", start_);
    if (end == std::string::npos) {
        discarded_ += buffer_.size() - start_;
        buffer_.clear();
        start_ = scanned_ = 0;
        if (discarded_ > discard_max) {
            gave_up_endless_ = true;
            at_end_ = true;
        }
        return false;
    }
    start_ = scanned_ = end + line_end_size(end);
    discarding_ = false;
    discarded_ = 0;
    return true;
}

std::size_t PlainInput::line_end_size(std::size_t end)
{
    if (buffer_[end] != '\r')
        return 1;
    if (end + 1 < buffer_.size())
        return buffer_[end + 1] == '\n' ? 2 : 1;
    skip_lf_ = true;
    return 1;
}

void PlainInput::give_line(std::string& line, std::size_t n, std::size_t skip)
{
    if (n > line_max) {
        n = line_max;
        ++lines_cut_;
    }
    line.assign(buffer_, start_, n);
    start_ += n + skip;
    if (start_ >= buffer_.size()) {
        buffer_.clear();
        start_ = 0;
    }
    scanned_ = start_;
}

bool PlainInput::take_line(std::string& line)
{
    if (discarding_ && !skip_discarded())
        return false;
    if (skip_lf_ && start_ < buffer_.size()) {
        if (buffer_[start_] == '\n')
            scanned_ = ++start_;
        skip_lf_ = false;
    }
    std::size_t end = buffer_.find_first_of("\r\n", scanned_);
    if (end == std::string::npos) {
        scanned_ = buffer_.size();
        std::size_t pending = buffer_.size() - start_;
        if (pending > line_max) {
            give_line(line, pending, 0);
            discarding_ = true;
            skip_discarded();
            return true;
        }
        if (!at_end_ || pending == 0)
            return false;
        give_line(line, pending, 0);  // a last line without a line end
        return true;
    }
    std::size_t skip = line_end_size(end);
    std::size_t n = end - start_;
    // The line is consumed in full; only what is handed over is cut.
    if (n > line_max) {
        give_line(line, n, 0);
        start_ = scanned_ = end + skip;
    } else {
        give_line(line, n, skip);
    }
    return true;
}

void PlainInput::append(const char* bytes, std::size_t n)
{
    // What is left before a read is at most the start of one line.
    buffer_.erase(0, start_);
    scanned_ -= start_;
    start_ = 0;
    buffer_.append(bytes, n);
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
    char chunk[65536];
    ssize_t got;
    do {
        got = read(fd_, chunk, sizeof chunk);
    } while (got < 0 && errno == EINTR);
    if (got < 0)
        read_error_ = errno;
    if (got <= 0)
        at_end_ = true;
    else
        append(chunk, static_cast<std::size_t>(got));
    return true;
}
