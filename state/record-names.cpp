// record-names.cpp: what a property or action record answers for, and its index keys.
#include <string>
#include <string_view>
#include <vector>

#include "state/record-names.h"
#include "util/keth-util.h"

RecordNames record_names(const std::string& data)
{
    constexpr std::string_view lead = "properties ";
    constexpr std::string_view negation = "not ";
    const std::string_view text(data);
    RecordNames result;
    if (is_clone_record(data)) {
        result.kept = true;
        return result;
    }
    if (text.substr(0, lead.size()) == lead) {
        const std::string_view rest = text.substr(lead.size());
        result.names[result.count++] = rest;
        const std::string_view::size_type eq = rest.find('=');
        if (eq != std::string_view::npos)
            result.names[result.count++] = rest.substr(0, eq);
        if (rest.substr(0, negation.size()) == negation)
            result.names[result.count++] = rest.substr(negation.size());
        return result;
    }
    result.action = true;
    unsigned t1 = 0;
    unsigned t2 = 0;
    if (first_token(data, t1, t2) != "action")
        return result;
    const std::string tok = next_token(data, t1, t2);
    if (is_param(tok)) {
        result.has_action_name = true;
        result.action_name = param_contents(tok);
    }
    return result;
}

std::string record_key(RecordKey kind, std::string_view name)
{
    std::string key(1, static_cast<char>(kind));
    key += name;
    return key;
}

// A lookup of a property name without "=" is answered by a record whose text is that name,
// whose name before "=" is, or that is "not " and that name; a name with "=" in it is looked
// for among all the object's records instead.
std::vector<std::string> property_keys(const std::string& data)
{
    const RecordNames names = record_names(data);
    std::vector<std::string> keys;
    if (names.kept) {
        keys.push_back(record_key(RecordKey::Clone, ""));
    } else if (names.action) {
        keys.push_back(names.has_action_name
                           ? record_key(RecordKey::Action, names.action_name)
                           : record_key(RecordKey::NamelessAction, ""));
    } else {
        keys.push_back(record_key(RecordKey::Whole, names.names[0]));
        for (int i = 0; i < names.count; ++i)
            if (names.names[i].find('=') == std::string_view::npos)
                keys.push_back(record_key(RecordKey::Answers, names.names[i]));
    }
    return keys;
}

std::vector<std::string> covered_keys(const RecordNames& fresh)
{
    std::vector<std::string> keys;
    if (fresh.kept)
        return keys;
    if (fresh.action) {
        if (fresh.has_action_name)
            keys.push_back(record_key(RecordKey::Action, fresh.action_name));
        keys.push_back(record_key(RecordKey::NamelessAction, ""));
        return keys;
    }
    for (int i = 0; i < fresh.count; ++i)
        keys.push_back(record_key(RecordKey::Whole, fresh.names[i]));
    return keys;
}
