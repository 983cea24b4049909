// call-bound.cpp: the statement budget of one front-end call, and the player's interrupt.
#include "runner/call-bound.h"

#include <exception>
#include <string>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "util/keth-util.h"

namespace {

// Repeated diagnostics are held back while the outermost call runs, and summarised at its
// end.
void gate_diagnostics(KethInterface* gi, bool call_begins)
{
    if (call_begins) {
        gi->begin_call_diagnostics();
        return;
    }
    // A destructor must not throw: a summary that cannot be built is left out.
    try {
        gi->end_call_diagnostics();
    } catch (const std::exception&) {
    }
}

}  // namespace

front_end_call::front_end_call(keth_implementation& engine, const char* what) : engine_(engine)
{
    if (engine_.front_end_calls++ > 0)
        return;
    engine_.call_kind = what;
    gate_diagnostics(engine_.gi, true);
    engine_.statement_budget = engine_.statement_limit;
    // An interrupt that came after the last call had ended was meant for that one.
    engine_.clear_interrupt();
}

front_end_call::~front_end_call()
{
    if (--engine_.front_end_calls > 0)
        return;
    engine_.statement_budget = -1;
    gate_diagnostics(engine_.gi, false);
}

bool keth_implementation::statement_allowed()
{
    if (statement_budget == 0)
        return false;
    if (interrupt_requested()) {
        clear_interrupt();
        statement_budget = 0;
        gi->print_normal("[Interrupted]");
        gi->print_newline();
        return false;
    }
    if (statement_budget > 0 && --statement_budget == 0) {
        report(gi, "Over ", statement_limit, " statements in one ", call_kind,
               ", abandoning the rest of it");
        return false;
    }
    return true;
}
