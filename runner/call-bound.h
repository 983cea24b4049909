// call-bound.h: what bounds one call of a front end into the engine.
#pragma once

class keth_implementation;

// Held by each operation a front end calls (the start, a turn, a tick, a pane query). The
// outermost one gives the call a fresh statement budget; a call made from inside another (a
// tick while a turn waits for an answer) shares the budget of the one it is part of.
class front_end_call {
public:
    // what names the call in the diagnostic that abandons it: "turn", "tick", "start". A
    // harness that runs scripts directly holds one too, to bound them.
    front_end_call(keth_implementation& engine, const char* what);
    ~front_end_call();
    front_end_call(const front_end_call&) = delete;
    front_end_call& operator=(const front_end_call&) = delete;

private:
    keth_implementation& engine_;
};
