// limitstack-test.cpp: the bounded ring stack of the undo history, at and past its capacity.
#include <gtest/gtest.h>

#include <string>

#include "runner/LimitStack.h"

TEST(LimitStack, NewStackIsEmptyWithTailBeforeHead)
{
    LimitStack<int> stack(20);
    EXPECT_EQ(stack.capacity, 20);
    EXPECT_EQ(stack.head, 0u);
    EXPECT_EQ(stack.tail, 19u);
    EXPECT_EQ(stack.slots.size(), 20u);
    EXPECT_TRUE(stack.is_empty());
    EXPECT_EQ(stack.size(), 0u);
}

TEST(LimitStack, IndexStepsWrapAtBothEnds)
{
    LimitStack<int> stack(5);
    EXPECT_EQ(stack.dofwd(0), 1u);
    EXPECT_EQ(stack.dofwd(4), 0u);
    EXPECT_EQ(stack.dobwd(0), 4u);
    EXPECT_EQ(stack.dobwd(3), 2u);
    unsigned i = 4;
    stack.fwd(i);
    EXPECT_EQ(i, 0u);
    stack.bwd(i);
    EXPECT_EQ(i, 4u);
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
