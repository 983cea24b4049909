// internal-error.h: how a front end ends on a fault of the interpreter itself.
#pragma once

// The exit status after an internal error in a build that does not abort.
inline constexpr int internal_error_status = 70;

// Writes "PROGRAM: internal error: WHAT" on descriptor fd (a front end restores the terminal
// first). Debug and sanitizer builds then abort, so that the fault keeps its stack and a
// test or fuzz run fails loudly; other builds end with internal_error_status.
[[noreturn]] void internal_error(int fd, const char* program, const char* what);
