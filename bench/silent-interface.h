// silent-interface.h: the benchmarks' interface: one game served from memory, nothing shown.
#pragma once

#include <string>
#include <vector>

#include "interface/keth-interface.h"

// The benchmarks measure the interpreter, not a terminal: output is swallowed and the
// diagnostics only counted.
class SilentInterface : public KethInterface {
public:
    std::string game;
    long long diagnostics = 0;

    int print_normal(const std::string&) override { return 0; }
    int print_newline() override { return 0; }
    std::string get_file(const std::string&) override { return game; }
    void debug_print(const std::string&) override { ++diagnostics; }
    int set_foreground(const std::string&) override { return 0; }
    int set_background(const std::string&) override { return 0; }
    unsigned make_choice(const std::string&, const std::vector<std::string>&) override
    {
        return 0;
    }
};
