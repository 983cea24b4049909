// shared-list-test.cpp: the state's record lists against a plain vector, what copies share,
// and the name index behind find_record.
#include <gtest/gtest.h>

#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/keth-state.h"
#include "state/record-lookup.h"

namespace {

using Objects = SharedList<ObjectRecord, 4>;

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

}  // namespace

// Random appends, erasures of runs across chunk borders, changes in place and copies, each
// applied to the list and to a vector: every copy must read as its own vector does, and
// find_record must give the record the vector's walk gives.
TEST(SharedList, BehavesAsAVectorThroughCopiesAndChanges)
{
    std::mt19937 random(15);
    std::vector<std::pair<Objects, std::vector<ObjectRecord>>> kept;
    Objects list;
    std::vector<ObjectRecord> plain;
    const std::vector<std::string> names = {"lamp", "key", "Lamp", "box", "key"};
    for (int step = 0; step < 2000; ++step) {
        const unsigned what = random() % 10;
        if (what < 5 || plain.empty()) {
            ObjectRecord record{names[random() % names.size()], std::to_string(step)};
            list.push_back(record);
            plain.push_back(record);
        } else if (what < 7) {
            const std::size_t from = random() % plain.size();
            const std::size_t to = from + random() % (plain.size() - from + 1);
            list.erase(std::as_const(list).begin() + static_cast<std::ptrdiff_t>(from),
                       std::as_const(list).begin() + static_cast<std::ptrdiff_t>(to));
            plain.erase(plain.begin() + static_cast<std::ptrdiff_t>(from),
                        plain.begin() + static_cast<std::ptrdiff_t>(to));
        } else if (what < 9) {
            const std::size_t at = random() % plain.size();
            list[at].parent = plain[at].parent = "moved" + std::to_string(step);
        } else {
            kept.emplace_back(list, plain);
            if (kept.size() > 20)
                kept.erase(kept.begin());
        }
        ASSERT_EQ(list.size(), plain.size());
        for (const std::string& name : names) {
            for (bool any_case : {false, true}) {
                const ObjectRecord* mine = find_record(std::as_const(list), name, any_case);
                const ObjectRecord* theirs = find_record(std::as_const(plain), name, any_case);
                ASSERT_EQ(mine == nullptr, theirs == nullptr) << name << " at step " << step;
                if (mine) {
                    EXPECT_EQ(mine->parent, theirs->parent) << name << " at step " << step;
                }
            }
        }
    }
    EXPECT_EQ(parents(list), parents(plain));
    for (const auto& [copy, vector] : kept) {
        EXPECT_EQ(parents(copy), parents(vector));
        for (const std::string& name : names) {
            const ObjectRecord* mine = find_record(copy, name, true);
            const ObjectRecord* theirs = find_record(vector, name, true);
            ASSERT_EQ(mine == nullptr, theirs == nullptr) << name;
            if (mine) {
                EXPECT_EQ(mine->parent, theirs->parent) << name;
            }
        }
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
