// keth-assert.cpp: the report of a broken internal invariant.
#include "util/keth-assert.h"

#include <cstdio>
#include <cstdlib>

void keth_assert_fail(const char* condition, const char* file, unsigned line)
{
    std::fprintf(stderr, "%s:%u: failed assertion `%s'\n", file, line, condition);
    std::fflush(stderr);
    // Front ends restore the terminal from their SIGABRT handler.
    std::abort();
}
