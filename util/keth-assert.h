// keth-assert.h: assertions for Keth's own invariants (never for anything a game can do).
#pragma once

[[noreturn]] void keth_assert_fail(const char* condition, const char* file, unsigned line);

#define KETH_ASSERT(cond) \
    ((cond) ? static_cast<void>(0) : keth_assert_fail(#cond, __FILE__, __LINE__))
