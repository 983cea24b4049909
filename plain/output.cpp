// output.cpp: standard output that fails is reported, and ends keth-plain with status 1.
#include "plain/output.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <unistd.h>

namespace {

// The reason of the first failure; a later flush may report a different one or none.
int write_errno = 0;

bool output_failed()
{
    if (write_errno == 0) {
        errno = 0;
        if (std::fflush(stdout) != 0 || std::ferror(stdout))
            write_errno = errno != 0 ? errno : EIO;
    }
    return write_errno != 0;
}

[[noreturn]] void report_failure()
{
    std::fprintf(stderr, "keth-plain: write error: %s\n", std::strerror(write_errno));
    std::fflush(stderr);
    _exit(1);
}

void check_at_exit()
{
    if (output_failed())
        report_failure();
}

}  // namespace

void guard_output_at_exit()
{
    std::atexit(check_at_exit);
}

void flush_output()
{
    if (output_failed())
        std::exit(1);
}
