// places.h: reading a room's "place" lines, the exits that "go to" follows.
#pragma once

#include <optional>
#include <string>

struct PlaceExit {
    std::string prefix;  // from "place <prefix; room>"; "" when the line gives none
    std::string room;
    std::string script;  // runs instead of the move when the line has one
    bool locked = false;  // Quest 4's "place locked <room[; message]>", or locked at run time
    std::string message;  // what a locked place says when it is tried
};

// The exit a "place <room>" or "place <prefix; room> [script]" line describes; nothing for
// any other line. "place locked <room[; message]>" is read only when locks is set (Quest 4).
std::optional<PlaceExit> read_place_line(const std::string& line, bool locks = false);

// The run-time properties of a room that lock and unlock its place exit to a room: they
// stand beside the file's own "locked", so undo and saved games keep them.
std::string place_lock_key(const std::string& room, bool locked);
