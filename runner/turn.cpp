// turn.cpp: one typed line, from its echo to the undo copy of the turn it made.
#include <string>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"

void keth_implementation::run_command(const std::string& line)
{
    gi->print_newline();
    gi->print_normal("> " + line);
    gi->print_newline();
}
