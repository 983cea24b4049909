// places.h: reading a room's "place" lines, the exits that "go to" follows.
#pragma once

#include <optional>
#include <string>

struct PlaceExit {
    std::string prefix;  // from "place <prefix; room>"; "" when the line gives none
    std::string room;
    std::string script;  // runs instead of the move when the line has one
};

// The exit a "place <room>" or "place <prefix; room> [script]" line describes; nothing for
// any other line, "place locked <room>" included.
std::optional<PlaceExit> read_place_line(const std::string& line);
