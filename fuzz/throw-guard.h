// throw-guard.h: a thrown logic error is a finding; calls timed and traces chosen on request.
#pragma once

#include <dlfcn.h>
#include <sanitizer/asan_interface.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <typeinfo>

// The engine catches std::exception around a turn so that a game cannot end the process;
// an out_of_range from a substr would vanish there, so the targets abort when one is thrown.
// The sanitizer's own hook is replaced, so its stack cleanup is done here.
extern "C" [[noreturn]] void __cxa_throw(void* object, std::type_info* type,
                                         void (*destroy)(void*))
{
    using throw_function = void (*)(void*, std::type_info*, void (*)(void*));
    static const throw_function real_throw =
        reinterpret_cast<throw_function>(dlsym(RTLD_NEXT, "__cxa_throw"));
    if (*type == typeid(std::out_of_range) || *type == typeid(std::length_error) ||
        *type == typeid(std::invalid_argument) || *type == typeid(std::logic_error) ||
        *type == typeid(std::domain_error) || *type == typeid(std::bad_array_new_length)) {
        std::fprintf(stderr, "==fuzz== logic error thrown: %s\n", type->name());
        std::abort();
    }
    __asan_handle_no_return();
    real_throw(object, type, destroy);
    __builtin_unreachable();
}

// With KETH_FUZZ_CALL_MS set, a front-end call slower than that many milliseconds aborts:
// used when replaying a corpus to look for slow turns, off while fuzzing.
class CallTimer {
public:
    explicit CallTimer(const char* what) : what_(what), start_(std::chrono::steady_clock::now())
    {
    }

    ~CallTimer()
    {
        static const long limit = read_limit();
        if (limit <= 0)
            return;
        const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(
            std::chrono::steady_clock::now() - start_);
        if (spent.count() > limit) {
            std::fprintf(stderr, "==fuzz== %s took %ld ms\n", what_,
                         static_cast<long>(spent.count()));
            std::abort();
        }
    }

    CallTimer(const CallTimer&) = delete;
    CallTimer& operator=(const CallTimer&) = delete;

private:
    static long read_limit()
    {
        const char* text = std::getenv("KETH_FUZZ_CALL_MS");
        return text ? std::atol(text) : 0;
    }

    const char* what_;
    std::chrono::steady_clock::time_point start_;
};

// Whether an input builds traces: the target's own choice, unless KETH_FUZZ_TRACES is set to
// 0 or 1 (a replay that times calls wants the engine's time, not the trace writer's).
inline bool traces_wanted(bool by_input)
{
    static const char* forced = std::getenv("KETH_FUZZ_TRACES");
    if (forced && (forced[0] == '0' || forced[0] == '1'))
        return forced[0] == '1';
    return by_input;
}
