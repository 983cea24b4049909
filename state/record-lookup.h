// record-lookup.h: finding the state's records by name, the one place where their names compare.
// Use find_record(state.objs, name, any_case) for the first record of a name (null when none),
// and is_named(record.name, name, any_case) in a loop that must visit every record of a name;
// any_case is the engine's Quest rules setting.
#pragma once

#include <string>
#include <vector>

#include "util/keth-util.h"

// Quest compares names without regard to ASCII case; Keth's own rules compare the bytes.
inline bool is_named(const std::string& record_name, const std::string& name, bool any_case)
{
    return names_match(record_name, name, any_case);
}

// Records are looked up in creation order: the first of a name is the one that counts.
template <class Record>
Record* find_record(std::vector<Record>& records, const std::string& name, bool any_case)
{
    for (Record& record : records)
        if (is_named(record.name, name, any_case))
            return &record;
    return nullptr;
}

template <class Record>
const Record* find_record(const std::vector<Record>& records, const std::string& name,
                          bool any_case)
{
    for (const Record& record : records)
        if (is_named(record.name, name, any_case))
            return &record;
    return nullptr;
}
