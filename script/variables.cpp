// variables.cpp: the game's numeric and string variables, their array elements and onchange.
#include <cstddef>
#include <string>
#include <utility>

#include "runner/keth-impl.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "state/record-lookup.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

constexpr int undefined_int = -32767;
// No real game comes near either bound; both only stop game text from exhausting memory
// or the stack.
constexpr int max_element_index = 1000000;
constexpr int max_index_nesting = 64;

const std::string variable_kind = "variable";

enum class RefKind { Plain, Element, Bad };

// A variable name as written: plain, base[index], or a "[" without the closing "]".
// Only an element reference fills in base and index.
struct VarRef {
    RefKind kind = RefKind::Plain;
    std::string base;
    std::string index;
};

VarRef split_var_ref(const std::string& name)
{
    auto open = name.find('[');
    if (open == std::string::npos)
        return {RefKind::Plain, "", ""};
    if (name.back() != ']')
        return {RefKind::Bad, "", ""};
    return {RefKind::Element, name.substr(0, open), name.substr(open + 1, name.size() - open - 2)};
}

bool all_digits(const std::string& s)
{
    for (char c : s) {
        if (!is_digit(c))
            return false;
    }
    return true;
}

bool index_in_bounds(int index)
{
    return index >= 0 && index <= max_element_index;
}

// The block's onchange script: the last onchange line wins; "" when there is none. Out of
// line, the scan's tokens stay off the onchange recursion: inlined, it costs 128 bytes more
// a level (the stack test's "onchange" case).
[[gnu::noinline]] std::string onchange_script(const KethBlock& block)
{
    std::string script;
    for (const std::string& line : block.lines) {
        // Every write of element 0 scans these lines; most of them are not onchange lines.
        if (line.find("onchange") == std::string::npos)
            continue;
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "onchange")
            continue;
        script = tok_end + 1 < line.size() ? trim(line.substr(tok_end + 1)) : "";
    }
    return script;
}

// Runs on every write of element 0, even when the value is unchanged; the script may write
// variables again, and run_script's own depth limit bounds that.
void run_onchange(keth_implementation& engine, const std::string& name)
{
    // Every write of element 0 comes here, so the kind index is looked up once per write.
    auto kind = engine.gf.type_indecies.find(variable_kind);
    if (kind == engine.gf.type_indecies.end())
        return;
    // Among many blocks, the name index answers for the names no variable block has, which
    // are most writes (the engine's own quest.* variables among them), without a walk; a
    // block the exact comparison below accepts is always one the index finds. A few blocks
    // are walked faster than the index is asked.
    if (kind->second.size() > 16 && !engine.gf.find_by_name(variable_kind, name))
        return;
    for (std::size_t b = 0; b < kind->second.size(); ++b) {
        auto ix = static_cast<std::size_t>(kind->second[b]);
        if (ix >= engine.gf.blocks.size() || engine.gf.blocks[ix].name != name)
            continue;
        std::string script = onchange_script(engine.gf.blocks[ix]);
        if (!script.empty())
            engine.run_script(script);
    }
}

int get_ivar_nested(keth_implementation& engine, const std::string& name, int depth);

// The index of an element reference; depth bounds nesting such as a[b[c[1]]].
int eval_var_index(keth_implementation& engine, const std::string& name,
                   const std::string& index_text, int depth)
{
    if (all_digits(index_text))
        return parse_int(index_text);
    if (depth >= max_index_nesting) {
        report(engine.gi, "Array index nested too deeply in ", name);
        return undefined_int;
    }
    return get_ivar_nested(engine, index_text, depth + 1);
}

int get_ivar_nested(keth_implementation& engine, const std::string& name, int depth)
{
    VarRef ref = split_var_ref(name);
    switch (ref.kind) {
    case RefKind::Plain:
        return engine.get_ivar(name, 0);
    case RefKind::Bad:
        trace("get_ivar: Badly formatted name ", name, "\n");
        return undefined_int;
    case RefKind::Element:
        break;
    }
    trace("get_ivar: ", name, " is element [", ref.index, "] of ", ref.base, "\n");
    return engine.get_ivar(ref.base, eval_var_index(engine, name, ref.index, depth));
}

}  // namespace

int keth_implementation::get_ivar(const std::string& name)
{
    return get_ivar_nested(*this, name, 0);
}

int keth_implementation::get_ivar(const std::string& name, int index)
{
    const IVarRecord* var = find_record(std::as_const(state.ivars), name, settings.quest_rules);
    if (!var) {
        trace("get_ivar: Tried to read undefined int '", name, "' [", index, "]\n");
        return undefined_int;
    }
    // A negative index reads past the end, as any index beyond the last element does.
    return var->get(static_cast<unsigned>(index));
}

std::string keth_implementation::get_svar(const std::string& name)
{
    VarRef ref = split_var_ref(name);
    switch (ref.kind) {
    case RefKind::Plain:
        return get_svar(name, 0);
    case RefKind::Bad:
        trace("get_svar: Badly formatted name ", name, "\n");
        return "";
    case RefKind::Element:
        break;
    }
    trace("get_svar: ", name, " is element [", ref.index, "] of ", ref.base, "\n");
    return get_svar(ref.base, eval_var_index(*this, name, ref.index, 0));
}

std::string keth_implementation::get_svar(const std::string& name, int index)
{
    if (room_list.due && (is_named(name, "quest.objects", settings.quest_rules) ||
                          is_named(name, "quest.formatobjects", settings.quest_rules)))
        settle_room_list();
    const SVarRecord* var = find_record(std::as_const(state.svars), name, settings.quest_rules);
    if (!var) {
        trace("get_svar(,): Tried to read undefined string '", name, "' [", index, "]\n");
        return "";
    }
    return var->get(static_cast<unsigned>(index));
}

void keth_implementation::set_ivar(const std::string& name, int value)
{
    VarRef ref = split_var_ref(name);
    switch (ref.kind) {
    case RefKind::Plain:
        set_ivar(name, 0, value);
        return;
    case RefKind::Bad:
        trace("set_ivar: Badly formatted name ", name, "\n");
        return;
    case RefKind::Element:
        set_ivar(ref.base, eval_var_index(*this, name, ref.index, 0), value);
        return;
    }
}

void keth_implementation::set_ivar(const std::string& name, int index, int value)
{
    if (!index_in_bounds(index)) {
        report(gi, "Array index ", index, " out of range for ", name);
        return;
    }
    IVarRecord* var = find_record(state.ivars, name, settings.quest_rules);
    if (!var && find_record(std::as_const(state.svars), name, settings.quest_rules)) {
        report(gi, "Defining ", name, " as numeric variable when there is already a string variable",
               " of that name.");
        return;
    }
    const std::size_t have = var ? var->data.size() : 0;
    const std::size_t wanted = static_cast<std::size_t>(index) + 1;
    if (wanted > have) {
        const std::size_t record = var ? 0 : sizeof(IVarRecord) + name.size();
        if (!state.reserve_bytes(record + (wanted - have) * sizeof(int))) {
            report(gi, "No room left for game data, not writing ", name);
            return;
        }
    }
    if (!var) {
        state.ivars.push_back(IVarRecord{{}, name});
        var = &state.ivars.back();
    }
    var->set(static_cast<unsigned>(index), value);
    if (index == 0)
        run_onchange(*this, name);
}

void keth_implementation::set_svar(const std::string& name, const std::string& value)
{
    VarRef ref = split_var_ref(name);
    switch (ref.kind) {
    case RefKind::Plain:
        set_svar(name, 0, value);
        return;
    case RefKind::Bad:
        trace("set_svar: Badly formatted name ", name, "\n");
        return;
    case RefKind::Element:
        set_svar(ref.base, eval_var_index(*this, name, ref.index, 0), value);
        return;
    }
}

void keth_implementation::set_svar(const std::string& name, int index, const std::string& value)
{
    if (!index_in_bounds(index)) {
        report(gi, "Array index ", index, " out of range for ", name);
        return;
    }
    SVarRecord* var = find_record(state.svars, name, settings.quest_rules);
    if (!var && find_record(std::as_const(state.ivars), name, settings.quest_rules)) {
        report(gi, "Defining ", name, " as string variable when there is already a numeric variable",
               " of that name.");
        return;
    }
    const std::size_t have = var ? var->data.size() : 0;
    const std::size_t wanted = static_cast<std::size_t>(index) + 1;
    std::size_t more = value.size();
    std::size_t less = 0;
    if (wanted > have) {
        const std::size_t record = var ? 0 : sizeof(SVarRecord) + name.size();
        more += record + (wanted - have) * sizeof(std::string);
    } else {
        less = var->data[static_cast<std::size_t>(index)].size();
    }
    if (!state.reserve_bytes(more, less)) {
        report(gi, "No room left for game data, not writing ", name);
        return;
    }
    if (!var) {
        state.svars.push_back(SVarRecord{{}, name});
        var = &state.svars.back();
    }
    var->set(static_cast<unsigned>(index), value);
    if (index == 0)
        run_onchange(*this, name);
}
