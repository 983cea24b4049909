// objects.cpp: object properties, actions and locations as the state changes them at run time.
#include <algorithm>
#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/keth-impl.h"
#include "state/record-lookup.h"
#include "state/record-names.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// The visibility words that change what the room lists and what the side panes show.
bool is_visibility_text(const std::string& text)
{
    return text == "hidden" || text == "not hidden" || text == "invisible" ||
           text == "not invisible";
}

enum class PropertyVerdict { Silent, Unset, Set };

// What one "properties ..." record says about prop; value is filled in when it is set.
// Compared in place: this runs for every record of the object on every lookup, and a move
// looks up every object of the room, so building the keys as strings cost more than the rest.
PropertyVerdict read_property_record(const std::string& data, const std::string& prop,
                                     std::string& value)
{
    constexpr std::string_view lead = "properties ";
    constexpr std::string_view negation = "not ";
    const std::string_view text(data);
    if (text.substr(0, lead.size()) != lead)
        return PropertyVerdict::Silent;
    const std::string_view rest = text.substr(lead.size());
    if (rest.size() == negation.size() + prop.size() &&
        rest.substr(0, negation.size()) == negation && rest.substr(negation.size()) == prop)
        return PropertyVerdict::Unset;
    if (rest == prop) {
        value.clear();
        return PropertyVerdict::Set;
    }
    // The name is everything before the first "=", so a prop holding "=" never matches.
    const std::string_view::size_type eq = rest.find('=');
    if (eq != std::string_view::npos && rest.substr(0, eq) == prop) {
        value.assign(rest.substr(eq + 1));
        return PropertyVerdict::Set;
    }
    return PropertyVerdict::Silent;
}

// The script of an "action <name> script" record when it names action.
bool read_action_record(const std::string& data, const std::string& action, std::string& script)
{
    unsigned t1 = 0;
    unsigned t2 = 0;
    if (first_token(data, t1, t2) != "action")
        return false;
    std::string tok = next_token(data, t1, t2);
    if (!is_param(tok) || param_contents(tok) != action)
        return false;
    script = trim(data.substr(t2));
    return true;
}

std::size_t record_bytes(const PropertyRecord& record)
{
    return sizeof(PropertyRecord) + record.name.size() + record.data.size();
}

// Lookups read the newest record first, so an older record of the object whose every name
// the new record also answers can never be read again. Dropping it keeps a game that sets
// a flag in a loop from making every later lookup, and every move, slower than the last.
// False when the state has no room left for the record; nothing changes then.
bool append_record(KethState& state, const std::string& obj, std::string data,
                   bool any_case)
{
    const RecordNames fresh = record_names(data);
    const auto& props = std::as_const(state.props);
    // Each older record of the object is read once: its verdict serves both the byte count
    // and the removal.
    std::vector<std::size_t> superseded;
    std::size_t freed = 0;
    const std::string key = name_key(obj);
    for (const std::string& subkey : covered_keys(fresh)) {
        if (const std::vector<std::size_t>* at = filed_positions(props, key, subkey)) {
            for (std::size_t i : *at) {
                const PropertyRecord& record = props[i];
                if (is_named(record.name, obj, any_case) &&
                    fresh.covers(record_names(record.data))) {
                    superseded.push_back(i);
                    freed += record_bytes(record);
                }
            }
        }
    }
    std::sort(superseded.begin(), superseded.end());
    PropertyRecord added(obj, std::move(data));
    if (!state.reserve_bytes(record_bytes(added), freed))
        return false;
    // From the back, so that the positions still to erase stay where they were.
    for (auto it = superseded.rbegin(); it != superseded.rend(); ++it)
        state.props.erase(props.begin() + static_cast<std::ptrdiff_t>(*it));
    state.props.push_back(std::move(added));
    return true;
}

// The text for a new parent of record at: the one it holds already or one a record beside it
// holds, when that names the same place, else the one kept for the place in texts.
SharedText parent_text(const SharedList<ObjectRecord>& objs, std::size_t at, std::string place,
                       std::unordered_map<std::string, SharedText>& texts)
{
    for (const std::size_t beside : {at, at - 1, at + 1})
        if (beside < objs.size() && objs[beside].parent == place)
            return objs[beside].parent;
    // A game that moves objects to ever new names must not make the table grow without end.
    constexpr std::size_t most_places = 4096;
    if (texts.size() >= most_places)
        texts.clear();
    const auto [it, added] = texts.try_emplace(place);
    if (added)
        it->second = SharedText(std::move(place));
    return it->second;
}

// The object's oldest clone record, or null when it is no clone.
const std::string* clone_record(const SharedList<PropertyRecord>& props, const std::string& obj,
                                bool any_case)
{
    if (const std::vector<std::size_t>* at =
            property_positions(props, obj, RecordKey::Clone, ""))
        for (std::size_t i : *at)
            if (is_named(props[i].name, obj, any_case))
                return &props[i].data;
    return nullptr;
}

}  // namespace

bool keth_implementation::get_obj_property(const std::string& obj, const std::string& prop,
                                           std::string& value)
{
    const auto& props = std::as_const(state.props);
    // A name with "=" in it is not filed as a property name (see property_keys).
    const std::vector<std::size_t>* at =
        prop.find('=') == std::string::npos
            ? property_positions(props, obj, RecordKey::Answers, prop)
            : record_positions(props, obj);
    if (at) {
        for (auto it = at->rbegin(); it != at->rend(); ++it) {
            const PropertyRecord& record = props[*it];
            if (!is_named(record.name, obj, settings.quest_rules))
                continue;
            switch (read_property_record(record.data, prop, value)) {
            case PropertyVerdict::Unset:
                value = "!";
                return false;
            case PropertyVerdict::Set:
                return true;
            case PropertyVerdict::Silent:
                break;
            }
        }
    }
    if (const std::string* origin = clone_record(props, obj, settings.quest_rules))
        return gf.get_obj_property(origin->substr(clone_lead.size()), prop, value);
    if (gf.get_obj_property(obj, prop, value))
        return true;
    return gf.quest4() && prop == "to" && exit_object_destination(obj, value);
}

bool keth_implementation::has_obj_property(const std::string& obj, const std::string& prop)
{
    std::string ignored;
    return get_obj_property(obj, prop, ignored);
}

// There is no "not" form for actions: a run-time record adds or replaces, never removes.
bool keth_implementation::get_obj_action(const std::string& obj, const std::string& action,
                                         std::string& script)
{
    trace("get_obj_action (", obj, ", ", action, ")\n");
    const auto& props = std::as_const(state.props);
    if (const std::vector<std::size_t>* at =
            property_positions(props, obj, RecordKey::Action, action)) {
        for (auto it = at->rbegin(); it != at->rend(); ++it) {
            const PropertyRecord& record = props[*it];
            if (!is_named(record.name, obj, settings.quest_rules))
                continue;
            if (read_action_record(record.data, action, script)) {
                trace("  g_o_a: returning true, \"", script, "\".\n");
                return true;
            }
        }
    }
    if (const std::string* origin = clone_record(props, obj, settings.quest_rules))
        return gf.get_obj_action(origin->substr(clone_lead.size()), action, script);
    return gf.get_obj_action(obj, action, script);
}

std::string keth_implementation::clone_origin(const std::string& obj)
{
    const std::string* origin = clone_record(std::as_const(state.props), obj, settings.quest_rules);
    return origin ? origin->substr(clone_lead.size()) : obj;
}

// The clone starts with the original's records, after the one that names the block they
// both answer from; an original without an alias lends the clone its name as one.
bool keth_implementation::clone_object(const ObjectRecord& original, const std::string& name,
                                       const std::string& room)
{
    const std::string origin = clone_origin(original.name);
    std::vector<PropertyRecord> records;
    records.emplace_back(name, std::string(clone_lead) + origin);
    const auto& props = std::as_const(state.props);
    if (const std::vector<std::size_t>* at = record_positions(props, original.name)) {
        for (std::size_t i : *at)
            if (is_named(props[i].name, original.name, settings.quest_rules) &&
                !is_clone_record(props[i].data))
                records.emplace_back(name, props[i].data);
    }
    if (!has_obj_property(original.name, "alias"))
        records.emplace_back(name, "properties alias=" + original.name);
    ObjectRecord copy = original;
    copy.name = name;
    copy.parent = room;
    std::size_t bytes = sizeof(ObjectRecord) + copy.name.size() + copy.parent.size();
    for (const PropertyRecord& record : records)
        bytes += record_bytes(record);
    if (!state.reserve_bytes(bytes))
        return false;
    for (PropertyRecord& record : records)
        state.props.push_back(std::move(record));
    state.objs.push_back(std::move(copy));
    return true;
}

bool keth_implementation::has_obj_action(const std::string& obj, const std::string& action)
{
    std::string ignored;
    return get_obj_action(obj, action, ignored);
}

void keth_implementation::set_obj_property(const std::string& obj, const std::string& text)
{
    const bool keeps_listing = room_listing_ignores(obj);
    if (!append_record(state, obj, "properties " + text, settings.quest_rules)) {
        report(gi, "No room left for game data, ignoring ", obj, ": properties ", text);
        return;
    }
    if (keeps_listing)
        keep_room_listing();
    if (is_visibility_text(text)) {
        gi->update_sidebars();
        set_object_vars();
    }
}

void keth_implementation::set_obj_action(const std::string& obj, const std::string& text)
{
    const bool keeps_listing = room_listing_ignores(obj);
    if (!append_record(state, obj, "action " + text, settings.quest_rules))
        report(gi, "No room left for game data, ignoring ", obj, ": action ", text);
    else if (keeps_listing)
        keep_room_listing();
}

std::string keth_implementation::get_obj_parent(const std::string& obj)
{
    const ObjectRecord* record = find_record(std::as_const(state.objs), obj, settings.quest_rules);
    if (record == nullptr) {
        report(gi, "Tried to find parent of nonexistent object ", obj);
        return "";
    }
    return record->parent;
}

std::string keth_implementation::displayed_name(const std::string& obj)
{
    std::string alias;
    return get_obj_property(obj, "alias", alias) ? alias : obj;
}

// Any destination is taken as it is: "inventory", a room, or another object.
void keth_implementation::move(const std::string& obj, const std::string& dest)
{
    const std::size_t at = find_record_position(std::as_const(state.objs), obj,
                                                settings.quest_rules);
    if (at == std::string::npos) {
        report(gi, "Tried to move nonexistent object ", obj);
        return;
    }
    SharedText parent = parent_text(state.objs, at, file_name(dest), place_texts);
    const bool keeps_listing = room_listing_holds();
    ObjectRecord* record = &state.objs[at];
    const bool was_in_room = record->parent == state.location;
    record->parent = std::move(parent);
    if (keeps_listing && !was_in_room && record->parent != state.location)
        keep_room_listing();
    gi->update_sidebars();
    if (!defer_room_list(*record, was_in_room))
        set_object_vars();
}

// The room's variables are set before its script runs, so the script can read them.
void keth_implementation::mark_once(const std::string& obj, const std::string& prop)
{
    if (!has_obj_property(obj, prop))
        set_obj_property(obj, prop);
}

// Quest 4 marks a room visited on the first visit: from 410 only once it has been described.
std::string keth_implementation::file_name(const std::string& name)
{
    if (const KethBlock* room = gf.find_by_name("room", name))
        return room->name;
    if (const KethBlock* object = gf.find_by_name("object", name))
        return object->name;
    return name;
}

void keth_implementation::goto_room(const std::string& name)
{
    const std::string room = file_name(name);
    const bool visited_after = gf.asl_version >= visited_after_description_version;
    if (gf.quest4() && !visited_after)
        mark_once(room, "visited");
    state.location = room;
    set_room_vars();
    set_doorway_vars();
    set_lookdesc_var();
    set_object_vars();
    // Quest shows the room first and then runs its script, which may speak of what was
    // shown or move the player on.
    if (!settings.quest_rules)
        run_room_script(room);
    describe_room();
    if (settings.quest_rules)
        run_room_script(room);
    if (gf.quest4() && visited_after)
        mark_once(room, "visited");
}

void keth_implementation::run_room_script(const std::string& room)
{
    std::string script;
    if (get_obj_action(room, "script", script))
        run_obj_action(room, script);
}
