// statements-flow.cpp: if, repeat, both for loops, choose, and the statements that run
// other script: do, doaction, exec, goto and return.
#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "script/depth-guard.h"
#include "script/line-pieces.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

class else_index;

// Where the words of an if statement stand, and what one level of a chain of nested ifs
// knows for the next. The scan runs in its own frame, so that the then-part, which may nest
// hundreds deep, does not carry its tokens. Positions are in the line; the script the if
// stands in ends earlier when it is a part of an if before it.
struct if_parts {
    bool has_then = false;
    bool has_else = false;
    // This level is the then-part of the one before, so no else follows at that one's depth.
    bool in_then_part = false;
    // The braces this level's part opened before its if: they count with its condition's.
    unsigned braces = 0;
    unsigned then_word = 0;   // start of "then"
    unsigned then_start = 0;  // one past its end
    unsigned else_word = 0;   // start of the else that counts, or the end of the script
    unsigned else_end = 0;
    std::unique_ptr<else_index> elses;  // once a chain needs it
};

// Every "else" of a script from one point on, by its brace depth there and then by place:
// the else of a level at depth d is the first one at d after its "then". Built only for a
// chain of nested ifs whose conditions or parts open or close braces, where each level would
// otherwise read the rest of the line again.
class else_index {
public:
    else_index(std::string_view text, unsigned from)
    {
        unsigned tok_start = from;
        unsigned tok_end = from;
        std::int64_t depth = 0;
        for (std::string_view tok = next_token_view(text, tok_start, tok_end); !tok.empty();
             tok = next_token_view(text, tok_start, tok_end)) {
            depth += brace_balance(tok);
            if (tok == "else")
                elses_.push_back({depth, tok_start, tok_end});
        }
        std::stable_sort(elses_.begin(), elses_.end(),
                         [](const entry& a, const entry& b) { return a.depth < b.depth; });
    }

    // The next level's else, before end; the braces of its condition move the depth it
    // looks at.
    void find(std::int64_t balance, unsigned end, if_parts& parts)
    {
        depth_ += balance;
        const entry key{depth_, parts.then_start, 0};
        const auto it = std::lower_bound(elses_.begin(), elses_.end(), key,
                                         [](const entry& a, const entry& b) {
                                             return a.depth != b.depth ? a.depth < b.depth
                                                                       : a.start < b.start;
                                         });
        if (it == elses_.end() || it->depth != depth_ || it->start >= end)
            return;
        parts.has_else = true;
        parts.else_word = it->start;
        parts.else_end = it->end;
    }

private:
    struct entry {
        std::int64_t depth;
        unsigned start;
        unsigned end;
    };
    std::vector<entry> elses_;
    std::int64_t depth_ = 0;  // of the level last looked up, from where the index starts
};

// The first "else" outside braces after "then".
void find_if_else(std::string_view text, if_parts& parts)
{
    unsigned tok_start = parts.then_start - 1;
    unsigned tok_end = parts.then_start - 1;
    std::int64_t depth = 0;
    for (std::string_view tok = next_token_view(text, tok_start, tok_end); !tok.empty();
         tok = next_token_view(text, tok_start, tok_end)) {
        depth += brace_balance(tok);
        if (depth == 0 && tok == "else") {
            parts.has_else = true;
            parts.else_word = tok_start;
            parts.else_end = tok_end;
            return;
        }
    }
}

// Out of line: inlined, its tokens cost 40 bytes more a level of a function called in an
// if's condition, 20 in nested loops (the stack test). A then-part runs on in place, and no
// else follows in it at its if's depth, so a nested if whose part and condition leave the
// braces as they were has none either, and one that opens or closes some looks it up in the
// index.
[[gnu::noinline]] void find_if_parts(std::string_view text, unsigned pos, if_parts& parts)
{
    parts.has_then = false;
    parts.has_else = false;
    unsigned tok_start = pos;
    unsigned tok_end = pos;
    // The braces from the part's start through "then", counted only where a chain needs
    // them.
    const bool chained = parts.in_then_part || parts.elses;
    std::int64_t balance = parts.braces;
    std::string_view tok;
    do {
        tok = next_token_view(text, tok_start, tok_end);
        if (tok.empty())
            return;
        if (chained)
            balance += brace_balance(tok);
    } while (tok != "then");
    parts.has_then = true;
    parts.then_word = tok_start;
    parts.then_start = tok_end + 1;
    parts.else_word = static_cast<unsigned>(text.size());

    const auto end = static_cast<unsigned>(text.size());
    if (parts.elses) {
        parts.elses->find(balance, end, parts);
    } else if (!parts.in_then_part) {
        find_if_else(text, parts);
    } else if (balance != 0) {
        parts.elses = std::make_unique<else_index>(text, parts.then_start);
        parts.elses->find(0, end, parts);
    }
}

bool holds_between(keth_implementation& engine, const std::string& line, unsigned from,
                   unsigned to)
{
    return engine.eval_conds(line_between(line, from, to));
}

// A loop lets its moves out of the room be tallied; whatever ends it, the room's lists are
// written before anything outside the loop can read them.
class room_list_scope {
public:
    explicit room_list_scope(keth_implementation& engine) : engine_(engine)
    {
        ++engine_.object_loops;
    }
    ~room_list_scope()
    {
        --engine_.object_loops;
        try {
            engine_.end_room_list_tally();
        } catch (...) {
            // Unwinding already: the lists stay as they were; nothing reads them before the
            // turn's error is handled.
        }
    }
    room_list_scope(const room_list_scope&) = delete;
    room_list_scope& operator=(const room_list_scope&) = delete;

private:
    keth_implementation& engine_;
};

}  // namespace

// An "else" counts only outside braces, so one inside a braced statement is that
// statement's own. The then-part gets the caller's return value: a return there is seen.
// A part that is itself an if statement, or a braced script, is run here, in the same line,
// one script level deeper each as run_script would count them: a chain of thousands of
// nested ifs or else-ifs, bare or braced, copies nothing of the rest of the line per level,
// nor reads the rest of it again.
void keth_implementation::statement_if(const std::string& line, unsigned pos,
                                       std::string& return_value)
{
    struct depth_restore {
        int& depth;
        int saved;
        ~depth_restore() { depth = saved; }
    } restore{script_depth, script_depth};
    // The script the if being run stands in: the line, or a part of an if before it, which
    // ends where its else or its closing brace stands.
    std::string_view text = line;
    unsigned start = 0;  // where the if statement being run starts in line
    // Braces keep a return inside them to themselves, as their own script would.
    std::string* value = &return_value;
    std::string braced_value;
    bool unclosed = false;  // no "}" is left before the end of text
    if_parts parts;
    for (;;) {
        find_if_parts(text, pos, parts);
        if (!parts.has_then)
            return report(gi, "Expected then in if: ", text.substr(start));
        unsigned from = 0;
        unsigned to = 0;
        if (holds_between(*this, line, pos + 1, parts.then_word)) {
            if (parts.then_start >= parts.else_word)
                return;
            from = parts.then_start;
            to = parts.else_word;
            parts.in_then_part = true;
        } else if (parts.has_else) {
            from = parts.else_end;
            to = static_cast<unsigned>(text.size());
            parts.in_then_part = false;
        } else {
            return;
        }
        // Into the part's braces, one level each, until its if or any other statement.
        parts.braces = 0;
        for (;;) {
            const std::string_view part = text.substr(0, to);
            unsigned tok_start = from;
            unsigned tok_end = from;
            const std::string_view tok = next_token_view(part, tok_start, tok_end);
            const bool braced = !tok.empty() && tok[0] == '{';
            unsigned close = to;
            if (braced && !unclosed) {
                const std::size_t last = part.rfind('}');
                if (last == std::string_view::npos || last < tok_start)
                    unclosed = true;
                else
                    close = static_cast<unsigned>(last);
            }
            // A part ending in "else}" would end in an else of its own that the line's
            // tokens do not have: it is left to run_script.
            const bool own_else = close < to && close - tok_start > 4 &&
                                  part.substr(close - 4, 4) == "else";
            if ((tok != "if" && !braced) || own_else)
                return run_script(line_between(line, from, to), *value);
            ++script_depth;
            if (!enter_script_level(part.substr(from)))
                return;
            if (!braced) {
                // An if reached through braces or before an else is run_script's statement.
                if (room_list.valid && (parts.braces != 0 || to < text.size()))
                    end_room_list_tally();
                text = part;
                start = from;
                pos = tok_end;
                break;
            }
            value = &braced_value;
            ++parts.braces;
            from = tok_start + 1;
            to = close;
        }
    }
}

// The body is the text from the last "do" on, itself a do statement naming a procedure.
void keth_implementation::statement_repeat(const std::string& line, unsigned pos, std::string&)
{
    std::string word = next_after(line, pos);
    if (word != "while" && word != "until")
        return report(gi, "Expected while or until after repeat in ", line);
    bool until = word == "until";

    unsigned cond_start = pos;
    unsigned tok_start = pos;
    unsigned tok_end = pos;
    bool has_do = false;
    unsigned do_start = 0;
    for (std::string tok = next_token(line, tok_start, tok_end); !tok.empty();
         tok = next_token(line, tok_start, tok_end)) {
        if (tok == "do") {
            has_do = true;
            do_start = tok_start;
        }
    }
    if (!has_do)
        return report(gi, "No script found after condition in ", line);
    std::string condition = trim(line_between(line, cond_start, do_start));
    std::string body = trim(line_from(line, do_start));

    trace("repeat ", word, ": condition '", condition, "', body '", body, "'\n");
    // Unbounded, as the language has it; the statement budget of the call ends an endless one.
    const room_list_scope scope(*this);
    const line_statement statement = find_line_statement(body);
    while (statement_budget != 0 && eval_conds(condition) != until)
        run_loop_body(body, statement);
    trace("repeat ", word, ": done\n");
}

namespace {

// The loops over objects, rooms and exits stay out of line: inlined into statement_for,
// their locals would join the frame that nested counting loops carry at every level (36 and
// 40 bytes more a level, 224 and 436 under ASan; the stack test).

// The object count is re-read on every pass, and each record's parent at its own turn.
[[gnu::noinline]] void for_each_object(keth_implementation& engine, const std::string& line,
                                       unsigned pos)
{
    std::string where = next_after(line, pos);
    bool everywhere = where == "game";
    std::string place;
    if (!everywhere) {
        if (!is_param(where))
            return report(engine.gi, "Unrecognized script ", line);
        place = trim(engine.eval_param(where));
    }
    const std::string body = line_from(line, pos);
    const room_list_scope scope(engine);
    const auto statement = engine.find_line_statement(body);
    const std::string variable = "quest.thing";
    const auto& objs = std::as_const(engine.state.objs);
    for (std::size_t i = 0; i < objs.size() && engine.statement_budget != 0; ++i) {
        if (!everywhere && objs[i].parent != place)
            continue;
        std::string name = objs[i].name;
        engine.set_svar(variable, name);
        engine.run_loop_body(body, statement);
    }
}

// "for each room in game" and "for each exit in <room> | game", with #quest.thing#.
[[gnu::noinline]] void for_each_room_or_exit(keth_implementation& engine,
                                             const std::string& line, unsigned pos, bool rooms)
{
    const std::string where = next_after(line, pos);
    std::vector<std::string> places;
    if (where == "game") {
        for (unsigned i = 0; i < engine.gf.block_count("room"); ++i)
            places.push_back(engine.gf.block("room", i).name);
    } else if (!rooms && is_param(where)) {
        places.push_back(trim(engine.eval_param(where)));
    } else {
        return report(engine.gi, "Unrecognized script ", line);
    }
    const std::string body = line_from(line, pos);
    const auto statement = engine.find_line_statement(body);
    for (const std::string& room : places) {
        const std::vector<std::string> things = rooms ? std::vector<std::string>{room}
                                                      : engine.exit_objects(room);
        for (const std::string& thing : things) {
            if (engine.statement_budget == 0)
                return;
            engine.set_svar("quest.thing", thing);
            engine.run_loop_body(body, statement);
        }
    }
}

// The end value is excluded, and the variable is re-read on every pass so the body may
// change it. Quest's loop includes its end value, counting down when the step is negative.
void for_count(keth_implementation& engine, const std::string& line, const std::string& param,
               unsigned body_start)
{
    std::vector<std::string> pieces = split_param(engine.eval_param(param));
    if (pieces.size() < 3)
        return report(engine.gi, "Expected at least 3 elements in param in ", line);
    const std::string& name = pieces[0];
    int end = parse_int(pieces[2]);
    int step = pieces.size() > 3 ? parse_int(pieces[3]) : 1;
    std::string body = line_from(line, body_start);

    engine.set_ivar(name, parse_int(pieces[1]));
    const room_list_scope scope(engine);
    auto more = [&](int i) {
        if (!engine.settings.quest_rules)
            return i < end;
        return step < 0 ? i >= end : i <= end;
    };
    const auto statement = engine.find_line_statement(body);
    while (engine.statement_budget != 0 && more(engine.get_ivar(name))) {
        engine.run_loop_body(body, statement);
        engine.set_ivar(name, clamp_int(static_cast<std::int64_t>(engine.get_ivar(name)) + step));
    }
}

}  // namespace

void keth_implementation::statement_for(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (tok == "each") {
        const std::string what = next_after(line, pos);
        const bool quest4_kind = gf.quest4() && (what == "room" || what == "exit");
        if ((what != "object" && !quest4_kind) || next_after(line, pos) != "in")
            return report(gi, "Unrecognized script ", line);
        if (quest4_kind)
            return for_each_room_or_exit(*this, line, pos, what == "room");
        return for_each_object(*this, line, pos);
    }
    if (is_param(tok))
        return for_count(*this, line, tok, pos);
    report(gi, "Unrecognized script ", line);
}

void keth_implementation::statement_choose(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after choose in ", line);
    std::string name = eval_param(tok);
    const KethBlock* block = gf.find_by_name("selection", name);
    if (!block)
        return report(gi, "No selection called ", name, " found");

    std::string prompt;
    std::vector<std::string> choices;
    std::vector<std::string> scripts;
    for (const std::string& block_line : block->lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        std::string word = first_token(block_line, tok_start, tok_end);
        std::string param = next_after(block_line, tok_end);
        if (word == "info") {
            if (!is_param(param))
                report(gi, "Expected parameter after info in ", block_line);
            else
                prompt = eval_param(param);
        } else if (word == "choice") {
            if (!is_param(param)) {
                report(gi, "Expected parameter after choice in ", block_line);
            } else {
                choices.push_back(eval_param(param));
                scripts.push_back(line_from(block_line, tok_end));
            }
        } else {
            report(gi, "Bad line ", block_line, " in selection");
        }
    }
    if (choices.empty())
        return report(gi, "No choices in selection ", block->name);

    unsigned chosen = gi->make_choice(prompt, choices);
    // A front end must answer with a valid index; a broken one is ignored, not trusted.
    if (chosen < scripts.size())
        run_script(scripts[chosen]);
}

void keth_implementation::statement_do(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after do in ", line);
    run_procedure_call(eval_param(tok));
}

void keth_implementation::statement_doaction(const std::string& line, unsigned pos,
                                             std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after doaction in ", line);
    semicolon_split split = split_semicolon(eval_param(tok));
    const std::string& obj = split.left;
    const std::string& action = split.found ? split.right : split.left;
    std::string script;
    if (!get_obj_action(obj, action, script))
        return report(gi, "No action defined for ", obj, " // ", action);
    run_obj_action(obj, script);
}

// A bad modifier is reported, and the command still runs as if it were not there.
void keth_implementation::statement_exec(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after exec in ", line);
    semicolon_split split = split_semicolon(eval_param(tok));
    bool normal = false;
    if (split.found) {
        if (split.right == "normal")
            normal = true;
        else
            report(gi, "Bad ", split.right, " in exec in ", line);
    }
    // Command interpretation takes about a statement's worth of stack: one more level.
    depth_guard guard(script_depth);
    interpret_command(split.left, true, normal);
}

void keth_implementation::statement_goto(const std::string& line, unsigned pos, std::string&)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after goto in ", line);
    std::string room = trim(eval_param(tok));
    if (!gf.find_by_name("room", room))
        report(gi, "No room ", room, " to go to in ", line);
    goto_room(room);
}

// Execution goes on after a return: the last one run decides a function's value.
void keth_implementation::statement_return(const std::string& line, unsigned pos,
                                           std::string& return_value)
{
    std::string tok = next_after(line, pos);
    if (!is_param(tok))
        return report(gi, "Expected parameter after return in ", line);
    return_value = eval_param(tok);
}
