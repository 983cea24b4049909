// depth-guard.h: the count of how deeply scripts nest, kept right however a statement ends.
#pragma once

// Counts one level of nesting for as long as it lives.
class depth_guard {
public:
    explicit depth_guard(int& depth) : depth_(depth) { ++depth_; }
    ~depth_guard() { --depth_; }
    depth_guard(const depth_guard&) = delete;
    depth_guard& operator=(const depth_guard&) = delete;

private:
    int& depth_;
};
