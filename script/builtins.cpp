// builtins.cpp: the built-in functions, which answer before any game function of the same name.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "state/record-lookup.h"
#include "util/keth-util.h"

namespace {

using Args = std::vector<std::string>;

struct BuiltinCall {
    keth_implementation& engine;
    KethInterface* gi;
    const Args& args;
};

using BuiltinHandler = std::string (*)(const BuiltinCall& call);

constexpr int any_count = -1;

struct BuiltinFunction {
    std::string_view name;
    int min_args;
    int max_args;  // any_count: no upper limit
    BuiltinHandler handler;
    int quest_min_args = -1;  // where Quest allows fewer arguments than min_args
    bool quest4_only = false;  // a game function of the name answers in older games
};

// Lengths and positions are far below the int range for any text a game can hold; the
// clamp only keeps the conversion defined.
std::string string_size(std::size_t n)
{
    constexpr auto limit = static_cast<std::size_t>(std::numeric_limits<int>::max());
    return string_int(static_cast<int>(n < limit ? n : limit));
}

std::string builtin_loadmethod(const BuiltinCall&)
{
    return "normal";
}

std::string builtin_locationof(const BuiltinCall& call)
{
    return call.engine.get_obj_parent(call.args[0]);
}

std::string builtin_objectproperty(const BuiltinCall& call)
{
    std::string value;
    call.engine.get_obj_property(call.args[0], call.args[1], value);
    return value;
}

std::string builtin_timerstate(const BuiltinCall& call)
{
    const TimerRecord* timer = find_record(std::as_const(call.engine.state.timers), call.args[0], call.engine.settings.quest_rules);
    if (!timer)
        return "!";
    return timer->is_running ? "1" : "0";
}

std::string builtin_capfirst(const BuiltinCall& call)
{
    return pcase(call.args[0]);
}

// Quest counts positions in text from 1, so 0 is free to mean "not found".
std::size_t first_position(const BuiltinCall& call)
{
    return call.engine.settings.quest_rules ? 1 : 0;
}

// A 1-based position as an index; positions before the first count as the first.
std::size_t position_index(int position, std::size_t first)
{
    return position < static_cast<int>(first) ? 0 : static_cast<std::size_t>(position) - first;
}

// instr(text; search) or instr(start; text; search).
std::string builtin_instr(const BuiltinCall& call)
{
    const Args& args = call.args;
    const std::size_t base = first_position(call);
    const std::string not_found = base == 0 ? "-1" : "0";
    std::size_t start = 0;
    std::size_t first = 0;
    if (args.size() == 3) {
        // Taken as unsigned, so a negative start is past the end; Quest's count from 1 takes
        // one before it as 1.
        int position = parse_int(args[0]);
        start = base == 0 ? static_cast<unsigned>(position) : position_index(position, base);
        first = 1;
    }
    const std::string& text = args[first];
    if (start > text.size())
        return not_found;
    std::size_t pos = text.find(args[first + 1], start);
    return pos == std::string::npos ? not_found : string_size(pos + base);
}

std::string builtin_lcase(const BuiltinCall& call)
{
    return lcase(call.args[0]);
}

std::string builtin_ucase(const BuiltinCall& call)
{
    return ucase(call.args[0]);
}

// The counts of left, right and mid are compared as unsigned: a negative one means "all".
std::string builtin_left(const BuiltinCall& call)
{
    const std::string& text = call.args[0];
    auto n = static_cast<unsigned>(parse_int(call.args[1]));
    return n >= text.size() ? text : text.substr(0, n);
}

std::string builtin_right(const BuiltinCall& call)
{
    const std::string& text = call.args[0];
    auto n = static_cast<unsigned>(parse_int(call.args[1]));
    return n >= text.size() ? text : text.substr(text.size() - n);
}

// Without a length (Quest allows it), the rest of the text.
std::string builtin_mid(const BuiltinCall& call)
{
    const std::string& text = call.args[0];
    const std::size_t base = first_position(call);
    int position = parse_int(call.args[1]);
    std::size_t start =
        base == 0 ? static_cast<unsigned>(position) : position_index(position, base);
    std::size_t count = call.args.size() > 2 ? static_cast<unsigned>(parse_int(call.args[2]))
                                             : std::string::npos;
    return start >= text.size() ? "" : text.substr(start, count);
}

std::string builtin_lengthof(const BuiltinCall& call)
{
    return string_size(call.args[0].size());
}

std::string builtin_ubound(const BuiltinCall&)
{
    return "";
}

// Bounds given the wrong way round are swapped; the range is computed wide, so even the
// whole int range neither overflows nor divides by zero.
std::string builtin_rand(const BuiltinCall& call)
{
    std::int64_t low = parse_int(call.args[0]);
    std::int64_t high = parse_int(call.args[1]);
    if (high < low)
        std::swap(low, high);
    auto range = static_cast<std::uint64_t>(high - low) + 1;
    auto r = static_cast<std::uint64_t>(std::rand());
    return string_int(static_cast<int>(low + static_cast<std::int64_t>(r % range)));
}

std::string builtin_speechenabled(const BuiltinCall&)
{
    return "0";
}

std::string builtin_symbol(const BuiltinCall& call)
{
    const std::string& arg = call.args[0];
    if (arg == "gt")
        return ">";
    if (arg == "lt")
        return "<";
    report(call.gi, "Bad symbol argument: ", arg);
    return "";
}

std::string builtin_numberparameters(const BuiltinCall& call)
{
    return string_size(call.engine.current_args.size());
}

std::string builtin_thisobject(const BuiltinCall& call)
{
    return call.engine.this_object;
}

std::string builtin_findexit(const BuiltinCall& call)
{
    return call.engine.find_exit_object(call.args[0], call.args[1]);
}

std::string builtin_thisobjectname(const BuiltinCall& call)
{
    const std::string& obj = call.engine.this_object;
    return obj.empty() ? "" : call.engine.displayed_name(obj);
}

constexpr std::array<BuiltinFunction, 20> builtin_functions{{
    {"loadmethod", 0, any_count, builtin_loadmethod},
    {"locationof", 1, 1, builtin_locationof},
    {"objectproperty", 2, 2, builtin_objectproperty},
    {"timerstate", 1, 1, builtin_timerstate},
    {"capfirst", 1, 1, builtin_capfirst},
    {"instr", 2, 3, builtin_instr},
    {"lcase", 1, 1, builtin_lcase},
    {"ucase", 1, 1, builtin_ucase},
    {"left", 2, 2, builtin_left},
    {"right", 2, 2, builtin_right},
    {"mid", 3, 3, builtin_mid, 2},
    {"lengthof", 1, 1, builtin_lengthof},
    {"ubound", 1, 1, builtin_ubound},
    {"rand", 2, 2, builtin_rand},
    {"speechenabled", 0, 0, builtin_speechenabled},
    {"symbol", 1, 1, builtin_symbol},
    {"numberparameters", 0, any_count, builtin_numberparameters},
    {"thisobject", 0, any_count, builtin_thisobject},
    {"thisobjectname", 0, any_count, builtin_thisobjectname},
    {"findexit", 2, 2, builtin_findexit, -1, true},
}};

const BuiltinFunction* find_builtin(const std::string& name)
{
    for (const BuiltinFunction& fn : builtin_functions) {
        if (fn.name == name)
            return &fn;
    }
    return nullptr;
}

bool count_fits(const BuiltinFunction& fn, std::size_t count, bool quest_rules)
{
    int min_args = quest_rules && fn.quest_min_args >= 0 ? fn.quest_min_args : fn.min_args;
    if (count < static_cast<std::size_t>(min_args))
        return false;
    return fn.max_args == any_count || count <= static_cast<std::size_t>(fn.max_args);
}

}  // namespace

bool keth_implementation::eval_builtin(const std::string& name, std::string& result)
{
    const BuiltinFunction* fn = find_builtin(name);
    if (!fn || (fn->quest4_only && !gf.quest4()))
        return false;
    if (!count_fits(*fn, current_args.size(), settings.quest_rules)) {
        report(gi, "Called ", name, " with ", current_args.size(), " arguments.");
        result.clear();
        return true;
    }
    result = fn->handler(BuiltinCall{*this, gi, current_args});
    return true;
}
