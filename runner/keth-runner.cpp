// keth-runner.cpp: creating the engine.
#include "runner/keth-impl.h"

keth_implementation::keth_implementation(KethInterface* gi) : KethRunner(gi)
{
}

// gi must outlive the runner, which keeps the raw pointer unowned.
KethRunner* make_runner(KethInterface* gi)
{
    return new keth_implementation(gi);
}
