// statements-vars.cpp: statements that write variables and timer intervals.
#include <optional>
#include <string>
#include <utility>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "script/line-pieces.h"
#include "state/record-lookup.h"
#include "util/arithmetic.h"
#include "util/keth-util.h"

namespace {

enum class var_kind { Unknown, String, Numeric };

// The array an element reference a[i] belongs to; any other name is its own.
std::string array_name(const std::string& name)
{
    std::size_t open = name.find('[');
    if (open == std::string::npos || name.back() != ']')
        return name;
    return name.substr(0, open);
}

// Through get_ivar and set_ivar, so elements and onchange scripts behave as everywhere.
void add_to_ivar(keth_implementation& engine, const std::string& line, unsigned pos, int sign)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(engine.gi, "Expected parameter after inc in ", line);
    semicolon_split split = split_semicolon(engine.eval_param(tok));
    long long amount = split.found ? eval_int(split.right, engine.settings.quest_rules) : 1;
    // Quest creates a variable that is not there, starting from 0.
    const std::string base = split.left.substr(0, split.left.find('['));
    const bool quest = engine.settings.quest_rules;
    bool created = quest && !find_record(engine.state.ivars, base, quest);
    long long value = created ? 0 : engine.get_ivar(split.left);
    long long sum = value + sign * amount;
    engine.set_ivar(split.left, clamp_int(sum));
}

void set_interval(keth_implementation& engine, const std::string& line, unsigned pos)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(engine.gi, "Expected param after set interval in ", line);
    semicolon_split split = split_semicolon(engine.eval_param(tok));
    if (!split.found)
        return report(engine.gi, "No semicolon in param in ", line);
    TimerRecord* timer = find_record(engine.state.timers, split.left, engine.settings.quest_rules);
    if (!timer)
        return report(engine.gi, "no interval named ", split.left, " found!");
    // The interval is unsigned: a negative one wraps to a huge count, and saved states keep it.
    timer->interval = static_cast<unsigned>(parse_int(split.right));
}

// set, setstring and setvar read <name; value> alike; nothing when the line is refused.
std::optional<semicolon_split> assignment_operands(keth_implementation& engine,
                                                   const std::string& line, unsigned pos)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok)) {
        report(engine.gi, "Expected parameter in ", line);
        return std::nullopt;
    }
    if (param_contents(tok).find(';') == std::string::npos) {
        report(engine.gi, "Only one expression in set in ", line);
        return std::nullopt;
    }
    return split_semicolon(engine.eval_param(tok));
}

// A number for set numeric: Quest 4 games take whole arithmetic, older ones one operator.
int numeric_value(keth_implementation& engine, const std::string& text)
{
    if (engine.gf.quest4()) {
        if (const std::optional<double> value = eval_arithmetic(text))
            return number_to_int(*value);
    }
    return eval_int(text, engine.settings.quest_rules);
}

}  // namespace

void keth_implementation::statement_inc(const std::string& line, unsigned pos, std::string&)
{
    add_to_ivar(*this, line, pos, 1);
}

void keth_implementation::statement_dec(const std::string& line, unsigned pos, std::string&)
{
    add_to_ivar(*this, line, pos, -1);
}

void keth_implementation::statement_enter(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after enter in ", line);
    std::string name = eval_param(tok);
    set_svar(name, gi->get_string());
}

// The kind is declared, or found from the variables that exist; an element such as a[2]
// has no record of its own and takes the kind of its array.
void keth_implementation::statement_set(const std::string& line, unsigned pos, std::string&)
{
    unsigned after = pos;
    std::string tok = next_after(line, after);
    if (tok == "interval")
        return set_interval(*this, line, after);
    var_kind kind = var_kind::Unknown;
    if (tok == "string" || tok == "numeric") {
        kind = tok == "string" ? var_kind::String : var_kind::Numeric;
        pos = after;
    }
    std::optional<semicolon_split> split = assignment_operands(*this, line, pos);
    if (!split)
        return;
    if (kind == var_kind::Unknown) {
        const std::string array = array_name(split->left);
        if (find_record(std::as_const(state.ivars), array, settings.quest_rules))
            kind = var_kind::Numeric;
        else if (find_record(std::as_const(state.svars), array, settings.quest_rules))
            kind = var_kind::String;
        else
            return report(gi, "Undefined variable ", split->left, " in ", line);
    }
    if (kind == var_kind::String)
        set_svar(split->left, strip_brackets(split->right));
    else
        set_ivar(split->left, numeric_value(*this, split->right));
}

void keth_implementation::statement_setstring(const std::string& line, unsigned pos,
                                              std::string&)
{
    if (std::optional<semicolon_split> split = assignment_operands(*this, line, pos))
        set_svar(split->left, strip_brackets(split->right));
}

void keth_implementation::statement_setvar(const std::string& line, unsigned pos, std::string&)
{
    if (std::optional<semicolon_split> split = assignment_operands(*this, line, pos))
        set_ivar(split->left, eval_int(split->right, settings.quest_rules));
}
