// state-records-test.cpp: the variable records' element operations, finding records by name
// and copying a state.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "state/keth-state.h"
#include "state/record-lookup.h"

TEST(StateRecords, EmptyVariablesHaveMaxMinusOneAndReadNotThere)
{
    SVarRecord s;
    IVarRecord n;
    EXPECT_EQ(s.size(), 0u);
    // max() is the last index, size() minus one as a signed number, so -1 marks an empty variable
    // while 0 means one element.
    EXPECT_EQ(s.max(), -1);
    EXPECT_EQ(s.get(0), "!");
    EXPECT_EQ(n.size(), 0u);
    EXPECT_EQ(n.max(), -1);
    EXPECT_EQ(n.get(0), -32767);
}

// Games may define two objects of one name; every lookup must agree on the first, and names
// are exact.
TEST(StateRecords, FindRecordGivesTheFirstOfANameAndComparesExactly)
{
    std::vector<ObjectRecord> objs{{"lamp", "hall"}, {"key", "hall"}, {"lamp", "cellar"}};
    ASSERT_NE(find_record(objs, "lamp", false), nullptr);
    // Addresses are compared, not fields: both lamps carry the same name, and a pointer to a copy
    // would let changes made through it miss the list.
    EXPECT_EQ(find_record(objs, "lamp", false), &objs[0]);
    EXPECT_EQ(find_record(objs, "key", false), &objs[1]);
    for (const char* miss : {"Lamp", "lamp ", "", "lam"})
        EXPECT_EQ(find_record(objs, miss, false), nullptr) << miss;
    const std::vector<ObjectRecord>& read_only = objs;
    EXPECT_EQ(find_record(read_only, "lamp", false), &objs[0]);
}

TEST(StateRecords, ReadingPastTheEndGivesTheNotThereValues)
{
    SVarRecord s{{"one"}, "s"};
    IVarRecord n{{1}, "n"};
    EXPECT_EQ(s.get(0), "one");
    EXPECT_EQ(s.get(5), "!");
    // UINT_MAX is what -1 becomes as an unsigned index; a bounds check written as index + 1 <=
    // size would wrap to 0 and let it through.
    EXPECT_EQ(s.get(UINT_MAX), "!");
    EXPECT_EQ(n.get(0), 1);
    EXPECT_EQ(n.get(5), -32767);
    EXPECT_EQ(n.get(UINT_MAX), -32767);
}

TEST(StateRecords, SetGrowsWithEmptyElements)
{
    SVarRecord s;
    // Index 3 of an empty variable needs four elements, so 0 to 2 are filled in and max() becomes
    // 3. The filler is "" here and 0 for integers, not the "!" and -32767 of a missing element.
    s.set(3, "d");
    EXPECT_EQ(s.data, (std::vector<std::string>{"", "", "", "d"}));
    EXPECT_EQ(s.size(), 4u);
    EXPECT_EQ(s.max(), 3);

    IVarRecord n;
    n.set(3, 9);
    EXPECT_EQ(n.data, (std::vector<int>{0, 0, 0, 9}));
    EXPECT_EQ(n.max(), 3);
}

TEST(StateRecords, SetWithinRangeReplacesWithoutGrowing)
{
    SVarRecord s{{"a", "b", "c"}, "s"};
    s.set(1, "x");
    EXPECT_EQ(s.data, (std::vector<std::string>{"a", "x", "c"}));
    IVarRecord n{{1, 2, 3}, "n"};
    n.set(0, -4);
    EXPECT_EQ(n.data, (std::vector<int>{-4, 2, 3}));
}

TEST(StateRecords, CopiesShareNothing)
{
    KethState a;
    a.location = "hall";
    a.props.emplace_back("lamp", "properties lit");
    a.objs.push_back({"lamp", "hall", false, false});
    a.ivars.push_back({{1}, "score"});
    // Each change below goes through b, one to the plain text and one to each list filled above; a
    // must still read as it did before the copy.
    KethState b = a;
    b.location = "yard";
    b.props[0].data = "properties not lit";
    b.objs[0].parent = "inventory";
    b.ivars[0].set(0, 2);
    EXPECT_EQ(a.location, "hall");
    EXPECT_EQ(a.props[0].data, "properties lit");
    EXPECT_EQ(a.objs[0].parent, "hall");
    EXPECT_EQ(a.ivars[0].get(0), 1);
    EXPECT_FALSE(KethState().running);
}
