// record-names.h: the names a property or action record answers for, and the index keys they give.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// A clone's first record names the object it was made from, whose file block answers for
// the clone; lookups pass it by like any record that names nothing they ask for.
constexpr std::string_view clone_lead = "clone ";

inline bool is_clone_record(const std::string& data)
{
    return data.compare(0, clone_lead.size(), clone_lead) == 0;
}

// The names a record can answer for: a lookup of any other name, or of the other kind,
// passes it by. The property names are views into the record's data.
struct RecordNames {
    // The clone record answers for nothing and is never superseded.
    bool kept = false;
    bool action = false;
    bool has_action_name = false;
    std::string action_name;
    // The text after "properties ", then the name before its "=" and the name after its
    // "not ", where it has them.
    std::string_view names[3];
    int count = 0;

    bool answers(std::string_view name) const
    {
        if (action)
            return has_action_name && name == action_name;
        for (int i = 0; i < count; ++i)
            if (names[i] == name)
                return true;
        return false;
    }

    // Every name of old is one of ours, of the same kind.
    bool covers(const RecordNames& old) const
    {
        if (old.kept || old.action != action)
            return false;
        if (old.action)
            return !old.has_action_name || answers(old.action_name);
        for (int i = 0; i < old.count; ++i)
            if (!answers(old.names[i]))
                return false;
        return true;
    }
};

RecordNames record_names(const std::string& data);

// Below its object's name key, a property record is filed in the list's index under
// subkeys that narrow a lookup to the records that can answer it, so that neither a lookup
// nor the superseding of old records walks every record of the object.
enum class RecordKey : char {
    Answers = 'p',         // a property name without "=" that the record sets or unsets
    Whole = 'w',           // the record's whole text after "properties "
    Action = 'a',          // the name of the action it gives
    NamelessAction = 'A',  // an action record without a name
    Clone = 'c',           // the clone record
};

// The subkey of the records filed as kind, name.
std::string record_key(RecordKey kind, std::string_view name);

// Whole subkeys are many (one for each value a property has had) and read only when a record
// is added, so the index keeps them apart from those that every lookup reads.
inline bool kept_apart(const std::string& subkey)
{
    return !subkey.empty() && subkey[0] == static_cast<char>(RecordKey::Whole);
}

// The subkeys a property or action record with this data is filed under.
std::vector<std::string> property_keys(const std::string& data);

// The subkeys under which every older record of the object that a record named fresh
// covers is filed: each covered record's whole text is one of fresh's names.
std::vector<std::string> covered_keys(const RecordNames& fresh);
