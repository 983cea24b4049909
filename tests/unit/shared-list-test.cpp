// shared-list-test.cpp: the state's record lists against a plain vector, what copies share,
// and the name index behind find_record.
#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/keth-state.h"
#include "state/record-lookup.h"

namespace {

// Small chunks and nodes, so that a few hundred records already make a tree of several levels.
using Objects = SharedList<ObjectRecord, 4, 3>;

std::vector<std::string> parents(const Objects& list)
{
    std::vector<std::string> out;
    for (const ObjectRecord& record : list)
        out.push_back(record.name + "@" + record.parent);
    return out;
}

std::vector<std::string> parents(const std::vector<ObjectRecord>& list)
{
    std::vector<std::string> out;
    for (const ObjectRecord& record : list)
        out.push_back(record.name + "@" + record.parent);
    return out;
}

std::size_t distinct_chunks(const std::vector<const Objects*>& lists)
{
    std::set<const void*> seen;
    for (const Objects* list : lists)
        list->for_each_chunk([&](const void* chunk, const auto&) { seen.insert(chunk); });
    return seen.size();
}

// Where the vector holds records whose names share key's index key, oldest first.
std::vector<std::size_t> filed_positions(const std::vector<ObjectRecord>& list,
                                         const std::string& name)
{
    std::vector<std::size_t> out;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (name_key(list[i].name) == name_key(name))
            out.push_back(i);
    return out;
}

void expect_same_lookups(const Objects& mine, const std::vector<ObjectRecord>& theirs,
                         const std::string& name, int step)
{
    for (bool any_case : {false, true}) {
        const ObjectRecord* found = find_record(mine, name, any_case);
        const ObjectRecord* expected = find_record(theirs, name, any_case);
        ASSERT_EQ(found == nullptr, expected == nullptr) << name << " at step " << step;
        if (found) {
            EXPECT_EQ(found->parent, expected->parent) << name << " at step " << step;
        }
    }
    const std::vector<std::size_t>* at = record_positions(mine, name);
    EXPECT_EQ(at ? *at : std::vector<std::size_t>{}, filed_positions(theirs, name))
        << name << " at step " << step;
}

}  // namespace

// Random appends, erasures of runs across chunk and node borders, changes in place, copies
// and clearing, each applied to the list and to a vector: every copy must read as its own
// vector does, and find_record and record_positions must answer as the vector's walk does,
// also for names not asked for during many erasures.
TEST(SharedList, BehavesAsAVectorThroughCopiesAndChanges)
{
    std::mt19937 random(15);
    std::vector<std::pair<Objects, std::vector<ObjectRecord>>> kept;
    Objects list;
    std::vector<ObjectRecord> plain;
    const std::vector<std::string> names = {"lamp", "key", "Lamp", "box", "key", "old box",
                                            "oldbox", "coin"};
    for (int step = 0; step < 6000; ++step) {
        const unsigned what = random() % 40;
        if (what < 22 || plain.empty()) {
            ObjectRecord record{names[random() % names.size()], std::to_string(step)};
            list.push_back(record);
            plain.push_back(record);
        } else if (what < 26) {
            const std::size_t from = random() % plain.size();
            const std::size_t span = std::min<std::size_t>(plain.size() - from, 8);
            const std::size_t to = from + random() % (span + 1);
            list.erase(std::as_const(list).begin() + static_cast<std::ptrdiff_t>(from),
                       std::as_const(list).begin() + static_cast<std::ptrdiff_t>(to));
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(from),
                        plain.begin() + static_cast<std::ptrdiff_t>(to));
        } else if (what < 34) {
            const std::size_t at = random() % plain.size();
            list[at].parent = plain[at].parent = "moved" + std::to_string(step);
        } else if (what < 39) {
            kept.emplace_back(list, plain);
            if (kept.size() > 20)
                kept.erase(kept.begin());
        } else if (random() % 64 == 0) {
            list.clear();
            plain.clear();
        } else if (!kept.empty()) {
            const auto& copy = kept[random() % kept.size()];
            list = copy.first;
            plain = copy.second;
        }
        ASSERT_EQ(list.size(), plain.size());
        expect_same_lookups(list, plain, names[random() % names.size()], step);
    }
    EXPECT_EQ(parents(list), parents(plain));
    for (const std::string& name : names)
        expect_same_lookups(list, plain, name, -1);
    for (const auto& [copy, vector] : kept) {
        EXPECT_EQ(parents(copy), parents(vector));
        for (const std::string& name : names)
            expect_same_lookups(copy, vector, name, -1);
    }
}

// A copy shares every chunk; a change makes only the chunk it touches the changer's own.
TEST(SharedList, CopiesShareAllButTheChunksThatChanged)
{
    Objects list;
    for (int i = 0; i < 40; ++i)
        list.push_back({"o" + std::to_string(i), "hall"});
    Objects copy = list;
    EXPECT_EQ(distinct_chunks({&list, &copy}), 10u);

    // Reading through a const list copies nothing; finding one record to change copies one.
    for (const ObjectRecord& record : std::as_const(copy))
        EXPECT_EQ(record.parent, "hall");
    EXPECT_EQ(distinct_chunks({&list, &copy}), 10u);
    find_record(copy, "o21", false)->parent = "cellar";
    EXPECT_EQ(distinct_chunks({&list, &copy}), 11u);
    EXPECT_EQ(find_record(std::as_const(list), "o21", false)->parent, "hall");

    copy.push_back({"o40", "hall"});
    EXPECT_EQ(distinct_chunks({&list, &copy}), 12u);
    EXPECT_EQ(find_record(std::as_const(list), "o40", false), nullptr);
    EXPECT_NE(find_record(std::as_const(copy), "o40", false), nullptr);
}

// The index files names under a key coarser than any comparison of names, so that a rule
// set comparing names otherwise only has to change is_named.
TEST(SharedList, NamesThatCompareEqualShareAnIndexKey)
{
    const std::vector<std::pair<std::string, std::string>> pairs = {
        {"lamp", "lamp"}, {"Lamp", "lAMP"}, {"old lamp", "oldlamp"}, {"\xC9t\xE9", "\xE9T\xC9"},
        {"", ""},         {"a\tb", "A B"},
    };
    for (const auto& [a, b] : pairs) {
        EXPECT_EQ(name_key(a), name_key(b)) << a << " / " << b;
        for (bool any_case : {false, true})
            EXPECT_TRUE(!is_named(a, b, any_case) || name_key(a) == name_key(b)) << a << " / " << b;
    }
    EXPECT_NE(name_key("lamp"), name_key("lamps"));
    EXPECT_NE(name_key("\xD7"), name_key("\xF7"));
}

// The change count lets a caller keep what it worked out from a list: it must grow with every
// way of changing the list, assignment from a list with a smaller count included, and stay
// put through reading and lookups.
TEST(SharedList, ChangeCountGrowsWithEveryChangeAndOnlyThen)
{
    Objects list;
    Objects other;
    other.push_back({"coin", std::string("room")});
    std::uint64_t last = list.changes();
    const auto grew = [&](const char* what) {
        EXPECT_GT(list.changes(), last) << what;
        last = list.changes();
    };
    const auto stayed = [&](const char* what) { EXPECT_EQ(list.changes(), last) << what; };

    for (int i = 0; i < 40; ++i)
        list.push_back({"lamp" + std::to_string(i), std::string("room")});
    grew("push_back");
    const Objects& reading = list;
    EXPECT_EQ(reading[17].name, "lamp17");
    EXPECT_NE(find_record(reading, "lamp3", false), nullptr);
    EXPECT_NE(record_positions(reading, "lamp30"), nullptr);
    stayed("reading and lookups");
    list[5].parent = "hall";
    grew("write in place");
    list.erase(reading.begin() + 2, reading.begin() + 20);
    grew("erase");
    EXPECT_NE(record_positions(reading, "lamp30"), nullptr);
    stayed("lookup after an erasure");
    Objects copy = list;
    stayed("copied from");
    list = other;
    grew("assigned a list with fewer changes");
    const std::uint64_t before_move = other.changes();
    list = std::move(other);
    grew("moved into");
    EXPECT_GT(other.changes(), before_move);
    list.clear();
    grew("clear");
    list = copy;
    grew("assigned back its own earlier records");
}
