// record-lookup.h: finding the state's records by name, the one place where their names compare.
// Use find_record(state.objs, name) for the first record of a name (null when none), and
// is_named(record.name, name) in a loop that must visit every record of a name.
#pragma once

#include <string>
#include <vector>

// A rule set that compares names otherwise (case, spaces) changes this and nothing else.
inline bool is_named(const std::string& record_name, const std::string& name)
{
    return record_name == name;
}

// Records are looked up in creation order: the first of a name is the one that counts.
template <class Record>
Record* find_record(std::vector<Record>& records, const std::string& name)
{
    for (Record& record : records)
        if (is_named(record.name, name))
            return &record;
    return nullptr;
}

template <class Record>
const Record* find_record(const std::vector<Record>& records, const std::string& name)
{
    for (const Record& record : records)
        if (is_named(record.name, name))
            return &record;
    return nullptr;
}
