// state-bytes.h: the bytes that states hold between them, each shared chunk, node and text once.
#pragma once

#include <sys/resource.h>

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "state/keth-state.h"

namespace state_bytes_detail {

// The sets hold addresses, so a chunk, node or text met again through another state adds nothing.
// The addresses identify things only while the states being counted stay alive and unchanged.
struct Seen {
    std::set<const void*> chunks;
    std::set<const void*> nodes;
    std::set<const void*> texts;
};

// Counts only characters stored outside the string object. A capacity up to 15 fits the small
// buffer inside std::string and costs 0; a capacity of 20 costs 21 with the terminator.
inline std::size_t heap(const std::string& text)
{
    return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

// A shared text's string and its control block, once however many records share it.
inline std::size_t heap(const SharedText& text, Seen& seen)
{
    // A null storage costs nothing, and insert reports false for an address that was counted
    // before.
    if (!text.storage() || !seen.texts.insert(text.storage()).second)
        return 0;
    return sizeof(std::string) + 2 * sizeof(long) + heap(text.str());
}

// The held overloads add only what a record keeps outside itself, since list_bytes has already
// counted the record's own size.
inline std::size_t held(const PropertyRecord& r, Seen&) { return heap(r.name) + heap(r.data); }
inline std::size_t held(const ObjectRecord& r, Seen& seen)
{
    return heap(r.name) + heap(r.parent, seen);
}
inline std::size_t held(const ExitRecord& r, Seen&) { return heap(r.src) + heap(r.dest); }
inline std::size_t held(const TimerRecord& r, Seen&) { return heap(r.name); }
inline std::size_t held(const IVarRecord& r, Seen&)
{
    return heap(r.name) + r.data.capacity() * sizeof(int);
}
inline std::size_t held(const SVarRecord& r, Seen& seen)
{
    std::size_t bytes = heap(r.name) + r.data.capacity() * sizeof(SharedText);
    for (const SharedText& text : r.data)
        bytes += heap(text, seen);
    return bytes;
}

// Walks one list of every state, chosen by the member pointer, so the same code serves all six
// record types.
template <class List>
std::size_t list_bytes(const std::vector<const KethState*>& states, List KethState::*member,
                       Seen& seen)
{
    std::size_t bytes = 0;
    for (const KethState* state : states) {
        const List& list = state->*member;
        bytes += sizeof(List);
        list.for_each_chunk([&](const void* chunk, const auto& records) {
            // Skipping a known chunk skips its records too, so twenty states sharing one chunk pay
            // for it once.
            if (!seen.chunks.insert(chunk).second)
                return;
            // Capacity, not size: reserved but unused slots occupy memory as well.
            bytes += records.capacity() * sizeof(records[0]);
            for (const auto& record : records)
                bytes += held(record, seen);
        });
        // Each node's own allocation, with its control block of two counts.
        list.for_each_node([&](const void* node, std::size_t node_bytes) {
            if (seen.nodes.insert(node).second)
                bytes += node_bytes + 2 * sizeof(long);
        });
    }
    return bytes;
}

}  // namespace state_bytes_detail

// The bytes the given states hold between them: what they share is counted once.
inline std::size_t state_bytes(const std::vector<const KethState*>& states)
{
    using namespace state_bytes_detail;
    // One Seen serves the locations and all the lists, so a text shared between them is also
    // counted once.
    Seen seen;
    std::size_t bytes = 0;
    for (const KethState* state : states)
        bytes += sizeof(KethState) + heap(state->location, seen);
    bytes += list_bytes(states, &KethState::props, seen);
    bytes += list_bytes(states, &KethState::objs, seen);
    bytes += list_bytes(states, &KethState::exits, seen);
    bytes += list_bytes(states, &KethState::timers, seen);
    bytes += list_bytes(states, &KethState::svars, seen);
    bytes += list_bytes(states, &KethState::ivars, seen);
    return bytes;
}

// The peak never falls during the life of a process, and Linux gives it in kilobytes.
inline long peak_rss_kb()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}
