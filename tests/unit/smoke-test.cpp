// smoke-test.cpp: the test binary links and runs.
#include <gtest/gtest.h>

#include "runner/LimitStack.h"

TEST(Smoke, LimitStackStartsEmpty)
{
    LimitStack<int> stack(20);
    EXPECT_TRUE(stack.is_empty());
    EXPECT_EQ(stack.size(), 0u);
}
