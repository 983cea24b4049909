// exits.cpp: a room's exits and places, and moving the player through them.
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "runner/keth-impl.h"

#include "commands/directions.h"
#include "commands/places.h"
#include "interface/keth-interface.h"
#include "interface/report.h"
#include "state/record-lookup.h"
#include "util/keth-assert.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// The pieces after the destination: a locked exit's message, which may hold ";" itself.
std::string join_from(const std::vector<std::string>& pieces, std::size_t first)
{
    // Pieces "hall", "Shut" and "Try later" joined from index 1 give "Shut; Try later". When first
    // is past the last piece the result is empty, which the callers take to mean that there is no
    // message.
    std::string text;
    for (std::size_t ix = first; ix < pieces.size(); ++ix) {
        if (ix > first)
            text += "; ";
        text += pieces[ix];
    }
    return text;
}

// "go to" takes the place by its room's name or displayed name, with or without its prefix.
// True whenever the command has the form "go to <place>".
bool try_place(keth_implementation& engine, const std::string& command)
{
    constexpr std::string_view lead = "go to ";
    // At least one character must follow the lead. A command of just "go to " is refused here and
    // goes on to the directions, while "go to north" is claimed here and looked up as a place.
    if (command.size() <= lead.size() || command.compare(0, lead.size(), lead) != 0)
        return false;
    const std::string wanted = trim(command.substr(lead.size()));
    for (const PlaceExit& place : engine.place_exits(engine.state.location)) {
        const std::string shown = engine.displayed_name(place.room);
        const std::string& prefix = place.prefix;
        // With room "hall", displayed name "Great Hall" and prefix "the", the player may type
        // "hall", "great hall", "the hall" or "the great hall".
        bool named = iequals(wanted, place.room) || iequals(wanted, shown) ||
                     (!prefix.empty() && (iequals(wanted, prefix + " " + place.room) ||
                                          iequals(wanted, prefix + " " + shown)));
        if (!named)
            continue;
        // The lock is tested before the script, so a locked place neither runs its script nor
        // moves the player.
        if (place.locked && place.message.empty())
            engine.display_error("locked", "");
        else if (place.locked)
            engine.print_eval(place.message);
        else if (place.script.empty())
            engine.goto_room(place.room);
        else
            engine.run_obj_action(engine.state.location, place.script);
        return true;
    }
    // Still true: the command had the form of a place, so try_movement must not go on to the
    // directions after the error is shown.
    engine.display_error("badplace", "");
    return true;
}

}  // namespace

// The name of the room property that records a change to a place's lock: "Hall" gives "place
// locked:hall" or "place unlocked:hall". Folding the case lets every spelling of the room's name
// reach the same property.
std::string place_lock_key(const std::string& room, bool locked)
{
    return (locked ? "place locked:" : "place unlocked:") + lcase(room);
}

// Reads one line of a room's block, giving nothing for other kinds of line and for malformed
// places, so place_exits can pass it the whole block. With locks false the word "locked" is no
// parameter and the line is dropped.
std::optional<PlaceExit> read_place_line(const std::string& line, bool locks)
{
    unsigned ts = 0;
    unsigned te = 0;
    if (first_token(line, ts, te) != "place")
        return std::nullopt;
    std::string tok = next_token(line, ts, te);
    PlaceExit place;
    if (tok == "locked" && locks) {
        tok = next_token(line, ts, te);
        if (!is_param(tok))
            return std::nullopt;
        // A locked place has no prefix: "place locked <hall; The door is shut.>" gives room "hall"
        // and the message. Any text after the parameter is ignored.
        const std::vector<std::string> pieces = split_param(param_contents(tok));
        place.room = pieces.empty() ? std::string() : pieces[0];
        place.message = join_from(pieces, 1);
        place.locked = true;
        if (place.room.empty())
            return std::nullopt;
        return place;
    }
    if (!is_param(tok))
        return std::nullopt;
    std::vector<std::string> pieces = split_param(param_contents(tok));
    // "place <the; hall>" gives prefix "the" and room "hall"; "place <hall>" gives the room alone.
    // Three or more pieces reject the line.
    if (pieces.size() == 2) {
        place.prefix = pieces[0];
        place.room = pieces[1];
    } else if (pieces.size() == 1) {
        place.room = pieces[0];
    } else {
        return std::nullopt;
    }
    if (place.room.empty())
        return std::nullopt;
    // What follows the parameter is the script to run instead of the move; empty means a plain
    // move.
    place.script = trim(line.substr(te));
    return place;
}

// A line without a prefix takes the room's own, as the room's name is shown everywhere else.
std::vector<PlaceExit> keth_implementation::place_exits(const std::string& room)
{
    std::vector<PlaceExit> places;
    const KethBlock* block = gf.find_by_name("room", room);
    if (!block)
        return places;
    // The lines are read afresh on each call and the lock properties laid over them, so a lock
    // changed during play shows at the next call.
    for (const std::string& line : block->lines) {
        std::optional<PlaceExit> place = read_place_line(line, gf.quest4());
        if (!place)
            continue;
        if (place->prefix.empty() && !get_obj_property(place->room, "prefix", place->prefix))
            place->prefix.clear();
        if (gf.quest4()) {
            // The "locked" property wins over everything; otherwise the line's own "locked" holds
            // unless the "unlocked" property lifts it. A line that says locked, with only "place
            // unlocked:hall" set, is open.
            place->locked = has_obj_property(room, place_lock_key(place->room, true)) ||
                            (place->locked &&
                             !has_obj_property(room, place_lock_key(place->room, false)));
        }
        places.push_back(std::move(*place));
    }
    return places;
}

std::string keth_implementation::place_display(const PlaceExit& place)
{
    std::string name = "|b" + displayed_name(place.room) + "|xb";
    return place.prefix.empty() ? name : place.prefix + " " + name;
}

std::string keth_implementation::exit_destination(const std::string& room,
                                                  const std::string& direction, bool* is_script)
{
    // The lock is not passed on, so a locked exit still gives its destination. For a scripted exit
    // the string is the script itself, which a caller can tell only through is_script.
    const ExitFound exit = find_exit(room, direction);
    if (is_script)
        *is_script = exit.is_script;
    return exit.destination;
}

// Exit records in the state come first, then the game file's action for the direction, then its
// property. An empty destination in the result means there is no such exit.
ExitFound keth_implementation::find_exit(const std::string& room, const std::string& direction)
{
    ExitFound found;
    // Runs from the last record to the first, so the latest matching one decides. Testing before
    // the decrement keeps the unsigned index from wrapping when there are no records.
    for (std::size_t ix = state.exits.size(); ix-- > 0;) {
        const ExitRecord& exit = std::as_const(state.exits)[ix];
        if (!is_named(exit.src, room, settings.quest_rules))
            continue;
        const std::string& line = exit.dest;
        trace("Processing exit line '", line, "'\n");
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "exit")
            continue;
        if (next_token(line, tok_start, tok_end) != direction)
            continue;
        // Only Quest 4's lock statements write "exit <direction> locked <...>".
        found.locked = next_token(line, tok_start, tok_end) == "locked";
        // Steps from "locked" to the parameter, so that tok_start marks the text taken below.
        // Without this step the text would begin with "locked" and fail the assertion.
        if (found.locked)
            next_token(line, tok_start, tok_end);
        // The parameter runs to the end of the record: a destination built from typed
        // text may hold a '>' of its own, which would cut a scanned token short.
        std::string tok = trim(line.substr(tok_start));
        KETH_ASSERT(is_param (tok));
        // A record names its source room first: "exit north locked <hall; garden; Shut.>" in room
        // "hall" leads to "garden" with the message "Shut.".
        std::vector<std::string> p = split_param(param_contents(tok));
        KETH_ASSERT(p.size() >= 2);
        KETH_ASSERT(p[0] == room);
        found.destination = p[1];
        found.message = join_from(p, 2);
        return found;
    }
    std::string text;
    if (gf.get_obj_action(room, direction, text)) {
        // A Quest 4 "north locked <hall; The door is shut.>" reads as an action.
        unsigned ts = 0;
        unsigned te = 0;
        if (gf.quest4() && first_token(text, ts, te) == "locked") {
            const std::string tok = next_token(text, ts, te);
            if (is_param(tok)) {
                // Unlike a record, the game file's line does not repeat the source room, so the
                // destination is piece 0 and the message starts at piece 1.
                const std::vector<std::string> p = split_param(param_contents(tok));
                found.locked = true;
                found.destination = p[0];
                found.message = join_from(p, 1);
                return found;
            }
        }
        // The destination field now carries script text, not a room; callers must test is_script
        // before they use it as a room's name.
        found.is_script = true;
        found.destination = text;
        return found;
    }
    if (gf.get_obj_property(room, direction, text))
        found.destination = text;
    return found;
}

void keth_implementation::set_exit_record(const std::string& room, const std::string& direction,
                                          const std::string& line)
{
    // The same backward walk and the same tests as in find_exit, so the line replaced is the one
    // find_exit would answer from.
    for (std::size_t ix = state.exits.size(); ix-- > 0;) {
        const ExitRecord& exit = std::as_const(state.exits)[ix];
        unsigned ts = 0;
        unsigned te = 0;
        if (!is_named(exit.src, room, settings.quest_rules) ||
            first_token(exit.dest, ts, te) != "exit" || next_token(exit.dest, ts, te) != direction)
            continue;
        // The new size is reserved against the old one before the line is written; a refusal
        // leaves the exit as it was.
        if (!state.reserve_bytes(line.size(), exit.dest.size()))
            return report(gi, "No room left for game data, not changing the exit ", direction,
                          " of ", room);
        state.exits[ix].dest = line;
        return;
    }
    // Built before the reservation so that its own strings can be measured, and moved into the
    // list only once the bytes are granted.
    ExitRecord exit(room, line);
    if (!state.reserve_bytes(sizeof(ExitRecord) + exit.src.size() + exit.dest.size()))
        return report(gi, "No room left for game data, not changing the exit ", direction,
                      " of ", room);
    state.exits.push_back(std::move(exit));
}

// True means the command was a movement, even if the way was shut or missing; false leaves it for
// the caller to try otherwise.
bool keth_implementation::try_movement(const std::string& command)
{
    if (try_place(*this, command))
        return true;
    for (std::size_t ix = 0; ix < direction_names.size(); ++ix) {
        const std::string name(direction_names[ix]);
        const std::string abbreviation(direction_abbreviations[ix]);
        // Four exact forms for each direction: index 4 takes "northeast", "go northeast", "ne" and
        // "go ne".
        if (command != name && command != "go " + name && command != abbreviation
            && command != "go " + abbreviation)
            continue;
        // The whole result is needed here, for the lock and its message. The tests run from no
        // exit through locked to scripted, so goto_room is reached only with an open exit and a
        // room's name.
        const ExitFound exit = find_exit(state.location, name);
        if (exit.destination.empty())
            gi->print_formatted("You can't go that way.", true);
        else if (exit.locked && exit.message.empty())
            display_error("locked", "");
        else if (exit.locked)
            print_eval(exit.message);
        else if (exit.is_script)
            run_obj_action(state.location, exit.destination);
        else
            goto_room(exit.destination);
        return true;
    }
    return false;
}
