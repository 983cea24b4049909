// statements.cpp: running one statement: the keyword table, nesting depth and the budget.
#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "script/depth-guard.h"
#include "script/keyword-table.h"
#include "script/line-pieces.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// Procedures, functions, onchange scripts, exec and goto all nest through run_script, so
// this one bound keeps a recursive game off the end of the stack. Games do recurse: one
// that counts to 100 by calling itself nests about 300 levels. Under AddressSanitizer the
// costliest paths (a function called from a condition, an onchange script that writes its
// own variable) take 3 to 4 KB a level, so 800 levels stay under about 3.3 MB, well inside
// a default 8 MB stack; a plain build needs under 1 KB a level.
constexpr int max_script_depth = 800;

using statement_handler = void (keth_implementation::*)(const std::string&, unsigned,
                                                        std::string&);

using statement_entry = keyword_row<statement_handler>;

using K = keth_implementation;

// Sorted by keyword for the binary search. The statements mapped to statement_unrecognized
// are ASL that this interpreter does not carry out; they are reported like unknown words.
constexpr std::array statement_table{
    statement_entry{"action", &K::statement_action},
    statement_entry{"add", &K::statement_add},
    statement_entry{"animate", &K::statement_media},
    statement_entry{"background", &K::statement_background},
    statement_entry{"choose", &K::statement_choose},
    statement_entry{"clear", &K::statement_clear},
    statement_entry{"clone", &K::statement_clone},
    statement_entry{"close", &K::statement_close},
    statement_entry{"conceal", &K::statement_conceal},
    statement_entry{"create", &K::statement_create},
    statement_entry{"debug", &K::statement_debug},
    statement_entry{"dec", &K::statement_dec},
    statement_entry{"destroy", &K::statement_destroy},
    statement_entry{"disconnect", &K::statement_unrecognized},
    statement_entry{"displaytext", &K::statement_displaytext},
    statement_entry{"do", &K::statement_do},
    statement_entry{"doaction", &K::statement_doaction},
    statement_entry{"dontprocess", &K::statement_dontprocess},
    statement_entry{"enter", &K::statement_enter},
    statement_entry{"exec", &K::statement_exec},
    statement_entry{"extract", &K::statement_media},
    statement_entry{"flag", &K::statement_flag},
    statement_entry{"font", &K::statement_unrecognized},
    statement_entry{"for", &K::statement_for},
    statement_entry{"foreground", &K::statement_foreground},
    statement_entry{"give", &K::statement_give},
    statement_entry{"goto", &K::statement_goto},
    statement_entry{"helpclear", &K::statement_unrecognized},
    statement_entry{"helpclose", &K::statement_unrecognized},
    statement_entry{"helpdisplaytext", &K::statement_unrecognized},
    // A console has no help window: its text is the story's.
    statement_entry{"helpmsg", &K::statement_msg},
    statement_entry{"hide", &K::statement_hide},
    statement_entry{"if", &K::statement_if},
    statement_entry{"inc", &K::statement_inc},
    statement_entry{"lock", &K::statement_lock},
    statement_entry{"lose", &K::statement_lose},
    statement_entry{"mailto", &K::statement_unrecognized},
    statement_entry{"modvolume", &K::statement_media},
    statement_entry{"move", &K::statement_move},
    statement_entry{"msg", &K::statement_msg},
    statement_entry{"msgto", &K::statement_unrecognized},
    statement_entry{"open", &K::statement_open},
    statement_entry{"outputoff", &K::statement_unrecognized},
    statement_entry{"outputon", &K::statement_unrecognized},
    statement_entry{"panes", &K::statement_unrecognized},
    statement_entry{"pause", &K::statement_pause},
    statement_entry{"picture", &K::statement_media},
    statement_entry{"playerlose", &K::statement_playerlose},
    statement_entry{"playerwin", &K::statement_playerwin},
    statement_entry{"playmidi", &K::statement_media},
    statement_entry{"playmod", &K::statement_media},
    statement_entry{"playmp3", &K::statement_media},
    statement_entry{"playwav", &K::statement_media},
    statement_entry{"property", &K::statement_property},
    statement_entry{"remove", &K::statement_remove},
    statement_entry{"repeat", &K::statement_repeat},
    statement_entry{"return", &K::statement_return},
    statement_entry{"reveal", &K::statement_reveal},
    statement_entry{"say", &K::statement_say},
    statement_entry{"select", &K::statement_select},
    statement_entry{"set", &K::statement_set},
    statement_entry{"setstring", &K::statement_setstring},
    statement_entry{"setvar", &K::statement_setvar},
    statement_entry{"shell", &K::statement_unrecognized},
    statement_entry{"shellexe", &K::statement_unrecognized},
    statement_entry{"show", &K::statement_show},
    statement_entry{"speak", &K::statement_speak},
    statement_entry{"stop", &K::statement_stop},
    statement_entry{"timeroff", &K::statement_timeroff},
    statement_entry{"timeron", &K::statement_timeron},
    statement_entry{"type", &K::statement_unrecognized},
    statement_entry{"unlock", &K::statement_unlock},
    statement_entry{"wait", &K::statement_wait},
    statement_entry{"with", &K::statement_unrecognized},
};

static_assert(is_sorted_by_keyword(statement_table), "statement_table must stay sorted");

statement_handler find_statement(std::string_view keyword)
{
    const statement_entry* row = find_keyword(statement_table, keyword);
    return row ? row->handler : &K::statement_unrecognized;
}

// { msg <a> } and {msg <a>} alike: the text between the first "{" and the last "}". Out of
// line: inlined, its copy of the text sits in run_script's frame at every level of every
// nesting (+96 bytes a level, +336 under ASan; the stack test).
[[gnu::noinline]] void statement_braces(keth_implementation& engine, const std::string& line)
{
    std::size_t open = line.find('{');
    std::size_t close = line.rfind('}');
    std::string inner;
    if (close == std::string::npos || close < open)
        inner = line.substr(open + 1);
    else
        inner = line.substr(open + 1, close - open - 1);
    engine.run_script(inner);
}

void run_statement(keth_implementation& engine, const std::string& line,
                   const K::line_statement& statement, std::string& return_value)
{
    if (statement.braced)
        return statement_braces(engine, line);
    if (!statement.handler)
        return;
    if (engine.room_list.valid && statement.handler != &K::statement_give &&
        statement.handler != &K::statement_lose && statement.handler != &K::statement_move)
        engine.end_room_list_tally();
    (engine.*statement.handler)(line, statement.keyword_end, return_value);
}

}  // namespace

semicolon_split split_semicolon(const std::string& value)
{
    std::size_t semi = value.find(';');
    if (semi == std::string::npos)
        return {trim(value), "", false};
    return {trim(value.substr(0, semi)), trim(value.substr(semi + 1)), true};
}

void keth_implementation::run_script(const std::string& line)
{
    std::string scratch;
    run_script(line, scratch);
}

bool keth_implementation::enter_script_level(std::string_view line)
{
    if (script_depth > max_script_depth) {
        report(gi, "Scripts nested more than ", max_script_depth, " deep, abandoning ", line);
        return false;
    }
    // Once the call's budget is spent, every statement is a no-op until the call ends.
    if (!statement_allowed())
        return false;
    trace("run_script: ", line, "\n");
    return true;
}

void keth_implementation::run_script(const std::string& line, std::string& return_value)
{
    depth_guard guard(script_depth);
    if (!enter_script_level(line))
        return;
    run_statement(*this, line, find_line_statement(line), return_value);
}

keth_implementation::line_statement keth_implementation::find_line_statement(
    const std::string& line)
{
    unsigned tok_start = 0;
    unsigned tok_end = 0;
    const std::string_view keyword = next_token_view(line, tok_start, tok_end);
    if (keyword.empty())
        return {};
    if (keyword[0] == '{')
        return {nullptr, tok_end, true};
    return {find_statement(keyword), tok_end, false};
}

void keth_implementation::run_loop_body(const std::string& body, const line_statement& statement)
{
    depth_guard guard(script_depth);
    if (!enter_script_level(body))
        return;
    std::string scratch;
    run_statement(*this, body, statement, scratch);
}

void keth_implementation::statement_unrecognized(const std::string& line, unsigned,
                                                 std::string&)
{
    report(gi, "Unrecognized script ", line);
}
