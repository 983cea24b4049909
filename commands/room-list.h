// room-list.h: the room's object lists as last worked out, and the tally behind them while a
// loop over objects moves them out.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

// The objects of the room that are listed, in record order: record names and the two forms of
// each entry.
struct RoomObjects {
    std::vector<std::string> names;
    std::vector<std::string> plain;
    std::vector<std::string> formatted;
};

// The room's objects as last worked out, with what they were worked out from: every move
// tells the lists again, and asking each object of the room for five properties each time
// cost most of a turn. They still hold while the object and property records are as they
// were, or changed only where the lists do not look (see keth_implementation::keep_room_listing).
struct RoomListing {
    std::shared_ptr<const RoomObjects> listed;  // null when there is none to keep
    std::string location;
    bool any_case = false;
    std::uint64_t objs_changes = 0;
    std::uint64_t props_changes = 0;
    // The name keys of every object in the room, listed or not, sorted: the properties read
    // are theirs.
    std::vector<std::string> keys;

    bool names_key(const std::string& key) const
    {
        return std::binary_search(keys.begin(), keys.end(), key);
    }
};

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
