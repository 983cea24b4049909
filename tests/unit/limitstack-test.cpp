// limitstack-test.cpp: the bounded ring stack of the undo history, at and past its capacity.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "runner/LimitStack.h"

// Capacity n keeps the newest n - 1 values, however often the ring has wrapped: popping
// gives them newest first and then nothing is left.
TEST(LimitStack, KeepsTheNewestValuesAtEveryFill)
{
    struct Case {
        int capacity;
        int pushes;
    };
    const Case cases[] = {
        {2, 0}, {2, 1}, {2, 5},                       // the smallest ring: one value
        {5, 0}, {5, 3}, {5, 4}, {5, 5}, {5, 16},      // below, at, one past, and wrapped
        {20, 0}, {20, 19}, {20, 20}, {20, 61},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("capacity " + std::to_string(c.capacity) + ", " +
                     std::to_string(c.pushes) + " pushes");
        LimitStack<int> stack(c.capacity);
        EXPECT_TRUE(stack.is_empty());
        for (int v = 1; v <= c.pushes; ++v)
            stack.push(v);
        const int kept = std::min(c.pushes, c.capacity - 1);
        EXPECT_EQ(stack.size(), static_cast<unsigned>(kept));
        EXPECT_EQ(stack.is_empty(), kept == 0);
        for (int v = c.pushes; v > c.pushes - kept; --v) {
            EXPECT_EQ(stack.peek(), v);
            EXPECT_EQ(stack.pop(), v);
        }
        EXPECT_TRUE(stack.is_empty());
        EXPECT_EQ(stack.size(), 0u);
    }
}

TEST(LimitStack, CapacityTwentyKeepsNineteenAndDropsTheOldest)
{
    LimitStack<int> stack(20);
    for (int v = 1; v <= 19; ++v) {
        stack.push(v);
        EXPECT_EQ(stack.size(), static_cast<unsigned>(v));
    }
    EXPECT_EQ(stack.peek(), 19);

    stack.push(20);
    EXPECT_EQ(stack.size(), 19u);
    EXPECT_EQ(stack.peek(), 20);
    // Popping everything gives 20 down to 2: the value 1 is gone.
    for (int v = 20; v >= 2; --v) {
        ASSERT_FALSE(stack.is_empty()) << "before popping " << v;
        EXPECT_EQ(stack.pop(), v);
    }
    EXPECT_TRUE(stack.is_empty());
    EXPECT_EQ(stack.size(), 0u);
}

TEST(LimitStack, ManyWrapsKeepTheNewestValuesInOrder)
{
    LimitStack<std::string> stack(20);
    for (int v = 1; v <= 45; ++v)
        stack.push(std::to_string(v));
    EXPECT_EQ(stack.size(), 19u);
    EXPECT_EQ(stack.peek(), "45");
    for (int v = 45; v >= 27; --v)
        EXPECT_EQ(stack.pop(), std::to_string(v));
    EXPECT_TRUE(stack.is_empty());
}

// The undo pattern: discard the present state, restore the one before it, push on top again.
TEST(LimitStack, PopThenPeekAfterWrapGivesThePreviousValue)
{
    LimitStack<int> stack(4);
    for (int v = 1; v <= 6; ++v)
        stack.push(v);
    EXPECT_EQ(stack.size(), 3u);
    EXPECT_EQ(stack.pop(), 6);
    EXPECT_EQ(stack.peek(), 5);
    EXPECT_EQ(stack.size(), 2u);
    stack.push(7);
    EXPECT_EQ(stack.peek(), 7);
    EXPECT_EQ(stack.pop(), 7);
    EXPECT_EQ(stack.pop(), 5);
    EXPECT_EQ(stack.pop(), 4);
    EXPECT_TRUE(stack.is_empty());
}

TEST(LimitStack, PushAfterEmptyingReusesTheRing)
{
    LimitStack<int> stack(3);
    stack.push(1);
    stack.push(2);
    stack.push(3);
    EXPECT_EQ(stack.pop(), 3);
    EXPECT_EQ(stack.pop(), 2);
    EXPECT_TRUE(stack.is_empty());
    stack.push(9);
    EXPECT_EQ(stack.size(), 1u);
    EXPECT_EQ(stack.peek(), 9);
}

TEST(LimitStackDeathTest, PopOnEmptyIsABrokenInvariant)
{
    LimitStack<int> stack(20);
    EXPECT_DEATH(stack.pop(), "failed assertion `!is_empty\\(\\)'");
}

namespace {

// Counts the whole-value copies the ring makes, which for undo are whole game states.
struct Counted {
    static int copies;
    int v = 0;
    Counted() = default;
    explicit Counted(int value) : v(value) {}
    Counted(const Counted& other) : v(other.v) { ++copies; }
    Counted& operator=(const Counted& other)
    {
        v = other.v;
        ++copies;
        return *this;
    }
};

int Counted::copies = 0;

}  // namespace

// A push copies once into its slot; an undo (pop, then restore from peek) copies once more.
TEST(LimitStack, UndoPatternCopiesTheValueOnce)
{
    LimitStack<Counted> stack(20);
    stack.push(Counted(1));
    stack.push(Counted(2));
    Counted::copies = 0;
    stack.push(Counted(3));
    EXPECT_EQ(Counted::copies, 1);

    Counted::copies = 0;
    Counted present;
    stack.pop();
    present = stack.peek();
    EXPECT_EQ(Counted::copies, 1);
    EXPECT_EQ(present.v, 2);
}
