// exits.cpp: a room's exits and moving the player through them.
#include <cstddef>
#include <string>
#include <vector>

#include "runner/keth-impl.h"

#include "commands/directions.h"
#include "interface/keth-interface.h"
#include "state/record-lookup.h"
#include "util/keth-assert.h"
#include "util/keth-util.h"
#include "util/trace.h"

std::string keth_implementation::exit_destination(const std::string& room,
                                                  const std::string& direction, bool* is_script)
{
    if (is_script)
        *is_script = false;
    for (std::size_t ix = state.exits.size(); ix-- > 0;) {
        const ExitRecord& exit = state.exits[ix];
        if (!is_named(exit.src, room))
            continue;
        const std::string& line = exit.dest;
        trace("Processing exit line '", line, "'\n");
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "exit")
            continue;
        if (next_token(line, tok_start, tok_end) != direction)
            continue;
        next_token(line, tok_start, tok_end);
        // The parameter runs to the end of the record: a destination built from typed
        // text may hold a '>' of its own, which would cut a scanned token short.
        std::string tok = trim(line.substr(tok_start));
        KETH_ASSERT(is_param (tok));
        std::vector<std::string> p = split_param(param_contents(tok));
        KETH_ASSERT(p.size() == 2);
        KETH_ASSERT(p[0] == room);
        return p[1];
    }
    std::string found;
    if (gf.get_obj_action(room, direction, found)) {
        if (is_script)
            *is_script = true;
        return found;
    }
    if (gf.get_obj_property(room, direction, found))
        return found;
    return "";
}

bool keth_implementation::try_movement(const std::string& command)
{
    for (std::size_t ix = 0; ix < direction_names.size(); ++ix) {
        const std::string name(direction_names[ix]);
        const std::string abbreviation(direction_abbreviations[ix]);
        if (command != name && command != "go " + name && command != abbreviation
            && command != "go " + abbreviation)
            continue;
        bool is_script = false;
        std::string destination = exit_destination(state.location, name, &is_script);
        if (destination.empty())
            gi->print_formatted("You can't go that way.", true);
        else if (is_script)
            run_script(destination);
        else
            goto_room(destination);
        return true;
    }
    return false;
}
