// room-list.h: the tally behind a room's object list while a loop over objects moves them out.
#pragma once

#include <cstddef>
#include <string>
#include <unordered_map>

// "a", "a and b", "a, b and c": the length of the joined list of count items whose own
// lengths sum to items.
constexpr std::size_t joined_length(std::size_t count, std::size_t items)
{
    constexpr std::size_t comma = 2;  // ", "
    constexpr std::size_t last = 5;   // " and "
    return count < 2 ? items : items + (count - 2) * comma + last;
}

// What the room's two object lists hold, entry by entry, so that a move out of the room can
// count the bytes the new lists would take without telling them. Every entry depends only
// on the object's properties, which no move changes; a statement that might change them
// ends the tally (see keth_implementation::end_room_list_tally).
struct RoomListTally {
    struct Entry {
        std::size_t records = 0;  // records of that exact name in the room, all listed
        std::size_t plain = 0;
        std::size_t formatted = 0;
    };
    // True while the entries describe the lists the state holds, less the moves still due.
    bool valid = false;
    // True when the state's lists are behind: moves out of the room since they were told.
    bool due = false;
    std::unordered_map<std::string, Entry> entries;
    std::size_t count = 0;
    std::size_t plain_items = 0;
    std::size_t formatted_items = 0;
    // The lengths the lists would have now, as their bytes were counted.
    std::size_t plain_length = 0;
    std::size_t formatted_length = 0;

    void clear() { *this = RoomListTally(); }
    // Takes one record of that name out of the room's lists.
    void remove(const std::string& name)
    {
        auto it = entries.find(name);
        if (it == entries.end() || it->second.records == 0)
            return;
        --it->second.records;
        --count;
        plain_items -= it->second.plain;
        formatted_items -= it->second.formatted;
    }
};
