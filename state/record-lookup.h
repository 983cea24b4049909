// record-lookup.h: finding the state's records by name, the one place where their names compare.
// Use find_record(state.objs, name, any_case) for the first record of a name (null when none),
// and is_named(record.name, name, any_case) in a loop that must visit every record of a name;
// any_case is the engine's Quest rules setting. record_positions(state.props, name) gives where
// a name's records are without a walk; property_positions narrows that to the property
// records that can answer one lookup.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "state/keth-state.h"
#include "state/record-names.h"
#include "state/shared-list.h"
#include "util/keth-util.h"

// Quest compares names without regard to ASCII case; Keth's own rules compare the bytes.
inline bool is_named(const std::string& record_name, const std::string& name, bool any_case)
{
    return names_match(record_name, name, any_case);
}

// The key the name indexes file a name under: coarser than any comparison is_named makes
// (case of ASCII and Latin-1 letters, blanks), so names it calls equal always share a key
// and the index only narrows the walk; is_named still decides.
inline std::string name_key(const std::string& name)
{
    std::string key;
    key.reserve(name.size());
    for (char c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte == ' ' || byte == '\t')
            continue;
        if ((byte >= 'A' && byte <= 'Z') || (byte >= 0xC0 && byte <= 0xDE && byte != 0xD7))
            key += static_cast<char>(byte + 0x20);
        else
            key += c;
    }
    return key;
}

// The keys a record is filed under in its list's index: its name's key, and below that for a
// property record the subkeys of property_keys. Every lookup files through this one, so that
// an index built by one lookup serves the others.
struct FileRecord {
    template <class Record, class File>
    void operator()(const Record& record, File file) const
    {
        const std::string key = name_key(record.name);
        file(key, std::string(), false);
        if constexpr (std::is_same_v<Record, PropertyRecord>) {
            for (std::string& subkey : property_keys(record.data)) {
                const bool apart = kept_apart(subkey);
                file(key, std::move(subkey), apart);
            }
        }
    }
};

// The positions, oldest first, of the records filed under key and subkey ("" for all of
// key's), with a subkey kept apart maybe some of another; null when none. Valid until the
// list next changes, for a subkey kept apart only until the next lookup of one.
template <class Record, std::size_t N, std::size_t F>
const std::vector<std::size_t>* filed_positions(const SharedList<Record, N, F>& records,
                                                const std::string& key,
                                                const std::string& subkey = std::string())
{
    if (records.empty())
        return nullptr;
    return records.positions(key, subkey, FileRecord{}, kept_apart(subkey));
}

// The positions, oldest first, of the records whose names share name's key; null when none.
// Valid until the list next changes.
template <class Record, std::size_t N, std::size_t F>
const std::vector<std::size_t>* record_positions(const SharedList<Record, N, F>& records,
                                                 const std::string& name)
{
    return filed_positions(records, name_key(name));
}

// The positions, oldest first, of the property records of obj's name key filed as kind,
// name (see RecordKey); null when none. The caller still compares the object's name.
template <std::size_t N, std::size_t F>
const std::vector<std::size_t>* property_positions(const SharedList<PropertyRecord, N, F>& props,
                                                   const std::string& obj, RecordKey kind,
                                                   std::string_view name)
{
    return filed_positions(props, name_key(obj), record_key(kind, name));
}

// Records are looked up in creation order: the first of a name is the one that counts.
// The position of that record, or npos when there is none.
template <class Record, std::size_t N, std::size_t F>
std::size_t find_record_position(const SharedList<Record, N, F>& records, const std::string& name,
                                 bool any_case)
{
    // A short list is read faster than its name key is made.
    if (records.size() <= 16) {
        for (std::size_t i = 0; i < records.size(); ++i)
            if (is_named(records[i].name, name, any_case))
                return i;
        return std::string::npos;
    }
    if (const std::vector<std::size_t>* at = record_positions(records, name)) {
        for (std::size_t i : *at)
            if (is_named(records[i].name, name, any_case))
                return i;
    }
    return std::string::npos;
}

template <class Record, std::size_t N, std::size_t F>
const Record* find_record(const SharedList<Record, N, F>& records, const std::string& name,
                          bool any_case)
{
    const std::size_t i = find_record_position(records, name, any_case);
    return i == std::string::npos ? nullptr : &records[i];
}

// Only the record found becomes this list's own to change; the rest stay shared.
template <class Record, std::size_t N, std::size_t F>
Record* find_record(SharedList<Record, N, F>& records, const std::string& name, bool any_case)
{
    const std::size_t i = find_record_position(std::as_const(records), name, any_case);
    return i == std::string::npos ? nullptr : &records[i];
}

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
