// panes.cpp: what side panes show: the inventory, the room's contents, status lines, a compass.

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/call-bound.h"
#include "util/keth-util.h"

namespace {

// A compass read row by row, with "out" in the middle and the vertical pair last.
constexpr std::array<std::string_view, 11> compass_order = {
    "northwest", "north", "northeast", "west", "out", "east",
    "southwest", "south", "southeast", "up",   "down",
};

// What a variable block says about its status line.
struct StatusDisplay {
    std::string pattern;  // the template's contents; empty when the block shows nothing
    bool nozero = false;
    bool is_string = false;
};

// Fills the template: "!" is the value, and a *starred* section is left out when a numeric
// value is exactly 1, which is how templates write plural endings.
std::string fill_status_template(const StatusDisplay& display, const std::string& value,
                                 int number)
{
    const std::string& pattern = display.pattern;
    const bool singular = !display.is_string && number == 1;
    std::string out;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        if (pattern[i] == '!') {
            out += value;
        } else if (pattern[i] == '*') {
            std::size_t close = pattern.find('*', i + 1);
            if (close == std::string::npos)
                close = pattern.size();
            if (!singular)
                out += pattern.substr(i + 1, close - i - 1);
            i = close;
        } else {
            out += pattern[i];
        }
    }
    return out;
}

} // namespace

std::vector<std::vector<std::string>> keth_implementation::get_inventory()
{
    front_end_call call(*this, "pane query");
    return list_contents("inventory");
}

std::vector<std::vector<std::string>> keth_implementation::get_room_contents()
{
    front_end_call call(*this, "pane query");
    return list_contents(state.location);
}

std::vector<std::string> keth_implementation::get_status_vars()
{
    front_end_call call(*this, "pane query");
    std::vector<std::string> lines;
    const unsigned count = gf.block_count("variable");
    for (unsigned i = 0; i < count; ++i) {
        const KethBlock& block = gf.block("variable", i);
        StatusDisplay display;
        for (const std::string& line : block.lines) {
            unsigned tok_start = 0;
            unsigned tok_end = 0;
            const std::string keyword = first_token(line, tok_start, tok_end);
            if (keyword == "display") {
                std::string tok = next_token(line, tok_start, tok_end);
                if (tok == "nozero") {
                    display.nozero = true;
                    tok = next_token(line, tok_start, tok_end);
                }
                if (is_param(tok))
                    display.pattern = param_contents(tok);
                else
                    report(gi, "Expected param after display: ", line);
            } else if (keyword == "type") {
                if (next_token(line, tok_start, tok_end) == "string")
                    display.is_string = true;
            }
        }

        // An empty template ("display <>") shows nothing, like no template at all.
        if (display.pattern.empty())
            continue;
        int number = 0;
        std::string value;
        if (display.is_string) {
            value = get_svar(block.name);
        } else {
            number = get_ivar(block.name);
            if (display.nozero && number == 0)
                continue;
            value = string_int(number);
        }
        lines.push_back(eval_string(fill_status_template(display, value, number)));
    }
    return lines;
}

std::vector<bool> keth_implementation::get_valid_exits()
{
    front_end_call call(*this, "pane query");
    std::vector<bool> open;
    open.reserve(compass_order.size());
    for (std::string_view direction : compass_order)
        open.push_back(!exit_destination(state.location, std::string(direction)).empty());
    return open;
}

std::string keth_implementation::room_name()
{
    return displayed_name(state.location);
}

std::string short_exit_names(const std::vector<bool>& valid_exits)
{
    // Indexes into the compass order, read clockwise from north, then the ways up, down, out.
    constexpr std::array<std::pair<std::size_t, std::string_view>, 11> shown = {{
        {1, "n"}, {2, "ne"}, {5, "e"}, {8, "se"}, {7, "s"}, {6, "sw"},
        {3, "w"}, {0, "nw"}, {9, "up"}, {10, "down"}, {4, "out"},
    }};
    std::string names;
    for (const auto& [index, name] : shown) {
        if (index < valid_exits.size() && valid_exits[index])
            names += (names.empty() ? "" : ", ") + std::string(name);
    }
    return names;
}
