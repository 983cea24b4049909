// plain-input.h: reading standard input one line at a time, with timer ticks while idle.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

class PlainInput {
public:
    // No line is longer: the rest of a longer one, up to its line end, is discarded.
    static constexpr std::size_t line_max = 64 * 1024;
    // Input that goes on this long after a cut line without ending it is no command
    // stream (a device of zeros, a binary file): it is taken as the end of input. As large
    // as the largest game file, so a long line that does end is only cut.
    static constexpr std::size_t discard_max = 1024 * line_max;

    explicit PlainInput(int fd);

    bool is_terminal() const { return terminal_; }
    // The next line without its line end (LF, CR LF or CR), as the bytes were read; false
    // at end of input. Standard output is flushed first. When on_idle is given it is called
    // about once a second while no whole line has arrived.
    bool read_line(std::string& line, const std::function<void()>& on_idle = {});
    // Forgets what the player has typed and not yet sent: an answer to a question that
    // appeared meanwhile must not start with it. Only on a terminal.
    void discard_typed_ahead();

    // Set once by read_line: the number of lines cut at line_max so far, the number of
    // times input was given up as endless, and the reason reading failed (errno), 0 if not.
    unsigned lines_cut() const { return lines_cut_; }
    bool gave_up_endless() const { return gave_up_endless_; }
    int read_error() const { return read_error_; }

private:
    int fd_;
    bool terminal_;
    bool at_end_ = false;
    // A line ended in CR at the end of what had been read: an LF that follows belongs to it.
    bool skip_lf_ = false;
    // Bytes are being dropped up to the next line end, and how many so far.
    bool discarding_ = false;
    std::size_t discarded_ = 0;
    unsigned lines_cut_ = 0;
    bool gave_up_endless_ = false;
    int read_error_ = 0;
    // Unread input is buffer_ from start_ on; between start_ and scanned_ there is no line
    // end, so each byte is looked at once.
    std::string buffer_;
    std::size_t start_ = 0;
    std::size_t scanned_ = 0;

    bool take_line(std::string& line);
    // The bytes of the line end at buffer_[end]: LF, CR, or CR LF. A CR that ends what has
    // been read may be the first half of a CR LF still to come.
    std::size_t line_end_size(std::size_t end);
    // Hands over the line of the n bytes at start_ (at most line_max of them) and consumes
    // skip more bytes after it.
    void give_line(std::string& line, std::size_t n, std::size_t skip);
    // Drops bytes of a cut line up to its line end; false while its end has not arrived.
    bool skip_discarded();
    void append(const char* bytes, std::size_t n);
    // False when timeout_ms passed without anything to read.
    bool fill(int timeout_ms);
};
