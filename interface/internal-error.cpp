// internal-error.cpp: how a front end ends on a fault of the interpreter itself.
#include "interface/internal-error.h"

#include <cstdlib>
#include <string>

#include <unistd.h>

void internal_error(int fd, const char* program, const char* what)
{
    const std::string line = std::string(program) + ": internal error: " + what + "\n";
    std::size_t done = 0;
    while (done < line.size()) {
        const ssize_t wrote = write(fd, line.data() + done, line.size() - done);
        if (wrote <= 0)
            break;
        done += static_cast<std::size_t>(wrote);
    }
#ifdef KETH_ABORT_ON_INTERNAL_ERROR
    std::abort();
#else
    std::exit(internal_error_status);
#endif
}
