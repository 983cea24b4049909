// directions.h: the eleven directions and their abbreviations, parallel by index.
#pragma once

#include <array>
#include <string_view>

inline constexpr std::array<std::string_view, 11> direction_names = {
    "north", "south", "east", "west", "northeast", "northwest",
    "southeast", "southwest", "up", "down", "out",
};

// "out" is its own abbreviation.
inline constexpr std::array<std::string_view, 11> direction_abbreviations = {
    "n", "s", "e", "w", "ne", "nw", "se", "sw", "u", "d", "out",
};

// Whether word is one of the eleven direction names, spelt out.
constexpr bool is_direction(std::string_view word)
{
    for (std::string_view name : direction_names) {
        if (word == name)
            return true;
    }
    return false;
}
