// conditions.cpp: evaluating conditions: the and/or chain, not, and each condition keyword.
#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>
#include <utility>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "script/depth-guard.h"
#include "script/is-comparison.h"
#include "script/keyword-table.h"
#include "script/line-pieces.h"
#include "state/record-lookup.h"
#include "util/arithmetic.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

template <class... Pieces>
bool fail(KethInterface* gi, const Pieces&... pieces)
{
    report(gi, pieces...);
    return false;
}

// Where each "and" and "or" token ends, in line order.
struct joiners {
    std::vector<unsigned> ands;
    std::vector<unsigned> ors;
};

joiners find_joiners(const std::string& text)
{
    joiners found;
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    for (std::string tok = next_token(text, tok_start, tok_end); !tok.empty();
         tok = next_token(text, tok_start, tok_end)) {
        if (tok == "and")
            found.ands.push_back(tok_end);
        else if (tok == "or")
            found.ors.push_back(tok_end);
    }
    return found;
}

unsigned after_token(const std::string& text, unsigned tok_end)
{
    return std::min<unsigned>(tok_end + 1, static_cast<unsigned>(text.size()));
}

struct is_marker {
    std::string_view text;
    bool numeric;
};

// Tried in this order; the first that occurs anywhere in the value decides.
constexpr std::array is_markers{
    is_marker{"!=;", false}, is_marker{"lt=;", true}, is_marker{"gt=;", true},
    is_marker{"lt;", true},  is_marker{"gt;", true},  is_marker{";", false},
};

}  // namespace

// The reader turns (a != b) into is <a;!=;b>, and games write that form themselves. Taking
// the left side as "a;" would make every such != true, so one ";" just before an operator
// marker is dropped; a plain ";" comparison is left as it is.
std::optional<bool> compare_is(const std::string& value, bool signed_numbers, bool arithmetic)
{
    for (const is_marker& marker : is_markers) {
        std::size_t at = value.find(marker.text);
        if (at == std::string::npos)
            continue;
        std::string left = value.substr(0, at);
        std::string right = value.substr(at + marker.text.size());
        if (marker.text != ";") {
            left = trim(left);
            if (!left.empty() && left.back() == ';')
                left.pop_back();
        }
        const std::optional<double> left_number =
            arithmetic ? eval_arithmetic(left) : std::nullopt;
        const std::optional<double> right_number =
            arithmetic ? eval_arithmetic(right) : std::nullopt;
        const bool numbers = left_number && right_number;
        if (!marker.numeric) {
            bool same = numbers ? *left_number == *right_number
                                : strip_brackets(trim(left)) == strip_brackets(trim(right));
            return marker.text == ";" ? same : !same;
        }
        const double l = numbers ? *left_number : eval_int(left, signed_numbers);
        const double r = numbers ? *right_number : eval_int(right, signed_numbers);
        if (marker.text == "lt=;")
            return l <= r;
        if (marker.text == "gt=;")
            return l >= r;
        if (marker.text == "lt;")
            return l < r;
        return l > r;
    }
    return std::nullopt;
}

namespace {

// Condition handlers: start is where the condition begins (diagnostics quote the text from
// there on), pos the end of its keyword.

// "action" and "property" read <object; name> alike; the diagnostics name property for both.
bool object_test(keth_implementation& engine, const std::string& text, unsigned start,
                 unsigned pos,
                 bool (keth_implementation::*test)(const std::string&, const std::string&))
{
    std::string tok = next_after(text, pos);
    if (!is_param(tok))
        return fail(engine.gi, "expected parameter after property in ", view_from(text, start));
    semicolon_split split = split_semicolon(engine.eval_param(tok));
    if (!split.found)
        return fail(engine.gi, "Only one argument to property in ", view_from(text, start));
    return (engine.*test)(split.left, split.right);
}

bool condition_action(keth_implementation& engine, const std::string& text, unsigned start,
                      unsigned pos)
{
    return object_test(engine, text, start, pos, &keth_implementation::has_obj_action);
}

bool condition_ask(keth_implementation& engine, const std::string& text, unsigned start,
                   unsigned pos)
{
    std::string tok = next_after(text, pos);
    if (!is_param(tok))
        return fail(engine.gi, "expected parameter after ask in ", view_from(text, start));
    return engine.gi->choose_yes_no(engine.eval_param(tok));
}

// exists and real: the record named by the first piece, modifiers checked and reported.
const ObjectRecord* find_object_reported(keth_implementation& engine, const std::string& text,
                                         unsigned start, unsigned pos, const char* keyword)
{
    std::string tok = next_after(text, pos);
    if (!is_param(tok)) {
        report(engine.gi, "expected parameter after ", keyword, " in ",
               view_from(text, start));
        return nullptr;
    }
    std::vector<std::string> pieces = split_param(engine.eval_param(tok));
    bool wants_report = false;
    for (std::size_t i = 1; i < pieces.size(); ++i) {
        if (pieces[i] == "report")
            wants_report = true;
        else
            report(engine.gi, "Got modifier ", pieces[i], " after exists");
    }
    const ObjectRecord* record =
        find_record(std::as_const(engine.state.objs), pieces[0], engine.settings.quest_rules);
    if (!record && wants_report)
        report(engine.gi, keyword, " ", pieces[0], " failed due to nonexistence");
    return record;
}

// Rooms and the game record have no parent, so only a placed object exists. Quest's games
// use exists as "has been shown": a hidden object does not exist until show.
bool condition_exists(keth_implementation& engine, const std::string& text, unsigned start,
                      unsigned pos)
{
    const ObjectRecord* record = find_object_reported(engine, text, start, pos, "exists");
    if (!record || record->parent.empty())
        return false;
    return !engine.settings.quest_rules || !engine.has_obj_property(record->name, "hidden");
}

bool condition_flag(keth_implementation& engine, const std::string& text, unsigned start,
                    unsigned pos)
{
    std::string tok = next_after(text, pos);
    if (!is_param(tok))
        return fail(engine.gi, "expected parameter after flag in ", view_from(text, start));
    return engine.has_obj_property(
        "game", flag_property(trim(engine.eval_param(tok)), engine.settings.quest_rules));
}

// got and here: the object the parameter names (as typed, in name), reported when there is
// none.
const ObjectRecord* find_object_named(keth_implementation& engine, const std::string& text,
                                      unsigned start, unsigned pos, const char* keyword,
                                      std::string& name)
{
    std::string tok = next_after(text, pos);
    if (!is_param(tok)) {
        report(engine.gi, "expected parameter after ", keyword, " in ", view_from(text, start));
        return nullptr;
    }
    name = trim(engine.eval_param(tok));
    const ObjectRecord* record =
        find_record(std::as_const(engine.state.objs), name, engine.settings.quest_rules);
    if (!record)
        report(engine.gi, "No object ", name, " found while evaling ", view_from(text, start));
    return record;
}

bool condition_got(keth_implementation& engine, const std::string& text, unsigned start,
                   unsigned pos)
{
    std::string name;
    const ObjectRecord* record = find_object_named(engine, text, start, pos, "got", name);
    return record && record->parent == "inventory";
}

bool condition_here(keth_implementation& engine, const std::string& text, unsigned start,
                    unsigned pos)
{
    std::string name;
    const ObjectRecord* record = find_object_named(engine, text, start, pos, "here", name);
    if (!record)
        return false;
    // Quest counts an invisible object (present, only not listed) as here, a hidden one not.
    const char* absent = engine.settings.quest_rules ? "hidden" : "invisible";
    return record->parent == engine.state.location &&
           !engine.has_obj_property(name, absent);
}

bool condition_is(keth_implementation& engine, const std::string& text, unsigned start,
                  unsigned pos)
{
    std::string tok = next_after(text, pos);
    if (!is_param(tok))
        return fail(engine.gi, "expected parameter after is in ", view_from(text, start));
    std::string value = engine.eval_param(tok);
    std::optional<bool> result =
        compare_is(value, engine.settings.quest_rules, engine.gf.quest4());
    if (!result)
        return fail(engine.gi, "Bad is condition ", value, " in ", view_from(text, start));
    return *result;
}

bool condition_property(keth_implementation& engine, const std::string& text, unsigned start,
                        unsigned pos)
{
    return object_test(engine, text, start, pos, &keth_implementation::has_obj_property);
}

bool condition_real(keth_implementation& engine, const std::string& text, unsigned start,
                    unsigned pos)
{
    return find_object_reported(engine, text, start, pos, "real") != nullptr;
}

using condition_handler = bool (*)(keth_implementation&, const std::string&, unsigned,
                                   unsigned);

using condition_entry = keyword_row<condition_handler>;

// Sorted by keyword for the binary search; "not" is handled before the table is consulted.
constexpr std::array condition_table{
    condition_entry{"action", &condition_action},
    condition_entry{"ask", &condition_ask},
    condition_entry{"exists", &condition_exists},
    condition_entry{"flag", &condition_flag},
    condition_entry{"got", &condition_got},
    condition_entry{"here", &condition_here},
    condition_entry{"is", &condition_is},
    condition_entry{"property", &condition_property},
    condition_entry{"real", &condition_real},
};

static_assert(is_sorted_by_keyword(condition_table), "condition_table must stay sorted");

condition_handler find_condition(std::string_view keyword)
{
    const condition_entry* row = find_keyword(condition_table, keyword);
    return row ? row->handler : nullptr;
}

// The single condition that starts at start. A run of "not"s is counted rather than
// recursed into.
bool eval_cond_at(keth_implementation& engine, const std::string& text, unsigned start)
{
    bool negate = false;
    unsigned pos = start;
    std::string keyword = next_after(text, pos);
    while (keyword == "not") {
        negate = !negate;
        start = after_token(text, pos);
        pos = start;
        keyword = next_after(text, pos);
    }
    condition_handler handler = find_condition(keyword);
    if (!handler)
        return fail(engine.gi, "Bad condition ", view_from(text, start)) != negate;
    return handler(engine, text, start, pos) != negate;
}

}  // namespace

// Each "and" or "or" hands the rest of the text to a fresh evaluation whose result is the
// whole result, so the chain runs as a loop: thousands of joiners cannot exhaust the stack.
// A or B and C is A and C: the first "and" anywhere decides before any "or" is looked at.
bool keth_implementation::eval_conds(const std::string& text)
{
    // Functions called from a condition nest through it, and its frames cost about as much
    // stack as a statement's, so it counts as a level of run_script's depth.
    depth_guard guard(script_depth);
    joiners found = find_joiners(text);
    std::size_t next_and = 0;
    std::size_t next_or = 0;
    unsigned start = 0;
    bool result = true;
    for (;;) {
        trace("eval_conds: ", std::string_view(text).substr(start), "\n");
        unsigned tok_start = start;
        unsigned tok_end = start;
        if (next_token(text, tok_start, tok_end).empty()) {
            result = true;
            break;
        }
        result = eval_cond_at(*this, text, start);
        while (next_and < found.ands.size() && found.ands[next_and] <= start)
            ++next_and;
        while (next_or < found.ors.size() && found.ors[next_or] <= start)
            ++next_or;
        if (next_and < found.ands.size()) {
            if (!result)
                break;
            start = after_token(text, found.ands[next_and]);
        } else if (next_or < found.ors.size()) {
            if (result)
                break;
            start = after_token(text, found.ors[next_or]);
        } else {
            break;
        }
    }
    trace("eval_conds: ", result ? "true" : "false", "\n");
    return result;
}
