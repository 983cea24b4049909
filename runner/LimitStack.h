// LimitStack.h: a bounded ring stack; the undo history keeps its last states in one.
#pragma once

#include <vector>

#include "util/keth-assert.h"

// One slot always stays free between head and tail, so capacity n holds n - 1 values;
// when full, a push silently drops the oldest.
template <class T>
class LimitStack {
public:
    int capacity;
    unsigned head;  // the slot the next push writes
    unsigned tail;  // the slot just before the oldest value
    std::vector<T> slots;

    // The capacity is checked before the slots are allocated from it.
    explicit LimitStack(int n)
        : capacity(checked_capacity(n)), head(0), tail(static_cast<unsigned>(n - 1)),
          slots(static_cast<unsigned>(n))
    {
    }

    unsigned dofwd(unsigned i) const
    {
        return i + 1 == static_cast<unsigned>(capacity) ? 0 : i + 1;
    }

    unsigned dobwd(unsigned i) const
    {
        return i == 0 ? static_cast<unsigned>(capacity) - 1 : i - 1;
    }

    void fwd(unsigned& i) const { i = dofwd(i); }
    void bwd(unsigned& i) const { i = dobwd(i); }

    bool is_empty() const { return dobwd(head) == tail; }

    unsigned size() const
    {
        unsigned h = head + (tail >= head ? static_cast<unsigned>(capacity) : 0);
        return h - tail - 1;
    }

    void push(const T& value)
    {
        if (head == tail)
            fwd(tail);
        slots[head] = value;
        fwd(head);
    }

    // A reference into the ring, valid until the next push: undo discards it, and a copy
    // here would cost a whole state each time.
    const T& pop()
    {
        KETH_ASSERT(!is_empty());
        bwd(head);
        return slots[head];
    }

    T& peek() { return slots[dobwd(head)]; }
    const T& peek() const { return slots[dobwd(head)]; }

private:
    static int checked_capacity(int n)
    {
        KETH_ASSERT(n > 1);
        return n;
    }
};
