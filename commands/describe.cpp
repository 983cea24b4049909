// describe.cpp: the room variables and the description of the current room.
#include <algorithm>
#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runner/keth-impl.h"

#include "commands/directions.h"
#include "commands/room-list.h"
#include "interface/keth-interface.h"
#include "state/record-lookup.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// "a", "a and b", "a, b and c": separator after all but the last two, last_join between them.
std::string join_list(const std::vector<std::string>& items, const std::string& last_join)
{
    std::string text;
    for (std::size_t ix = 0; ix < items.size(); ++ix) {
        if (ix > 0)
            text += ix + 1 == items.size() ? last_join : ", ";
        text += items[ix];
    }
    return text;
}

std::string bold(const std::string& text)
{
    return "|b" + text + "|xb";
}

// Quest's first line: an indescription ending in ":" leads in to the room's name, one
// without a colon stands alone, and the line ends with a full stop.
std::string quest_room_line(const std::string& indescription, bool has_indescription,
                            const std::string& room)
{
    std::string lead_in = has_indescription ? trim(indescription) : "You are in:";
    if (lead_in.empty() || lead_in.back() != ':')
        return indescription;
    lead_in.pop_back();
    // A lone ":" (the rooms of the corpus's treasure hunt game) leads in to nothing but the name.
    return (lead_in.empty() ? "" : lead_in + " ") + room + ".";
}

}  // namespace

void keth_implementation::set_room_vars()
{
    // A copy: an onchange script of these variables may move the player.
    const std::string room = state.location;
    set_svar("quest.currentroom", room);

    std::string name;
    if (!get_obj_property(room, "alias", name))
        name = room;
    name = "|cr" + name + "|cb";
    std::string affix;
    if (get_obj_property(room, "prefix", affix))
        name = affix + " " + name;
    if (get_obj_property(room, "suffix", affix))
        name = name + " " + affix;
    set_svar("quest.formatroom", name);

    std::string out = exit_destination(room, "out");
    set_svar("quest.doorways.out", out);
    set_svar("quest.doorways.out.display", out.empty() ? "" : displayed_name(out));
}

void keth_implementation::set_doorway_vars()
{
    std::vector<std::string> dirs;
    // The last direction, "out", is told apart in its own variable.
    for (std::size_t ix = 0; ix + 1 < direction_names.size(); ++ix) {
        std::string direction(direction_names[ix]);
        if (!exit_destination(state.location, direction).empty())
            dirs.push_back(bold(direction));
    }
    set_svar("quest.doorways.dirs", join_list(dirs, " or "));
    // Quest 4's one list of every way out, plain: "north, west, out".
    if (gf.quest4()) {
        std::vector<std::string> ways;
        for (std::string_view direction : direction_names) {
            if (!exit_destination(state.location, std::string(direction)).empty())
                ways.emplace_back(direction);
        }
        set_svar("quest.doorways", join_list(ways, ", "));
    }

    std::string out = exit_destination(state.location, "out");
    set_svar("quest.doorways.out", out.empty() ? "" : displayed_name(out));
    std::vector<std::string> places;
    for (const PlaceExit& place : place_exits(state.location))
        places.push_back(place_display(place));
    set_svar("quest.doorways.places", join_list(places, " or "));
}

namespace {

// The objects of the room that are listed, in record order, as the two lists show them,
// with the name keys of all the room's objects.
RoomObjects list_room_objects(keth_implementation& engine, std::vector<std::string>& keys)
{
    RoomObjects listed;
    for (const ObjectRecord& obj : std::as_const(engine.state.objs)) {
        if (obj.parent != engine.state.location)
            continue;
        keys.push_back(name_key(obj.name));
        if (engine.has_obj_property(obj.name, "hidden") ||
            engine.has_obj_property(obj.name, "invisible"))
            continue;
        std::string name;
        if (!engine.get_obj_property(obj.name, "alias", name))
            name = obj.name;
        std::string shown = bold(name);
        std::string affix;
        if (engine.get_obj_property(obj.name, "prefix", affix)) {
            name = affix + " " + name;
            shown = affix + " " + shown;
        }
        if (engine.get_obj_property(obj.name, "suffix", affix)) {
            name += " " + affix;
            shown += " " + affix;
        }
        listed.names.push_back(obj.name);
        listed.plain.push_back(name);
        listed.formatted.push_back(shown);
    }
    return listed;
}

// The room's listed objects: those worked out last while they still hold. A trace shows
// every lookup, so there they are worked out afresh.
std::shared_ptr<const RoomObjects> room_objects(keth_implementation& engine)
{
    if (!tracing() && engine.room_listing_holds())
        return engine.room_listing.listed;
    RoomListing listing;
    listing.listed = std::make_shared<const RoomObjects>(list_room_objects(engine, listing.keys));
    std::sort(listing.keys.begin(), listing.keys.end());
    listing.location = engine.state.location;
    listing.any_case = engine.settings.quest_rules;
    listing.objs_changes = engine.state.objs.changes();
    listing.props_changes = engine.state.props.changes();
    engine.room_listing = std::move(listing);
    return engine.room_listing.listed;
}

// Inside a loop, the lists' entries are kept so that the loop's moves out of
// the room can be counted without telling the lists again: a loop that gives away a room's
// thousand objects would otherwise tell a thousand lists of up to a thousand names. Only
// where nothing could tell the difference: no trace to show the lookups, no onchange
// script of the lists' variables, and the lists just written in full.
void start_room_list_tally(keth_implementation& engine, const RoomObjects& listed,
                           const std::string& plain, const std::string& formatted)
{
    RoomListTally& room_list = engine.room_list;
    room_list.clear();
    if (engine.object_loops == 0 || tracing() ||
        engine.gf.find_by_name("variable", "quest.objects") ||
        engine.gf.find_by_name("variable", "quest.formatobjects"))
        return;
    const bool any_case = engine.settings.quest_rules;
    const SVarRecord* plain_var =
        find_record(std::as_const(engine.state.svars), "quest.objects", any_case);
    const SVarRecord* formatted_var =
        find_record(std::as_const(engine.state.svars), "quest.formatobjects", any_case);
    if (!plain_var || !formatted_var || plain_var->data.empty() || formatted_var->data.empty() ||
        plain_var->data[0] != plain || formatted_var->data[0] != formatted)
        return;
    for (std::size_t ix = 0; ix < listed.names.size(); ++ix) {
        RoomListTally::Entry& entry = room_list.entries[listed.names[ix]];
        ++entry.records;
        entry.plain = listed.plain[ix].size();
        entry.formatted = listed.formatted[ix].size();
        room_list.plain_items += entry.plain;
        room_list.formatted_items += entry.formatted;
    }
    room_list.count = listed.names.size();
    room_list.plain_length = plain.size();
    room_list.formatted_length = formatted.size();
    room_list.valid = true;
}

}  // namespace

void keth_implementation::set_object_vars()
{
    room_list.due = false;
    const std::shared_ptr<const RoomObjects> objects = room_objects(*this);
    const RoomObjects& listed = *objects;
    const std::string plain = join_list(listed.plain, " and ");
    const std::string formatted = join_list(listed.formatted, " and ");
    set_svar("quest.objects", plain);
    set_svar("quest.formatobjects", formatted);
    start_room_list_tally(*this, listed, plain, formatted);
}

bool keth_implementation::room_listing_holds() const
{
    return room_listing.listed && room_listing.objs_changes == state.objs.changes() &&
           room_listing.props_changes == state.props.changes() &&
           room_listing.any_case == settings.quest_rules &&
           room_listing.location == state.location.str();
}

bool keth_implementation::room_listing_ignores(const std::string& obj) const
{
    return room_listing_holds() && !room_listing.names_key(name_key(obj));
}

void keth_implementation::keep_room_listing()
{
    room_listing.objs_changes = state.objs.changes();
    room_listing.props_changes = state.props.changes();
}

// A move of one object record, within a loop, that leaves the room's lists to
// be told when they are next read; false when they must be told now. The bytes the two new
// lists take are counted as set_svar would count them, one list after the other, so the
// state's allowance runs out exactly where it would have. A list that only shrinks always
// fits, so the count never refuses.
bool keth_implementation::defer_room_list(const ObjectRecord& moved, bool was_in_room)
{
    if (!room_list.valid || moved.parent == state.location)
        return false;
    if (was_in_room)
        room_list.remove(moved.name);
    const std::size_t plain = joined_length(room_list.count, room_list.plain_items);
    const std::size_t formatted = joined_length(room_list.count, room_list.formatted_items);
    if (!state.reserve_bytes(plain, room_list.plain_length))
        return false;
    room_list.plain_length = plain;
    if (!state.reserve_bytes(formatted, room_list.formatted_length))
        return false;
    room_list.formatted_length = formatted;
    room_list.due = true;
    return true;
}

// Writes the lists that are due, their bytes already counted; no onchange script, as the
// tally only runs without one.
void keth_implementation::settle_room_list()
{
    if (!room_list.due)
        return;
    room_list.due = false;
    const std::shared_ptr<const RoomObjects> objects = room_objects(*this);
    const RoomObjects& listed = *objects;
    SVarRecord* plain = find_record(state.svars, "quest.objects", settings.quest_rules);
    SVarRecord* formatted = find_record(state.svars, "quest.formatobjects", settings.quest_rules);
    if (plain)
        plain->set(0, join_list(listed.plain, " and "));
    if (formatted)
        formatted->set(0, join_list(listed.formatted, " and "));
}

// Before any statement but a move: it may read the lists or change what they are told from.
void keth_implementation::end_room_list_tally()
{
    settle_room_list();
    room_list.clear();
}

void keth_implementation::set_lookdesc_var()
{
    std::string look;
    if (!get_obj_property(state.location, "look", look))
        look.clear();
    set_svar("quest.lookdesc", look);
}

void keth_implementation::describe_room()
{
    const std::string room = state.location;
    std::string text;
    if (get_obj_action(room, "description", text))
        return run_obj_action(room, text);
    if (get_obj_property(room, "description", text))
        return gi->print_formatted(text, true);
    if (get_obj_action("game", "description", text))
        return run_obj_action("game", text);
    if (get_obj_property("game", "description", text))
        return gi->print_formatted(text, true);

    std::string lead_in;
    bool has_lead_in = get_obj_property(room, "indescription", lead_in);
    if (settings.quest_rules)
        gi->print_formatted(quest_room_line(lead_in, has_lead_in, get_svar("quest.formatroom")),
                            true);
    else
        gi->print_formatted((has_lead_in ? lead_in : "You are in") + " " +
                                get_svar("quest.formatroom"),
                            true);
    if (!get_svar("quest.formatobjects").empty())
        print_eval("There is #quest.formatobjects# here.");
    std::string out = get_svar("quest.doorways.out");
    if (!out.empty())
        gi->print_formatted("You can go out to " + out + ".", true);
    if (!get_svar("quest.doorways.dirs").empty())
        print_eval("You can go #quest.doorways.dirs#.");
    std::string places = get_svar("quest.doorways.places");
    if (!places.empty())
        gi->print_formatted("You can go to " + places + ".", true);
    std::string look = get_svar("quest.lookdesc");
    if (!look.empty())
        gi->print_formatted("|b" + look + "|xb", true);
}
