// exit-objects.cpp: Quest 4's exits seen as objects, "room.direction" with a "to" property.
#include <string>
#include <vector>

#include "runner/keth-impl.h"

#include "commands/directions.h"
#include "commands/places.h"
#include "util/keth-util.h"

// Directions first, in their usual order, then the places; exits that only run a script
// lead nowhere of their own and are left out.
std::vector<std::string> keth_implementation::exit_objects(const std::string& room)
{
    std::vector<std::string> names;
    for (std::string_view direction : direction_names) {
        const ExitFound exit = find_exit(room, std::string(direction));
        if (!exit.destination.empty() && !exit.is_script)
            names.push_back(room + "." + std::string(direction));
    }
    for (const PlaceExit& place : place_exits(room))
        names.push_back(room + "." + place.room);
    return names;
}

bool keth_implementation::exit_object_destination(const std::string& name, std::string& to)
{
    const std::size_t dot = name.rfind('.');
    if (dot == std::string::npos)
        return false;
    const std::string room = name.substr(0, dot);
    const std::string way = name.substr(dot + 1);
    if (is_direction(way)) {
        const ExitFound exit = find_exit(room, way);
        if (exit.destination.empty() || exit.is_script)
            return false;
        to = exit.destination;
        return true;
    }
    for (const PlaceExit& place : place_exits(room)) {
        if (iequals(place.room, way)) {
            to = place.room;
            return true;
        }
    }
    return false;
}

// $findexit(from; to)$: a direction for a directional exit, a room's name for a place.
std::string keth_implementation::find_exit_object(const std::string& from, const std::string& to)
{
    const std::string name = from + "." + to;
    std::string ignored;
    return exit_object_destination(name, ignored) ? name : std::string();
}
