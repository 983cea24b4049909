// functions.cpp: running procedures and evaluating calls of built-in and game functions.
#include <string>
#include <utility>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

const std::string function_kind = "function";
const std::string procedure_kind = "procedure";

// Puts the caller's argument list back however the call is left, so calls nest.
class ArgsRestorer {
public:
    // The copy comes first: replacement may be the very list it replaces.
    ArgsRestorer(std::vector<std::string>& args, const std::vector<std::string>& replacement)
        : args_(args)
    {
        std::vector<std::string> copy = replacement;
        kept_ = std::exchange(args, std::move(copy));
    }
    // Out of line: inlined, the move back costs 224 bytes more a level of procedure recursion
    // under ASan, 128 of a function called in a condition (the stack test).
    [[gnu::noinline]] ~ArgsRestorer() { args_ = std::move(kept_); }
    ArgsRestorer(const ArgsRestorer&) = delete;
    ArgsRestorer& operator=(const ArgsRestorer&) = delete;

private:
    std::vector<std::string>& args_;
    std::vector<std::string> kept_;
};

// Puts the outer action's object back however the action is left, so actions nest.
class ThisObjectRestorer {
public:
    // Out of line: inlined, the exchange costs 48 bytes more a level of goto recursion (112
    // under ASan).
    [[gnu::noinline]] ThisObjectRestorer(std::string& current, const std::string& obj)
        : current_(current), kept_(std::exchange(current, obj))
    {
    }
    // Out of line: inlined, 48 bytes more a level of goto recursion under ASan.
    [[gnu::noinline]] ~ThisObjectRestorer() { current_ = std::move(kept_); }
    ThisObjectRestorer(const ThisObjectRestorer&) = delete;
    ThisObjectRestorer& operator=(const ThisObjectRestorer&) = delete;

private:
    std::string& current_;
    std::string kept_;
};

// $parameter(n)$: the n-th argument of the call being evaluated. Out of line: inlined into
// call_function, it costs 80 bytes more a level of a function called in a condition under
// ASan.
[[gnu::noinline]] std::string call_parameter(keth_implementation& engine,
                                             const std::vector<std::string>& args)
{
    if (args.size() != 1) {
        report(engine.gi, "parameter called with ", args.size(), " args");
        return "";
    }
    // Taken as unsigned, so a negative index is out of range too. Quest counts from 1, so
    // that 0 wraps out of range as well.
    const unsigned first = engine.settings.quest_rules ? 1u : 0u;
    auto index = static_cast<unsigned>(parse_int(args[0])) - first;
    return index < engine.current_args.size() ? engine.current_args[index] : "";
}

// Left behind after the call, and never removed: a later call with fewer arguments leaves
// the higher numbers as they were.
void set_parameter_vars(keth_implementation& engine, const std::vector<std::string>& args)
{
    for (std::size_t i = 0; i < args.size(); ++i)
        engine.set_svar("quest.function.parameter." + string_int(static_cast<int>(i + 1)),
                        args[i]);
}

}  // namespace

void keth_implementation::run_procedure(const std::string& name)
{
    const KethBlock* block = gf.find_by_name(procedure_kind, name);
    if (!block) {
        report(gi, "No procedure ", name, " found.");
        return;
    }
    // A return inside a procedure reaches nobody: each line gets a scratch value.
    for (const std::string& line : block->lines)
        run_script(line);
}

void keth_implementation::run_obj_action(const std::string& obj, const std::string& script)
{
    ThisObjectRestorer restore(this_object, obj);
    run_script(script);
}

// With arguments, a procedure gets them exactly as a function does, for as long as it runs.
void keth_implementation::run_procedure_call(const std::string& call)
{
    std::size_t open = call.find('(');
    if (open == std::string::npos)
        return run_procedure(call);
    std::size_t close = call.find(')', open + 1);
    if (close == std::string::npos) {
        report(gi, "No matching right paren in ", call);
        return;
    }
    std::vector<std::string> args = split_f_args(call.substr(open + 1, close - open - 1));
    ArgsRestorer restore(current_args, args);
    set_parameter_vars(*this, args);
    run_procedure(call.substr(0, open));
}

std::string keth_implementation::call_function(const std::string& name,
                                               const std::vector<std::string>& args)
{
    if (name == "parameter")
        return call_parameter(*this, args);
    ArgsRestorer restore(current_args, args);
    set_parameter_vars(*this, args);
    return eval_function(name);
}

std::string keth_implementation::eval_function(const std::string& name)
{
    std::string result;
    if (eval_builtin(name, result))
        return result;
    const KethBlock* block = gf.find_by_name(function_kind, name);
    if (!block) {
        report(gi, "No function ", name, " found.");
        return "";
    }
    if (tracing())
        trace("eval_function: ", *block, "\n");
    // Every line runs: a return sets the value and execution goes on, so the last one wins.
    for (const std::string& line : block->lines)
        run_script(line, result);
    return result;
}
