// command-helpers.h: running one command through an engine test fixture and moving things.
#pragma once

#include <string>

#include "state/record-lookup.h"
#include "support/engine-fixture.h"

// Loads the game without starting it and puts the player in the room "room", so that
// commands can be tried without the start script or a room description.
inline void load_in_room(EngineFixture& f, const std::string& source)
{
    f.load_game(source);
    f.engine->state.location = "room";
}

// Interprets one command as a turn would (or as exec does) and returns what was printed.
inline std::string interpret(EngineFixture& f, const std::string& command, bool from_exec = false,
                             bool normal = false, bool* handled = nullptr)
{
    f.gi.clear();
    bool result = f.engine->interpret_command(command, from_exec, normal);
    if (handled)
        *handled = result;
    return f.gi.printed();
}

inline ObjectRecord* object_record(EngineFixture& f, const std::string& obj)
{
    return find_record(f.engine->state.objs, obj, false);
}

// "?" when there is no such object, so that a test failure says so.
inline std::string parent_of(EngineFixture& f, const std::string& obj)
{
    ObjectRecord* record = object_record(f, obj);
    return record ? record->parent : "?";
}

inline void carry(EngineFixture& f, const std::string& obj)
{
    if (ObjectRecord* record = object_record(f, obj))
        record->parent = "inventory";
}

// One whole turn, as the player types it; what it printed after the echo of the line.
inline std::string play_turn(EngineFixture& f, const std::string& line)
{
    f.gi.clear();
    f.engine->run_command(line);
    const std::string out = f.gi.printed();
    const std::string echo = "\n> " + line + "\n";
    return out.compare(0, echo.size(), echo) == 0 ? out.substr(echo.size()) : out;
}
