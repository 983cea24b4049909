// record-names-test.cpp: the subkeys a property record is filed under narrow a lookup, and the
// superseding of old records, without losing a record that a walk of all would find.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "state/keth-state.h"
#include "state/record-lookup.h"
#include "state/record-names.h"

namespace {

using Props = SharedList<PropertyRecord, 4, 3>;

// Texts chosen so that names, "=" values and "not" forms overlap in every way.
const std::vector<std::string> texts = {
    "properties warm",          "properties not warm",     "properties warm=1",
    "properties warm=2",        "properties not warm=1",   "properties colour=red",
    "properties colour",        "properties =x",           "properties ",
    "properties not ",          "properties not not warm", "action <open> msg <Shut.>",
    "action <open> msg <Open.>", "action <shut> msg <x>",   "action open",
    "clone lamp",
};
const std::vector<std::string> asked = {"warm",  "not warm", "colour", "",
                                        "not",   "open",     "shut",   "not not warm"};

std::set<std::size_t> filed(const Props& props, const std::string& obj, RecordKey kind,
                            const std::string& name)
{
    std::set<std::size_t> out;
    if (const std::vector<std::size_t>* at = property_positions(props, obj, kind, name))
        for (std::size_t i : *at)
            if (is_named(props[i].name, obj, false))
                out.insert(i);
    return out;
}

}  // namespace

// Records of two objects appended, superseded and erased at random: every record a walk
// finds answering a property or action name is filed under that name, and every record a
// new one covers is filed under one of covered_keys.
TEST(RecordNames, SubkeysFindEveryRecordAWalkFinds)
{
    std::mt19937 random(7);
    Props props;
    const std::vector<std::string> objects = {"lamp", "Lamp", "box"};
    for (int step = 0; step < 3000; ++step) {
        const std::string& obj = objects[random() % objects.size()];
        const std::string& text = texts[random() % texts.size()];
        if (random() % 5 == 0 && !props.empty()) {
            props.erase(std::as_const(props).begin() +
                        static_cast<std::ptrdiff_t>(random() % props.size()));
        } else {
            props.push_back(PropertyRecord(obj, text));
        }
        const RecordNames fresh = record_names(text);
        std::set<std::size_t> covered;
        std::set<std::size_t> candidates;
        for (const std::string& subkey : covered_keys(fresh))
            if (const auto* at = filed_positions(std::as_const(props), name_key(obj), subkey))
                candidates.insert(at->begin(), at->end());
        for (std::size_t i = 0; i < props.size(); ++i)
            if (is_named(std::as_const(props)[i].name, obj, false) &&
                fresh.covers(record_names(std::as_const(props)[i].data)))
                covered.insert(i);
        EXPECT_TRUE(std::includes(candidates.begin(), candidates.end(), covered.begin(),
                                  covered.end()))
            << text << " at step " << step;

        const std::string& name = asked[random() % asked.size()];
        std::set<std::size_t> answering;
        std::set<std::size_t> actions;
        std::set<std::size_t> clones;
        for (std::size_t i = 0; i < props.size(); ++i) {
            const PropertyRecord& record = std::as_const(props)[i];
            if (!is_named(record.name, obj, false))
                continue;
            const RecordNames names = record_names(record.data);
            if (names.kept)
                clones.insert(i);
            else if (names.answers(name))
                (names.action ? actions : answering).insert(i);
        }
        EXPECT_EQ(filed(props, obj, RecordKey::Answers, name), answering) << name << " " << step;
        EXPECT_EQ(filed(props, obj, RecordKey::Action, name), actions) << name << " " << step;
        EXPECT_EQ(filed(props, obj, RecordKey::Clone, ""), clones) << step;
    }
}

// Whole texts are filed apart by a hash of name key and text: with thousands of them, some
// erased and some looked up again after other erasures, each lookup must still find every
// record of its object with that text, and what else it gives is only for the caller to
// pass by.
TEST(RecordNames, EachOfManyWholeTextsFindsItsRecords)
{
    Props props;
    const std::vector<std::string> objects = {"lamp", "Lamp", "box", "o1", "o10"};
    for (int i = 0; i < 4000; ++i) {
        props.push_back(PropertyRecord(objects[i % objects.size()],
                                       "properties counter=" + std::to_string(i % 1500)));
        if (i % 9 == 0)
            props.erase(std::as_const(props).begin() +
                        static_cast<std::ptrdiff_t>(i % props.size()));
    }
    const Props& reading = props;
    for (std::size_t i = 0; i < reading.size(); ++i) {
        const PropertyRecord& record = reading[i];
        const std::string text = record.data.substr(std::string("properties ").size());
        const auto* at = filed_positions(reading, name_key(record.name),
                                         record_key(RecordKey::Whole, text));
        ASSERT_NE(at, nullptr) << record.name << ": " << text;
        std::set<std::size_t> same;
        for (std::size_t j = 0; j < reading.size(); ++j)
            if (is_named(reading[j].name, record.name, false) && reading[j].data == record.data)
                same.insert(j);
        const std::set<std::size_t> found(at->begin(), at->end());
        EXPECT_TRUE(std::includes(found.begin(), found.end(), same.begin(), same.end()))
            << record.name << ": " << text;
    }
}
