// file-queries.cpp: what the game file itself says about properties, actions, types, variables.
#include <algorithm>
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "gamefile/kethfile.h"
#include "gamefile/loader.h"

#include "util/keth-assert.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// A game's type chain may loop (a type naming itself) or fan out (one type named twice at
// every level). The walk is cut at a repeated type, below a fixed depth and once it has read
// a fixed number of type lines for one question, so a strange file costs little and
// overflows nothing.
constexpr std::size_t max_type_depth = 32;
// This is 65536. The count grows by the size of the whole block when a type is entered, before its
// lines are read.
constexpr std::size_t max_type_lines = 1 << 16;

struct TypeWalk {
    std::vector<std::string> chain;
    std::size_t lines_read = 0;
    // Which lines speak of the name besides "name" and "name = value": "properties <...>"
    // for a property, "action <name> script" for an action.
    bool actions = false;
    // Whether any line read set the answer; one that says nothing leaves the caller's.
    bool spoke = false;
};

// Enters type t, whose block holds lines lines, on the walk, or says with a trace why the
// walk is cut there.
bool enter_type(TypeWalk& walk, const std::string& t, std::size_t lines)
{
    // With heavy naming heavier and heavier naming heavy, the walk enters both and is cut at the
    // second heavy. A type reached again by a separate branch is not on the chain and is read once
    // more.
    if (std::find(walk.chain.begin(), walk.chain.end(), t) != walk.chain.end()) {
        trace("Type <", t, "> inherits from itself; the chain is cut there\n");
        return false;
    }
    // Each block costs its lines plus one, so even empty types use up the limit. The test
    // subtracts rather than adds, and lines_read never passes the maximum, so the difference
    // cannot wrap. With 65530 read, 6 are left: a block of 5 lines still fits, one of 6 lines is
    // cut.
    if (walk.chain.size() >= max_type_depth || lines + 1 > max_type_lines - walk.lines_read) {
        trace("Type chain too long at <", t, ">; the chain is cut there\n");
        return false;
    }
    walk.chain.push_back(t);
    walk.lines_read += lines + 1;
    return true;
}

// Every query reads each line of a block it asks, and most lines only to see that they say
// nothing of the question: tokens and items are views into the lines, and only what an
// answer keeps, or a name the index is asked for, is copied.

std::string_view first_token_view(std::string_view line, unsigned& ts, unsigned& te)
{
    // Starting te at 0 reads from the front of the line; further calls of next_token_view with the
    // same ts and te go on behind the token just read.
    te = 0;
    return next_token_view(line, ts, te);
}

// True for a "type <t>" line, with t.
bool is_type_line(std::string_view line, std::string_view& t)
{
    unsigned ts = 0;
    unsigned te = 0;
    if (first_token_view(line, ts, te) != "type")
        return false;
    const std::string_view tok = next_token_view(line, ts, te);
    if (!is_param_view(tok))
        return false;
    // The name is a view into line and lives only as long as it does. When the answer is false, t
    // is left as it was.
    t = param_inside(tok);
    return true;
}

// Calls take with each item of a properties parameter's contents, trimmed, as split_param
// gives them (an empty contents is one empty item).
template <class Take>
void for_each_item(std::string_view contents, Take take)
{
    // There is one more item than there are semicolons: "dense; mass=4" gives "dense" and
    // "mass=4", and "dense;" gives "dense" and an empty item.
    for (std::size_t from = 0;;) {
        const std::size_t semi = contents.find(';', from);
        if (semi == std::string_view::npos) {
            take(trimmed(contents.substr(from)));
            return;
        }
        take(trimmed(contents.substr(from, semi - from)));
        from = semi + 1;
    }
}

// One item of a properties line against prop: sets the pair when the item speaks of it,
// and says whether it did.
bool apply_property_item(std::string_view item, const std::string& prop, bool& found,
                         std::string& value)
{
    if (item == prop) {
        found = true;
        value.clear();
        return true;
    }
    constexpr std::string_view negation = "not ";
    if (item.size() == negation.size() + prop.size() && item.starts_with(negation) &&
        item.substr(negation.size()) == prop) {
        found = false;
        value = "!";
        return true;
    }
    const std::size_t eq = item.find('=');
    if (eq != std::string_view::npos && trimmed(item.substr(0, eq)) == prop) {
        found = true;
        value = item.substr(eq + 1);
        return true;
    }
    return false;
}

// The key an item of a properties line defines.
std::string_view property_item_key(std::string_view item)
{
    // The "=" is looked for before "not ", so "mass=4" gives "mass" and "not lit" gives "lit". A
    // key thus says that a property is spoken of, not that it is on; get_obj_property answers
    // that.
    const std::size_t eq = item.find('=');
    if (eq != std::string_view::npos)
        return trimmed(item.substr(0, eq));
    if (item.starts_with("not "))
        return trimmed(item.substr(4));
    return item;
}

// An "action <name> script" line for action: its script, "" when the line ends at the name.
bool read_action_line(const std::string& line, const std::string& action, std::string& script)
{
    // On false, script is untouched, so a caller going through many lines keeps the answer of an
    // earlier one.
    unsigned ts = 0;
    unsigned te = 0;
    if (first_token_view(line, ts, te) != "action")
        return false;
    const std::string_view param = next_token_view(line, ts, te);
    if (!is_param_view(param) || param_inside(param) != action)
        return false;
    // te stands just behind the parameter and one more character, the space, is skipped. In
    // "action <ring> msg <Hi>" the parameter ends at index 12, te is 13 and the script starts at
    // 14 with "msg". The size test keeps the start inside the line when nothing follows the name.
    if (te + 1 < line.size())
        script.assign(line, te + 1);
    else
        script.clear();
    return true;
}

// A type's "properties" and "action" lines, read like an object's.
void read_type_line(const std::string& line, const std::string& name, bool& found,
                    std::string& value, TypeWalk& walk)
{
    if (walk.actions) {
        if (read_action_line(line, name, value)) {
            found = true;
            walk.spoke = true;
        }
        return;
    }
    unsigned ts = 0;
    unsigned te = 0;
    if (first_token_view(line, ts, te) != "properties")
        return;
    const std::string_view param = next_token_view(line, ts, te);
    if (is_param_view(param))
        for_each_item(param_inside(param), [&](std::string_view item) {
            if (apply_property_item(item, name, found, value))
                walk.spoke = true;
        });
}

// The block of type t, asked for name; null, with a trace, when the game has no such type.
const KethBlock* type_block(const KethFile& file, const std::string& t, const std::string& name)
{
    trace("  Checking type <", t, "> for prop <", name, ">\n");
    const KethBlock* block = file.find_by_name("type", t);
    if (!block)
        trace("Object of nonexistent type ", t, "\n");
    return block;
}

void walk_type_property(const KethFile& file, const std::string& t, const std::string& prop,
                        bool& found, std::string& value, TypeWalk& walk)
{
    const KethBlock* block = type_block(file, t, prop);
    if (!block)
        return;
    if (!enter_type(walk, t, block->lines.size()))
        return;
    for (const std::string& line : block->lines) {
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = first_token_view(line, ts, te);
        std::string_view inherited;
        if (first == prop) {
            const std::string_view next = next_token_view(line, ts, te);
            if (next.empty()) {
                found = true;
                value.clear();
                walk.spoke = true;
            } else if (next == "=") {
                found = true;
                value = trimmed(std::string_view(line).substr(te));
                walk.spoke = true;
            } else {
                trace("Bad line while checking ", t, " for prop ", prop, ": ", line, "\n");
            }
        } else if (is_type_line(line, inherited)) {
            walk_type_property(file, std::string(inherited), prop, found, value, walk);
        } else {
            read_type_line(line, prop, found, value, walk);
        }
    }
    walk.chain.pop_back();
}

// Collects names only, so the order of lines and types does not matter here, and the set drops
// duplicates. The loop and size limits are those of enter_type, as in the property walk.
void walk_type_keys(const KethFile& file, const std::string& t, std::set<std::string>& keys,
                    TypeWalk& walk)
{
    const KethBlock* block = file.find_by_name("type", t);
    if (!block || !enter_type(walk, t, block->lines.size()))
        return;
    for (const std::string& line : block->lines) {
        std::string_view inherited;
        if (is_type_line(line, inherited)) {
            walk_type_keys(file, std::string(inherited), keys, walk);
            continue;
        }
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = first_token_view(line, ts, te);
        // Without this, an "=" inside an action's script would be taken below for the end of a
        // property name.
        if (first == "action")
            continue;
        if (first == "properties") {
            const std::string_view param = next_token_view(line, ts, te);
            if (is_param_view(param))
                for_each_item(param_inside(param), [&](std::string_view item) {
                    keys.emplace(property_item_key(item));
                });
            continue;
        }
        // What is left are lines such as "weight = 9", which gives the key "weight".
        const std::size_t eq = line.find('=');
        if (eq != std::string::npos)
            keys.emplace(trimmed(std::string_view(line).substr(0, eq)));
    }
    walk.chain.pop_back();
}

// The variable's declared value; string_lookup selects which kind the caller expects.
std::string static_var_lookup(const KethBlock& block, const std::string& name,
                              bool string_lookup)
{
    // Stays empty when the block has no value line; with several, the last one counts. The text is
    // returned as written, without a check that a numeric value is a number.
    std::string value;
    bool is_string = false;
    for (const std::string& line : block.lines) {
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = first_token_view(line, ts, te);
        if (first == "type") {
            const std::string_view kind = next_token_view(line, ts, te);
            // The two mismatches have their own messages, so they are tested before the general
            // one. A kind that is neither word, or a type line with nothing behind it, ends at
            // "Bad variable type".
            if (!string_lookup && kind == "string")
                throw KethError("Trying to evaluate string var '" + name + "' as numeric");
            if (string_lookup && kind == "numeric")
                throw KethError("Trying to evaluate int var '" + name + "' as string");
            if (kind != (string_lookup ? "string" : "numeric"))
                throw KethError("Bad variable type " + std::string(kind));
            is_string = string_lookup;
        } else if (first == "value") {
            const std::string_view param = next_token_view(line, ts, te);
            if (!is_param_view(param))
                throw KethError("Expected param after value in " + line);
            value = param_inside(param);
        }
    }
    // A variable without a type line counts as numeric: a numeric lookup returns its value, a
    // string lookup throws here.
    if (string_lookup && !is_string)
        throw KethError(name + " is a numeric variable");
    return value;
}

// Rooms, objects and the game block have properties and actions in the file; what names
// the question in the trace for any other name.
const KethBlock* object_block(const KethFile& file, const std::string& obj, const char* what)
{
    // The name "game" means the game block first. Without such a block it is looked up like any
    // other name.
    if (obj == "game") {
        if (const KethBlock* game = file.find_by_name("game", "game"))
            return game;
    }
    auto kind = file.obj_types.find(obj);
    if (kind == file.obj_types.end()) {
        trace("Checking ", what, " of nonexistent object ", obj, "\n");
        return nullptr;
    }
    const KethBlock* block = file.find_by_name(kind->second, obj);
    // obj_types and the blocks must agree: a name listed with a kind has a block of that kind. A
    // failure here is a broken index, not a mistake in the game.
    KETH_ASSERT(block != NULL);
    return block;
}

void read_type_property(const KethFile& file, const std::string& type, const std::string& prop,
                        bool& found, std::string& value, bool& spoke)
{
    TypeWalk walk;
    walk_type_property(file, type, prop, found, value, walk);
    spoke = walk.spoke;
}

void read_type_action(const KethFile& file, const std::string& type, const std::string& action,
                      bool& found, std::string& script, bool& spoke)
{
    const KethBlock* block = type_block(file, type, action);
    if (!block)
        return;
    // Inherited types are searched by the property walk, which is bounded on its own.
    TypeWalk walk;
    walk.actions = true;
    enter_type(walk, type, block->lines.size());
    for (const std::string& line : block->lines) {
        trace("    Comparing vs. line <", line, ">\n");
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = first_token_view(line, ts, te);
        std::string_view inherited;
        if (first == action) {
            trace("      match...");
            const std::string_view next = next_token_view(line, ts, te);
            if (next.empty()) {
                found = true;
                script.clear();
                walk.spoke = true;
                trace(" present but empty\n");
            } else if (next == "=") {
                found = true;
                script = trimmed(std::string_view(line).substr(te));
                walk.spoke = true;
                trace(" now <", script, ">\n");
            } else {
                trace(" huh?\n");
            }
        } else if (is_type_line(line, inherited)) {
            walk_type_property(file, std::string(inherited), action, found, script, walk);
        } else if (read_action_line(line, action, script)) {
            found = true;
            walk.spoke = true;
        }
    }
    spoke = walk.spoke;
}

// The file's own lines' answer. The loader asks while the file is still being built, so
// only the engine's questions (keep) use and keep the types' answers.
bool read_obj_property(const KethFile& file, const std::string& obj, const std::string& prop,
                       std::string& value, bool keep)
{
    value = "!";
    bool found = false;
    const KethBlock* block = object_block(file, obj, "property");
    if (!block)
        return false;
    for (const std::string& line : block->lines) {
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = first_token_view(line, ts, te);
        // A whole text tag, as the loader keeps it under Quest's rules.
        const bool text_tag = file.quest_rules && first == prop && is_text_tag(first);
        if (first != "type" && first != "properties" && !text_tag)
            continue;
        const std::string_view param = next_token_view(line, ts, te);
        if (!is_param_view(param)) {
            if (first == "type")
                trace("Eg_o_p: xpected parameter for type in ", line, "\n");
            else
                trace("g_o_p: Expected param on line ", line, "\n");
            continue;
        }
        if (first == "type") {
            const std::string type(param_inside(param));
            bool spoke = false;
            if (keep)
                file.get_type_property(type, prop, found, value);
            else
                read_type_property(file, type, prop, found, value, spoke);
            continue;
        }
        if (text_tag) {
            found = true;
            value = param_inside(param);
            continue;
        }
        for_each_item(param_inside(param), [&](std::string_view item) {
            apply_property_item(item, prop, found, value);
        });
    }
    return found;
}

}  // namespace

bool KethFile::get_obj_property(const std::string& obj, const std::string& prop,
                                std::string& value) const
{
    return read_obj_property(*this, obj, prop, value, true);
}

// Works like get_obj_property, but nothing negates an action: once found it stays found, and a
// later line can only replace the script. Without a match the script is "!".
bool KethFile::get_obj_action(const std::string& obj, const std::string& action,
                              std::string& script) const
{
    script = "!";
    bool found = false;
    const KethBlock* block = object_block(*this, obj, "action");
    if (!block)
        return false;
    for (const std::string& line : block->lines) {
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = first_token_view(line, ts, te);
        if (first == "type") {
            const std::string_view param = next_token_view(line, ts, te);
            // The type writes straight into the same pair, so its script replaces one from an
            // earlier line and gives way to a later one.
            if (is_param_view(param))
                get_type_action(std::string(param_inside(param)), action, found, script);
            else
                trace("Expected parameter for type in ", line, "\n");
        } else if (read_action_line(line, action, script)) {
            found = true;
        }
    }
    return found;
}

// A type's answer is the same whatever the object that asks, and is kept, only while
// traces are off: the walk writes its trace lines as it goes.
void KethFile::kept_type_answer(FileAnswers::Kind kind, const std::string& type,
                                const std::string& name, bool& found, std::string& value,
                                TypeReader read) const
{
    bool spoke = false;
    if (tracing()) {
        read(*this, type, name, found, value, spoke);
        return;
    }
    if (const FileAnswers::Answer* kept = answers_.find(kind, type, name, blocks.size())) {
        if (kept->spoke) {
            found = kept->found;
            value = kept->value;
        }
        return;
    }
    bool kept_found = false;
    std::string kept_value;
    read(*this, type, name, kept_found, kept_value, spoke);
    answers_.keep(kind, type, name, spoke, kept_found, kept_value);
    if (spoke) {
        found = kept_found;
        value = std::move(kept_value);
    }
}

void KethFile::get_type_property(const std::string& type, const std::string& prop, bool& found,
                                 std::string& value) const
{
    kept_type_answer(FileAnswers::Kind::property, type, prop, found, value, read_type_property);
}

void KethFile::get_type_action(const std::string& type, const std::string& action, bool& found,
                               std::string& script) const
{
    kept_type_answer(FileAnswers::Kind::action, type, action, found, script, read_type_action);
}

std::string KethFile::static_ivar_lookup(const std::string& name) const
{
    const KethBlock* block = find_by_name("variable", name);
    if (!block) {
        trace("Variable '", name, "' not found", "\n");
        // An unknown numeric variable gives this text instead of an error, so eval_static_refs
        // writes -32768 in its place. A variable of the wrong kind does throw, in
        // static_var_lookup.
        return "-32768";
    }
    return static_var_lookup(*block, name, false);
}

std::string KethFile::static_svar_lookup(const std::string& name) const
{
    trace("static_svar_lookup(", name, ")\n");
    const KethBlock* block = find_by_name("variable", name);
    if (!block) {
        trace("Variable '", name, "' not found", "\n");
        // An unknown string variable gives the same answer as one declared empty; only the trace
        // tells them apart.
        return "";
    }
    const std::string value = static_var_lookup(*block, name, true);
    trace("static_svar_lookup(", name, ") -> \"", value, "\"\n");
    return value;
}

std::string KethFile::eval_static_refs(const std::string& text) const
{
    std::string result;
    result.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const std::size_t mark = find_reference_mark(text, i);
        if (mark == std::string::npos) {
            result.append(text, i, std::string::npos);
            break;
        }
        result.append(text, i, mark - i);
        const char c = text[mark];
        const std::size_t close = text.find(c, mark + 1);
        // Quest 4 texts may hold a "#" or "%" of their own, a sworn oath for instance.
        if (close == std::string::npos && quest4()) {
            result += c;
            i = mark + 1;
            continue;
        }
        if (close == std::string::npos) {
            throw KethError("Error processing '" + text +
                            (c == '#' ? "', odd hashes" : "', unmatched %"));
        }
        const std::string inner = text.substr(mark + 1, close - mark - 1);
        if (c == '%') {
            result += static_ivar_lookup(inner);
        } else if (const std::size_t colon = inner.find(':'); colon != std::string::npos) {
            std::string object = inner.substr(0, colon);
            const std::string property = inner.substr(colon + 1);
            if (object.size() >= 2 && object.front() == '(' && object.back() == ')')
                object = static_svar_lookup(object.substr(1, object.size() - 2));
            trace("  objname == '", object, "\n");
            trace("  objprop == ", property, "\n");
            std::string value;
            if (!read_obj_property(*this, object, property, value, false)) {
                trace("Requesting nonexistent property '", property, "' of object '", object,
                      "'.\n");
            }
            result += value;
        } else {
            trace("i == ", mark, ", j == ", close, ", length is ", text.size(), "\n");
            trace("Looking up static var ", inner, "\n");
            result += static_svar_lookup(inner);
        }
        i = close + 1;
    }
    if (result != text)
        trace("*** CHANGED ***\n");
    return result;
}

// Lists the names that an object's lines and types speak of as properties. Rooms, the game and
// unknown names get an empty set, and a negated property is listed too, so callers ask
// get_obj_property for the answer.
std::set<std::string> KethFile::get_obj_keys(const std::string& obj) const
{
    std::set<std::string> keys;
    trace("get_obj_keys(", obj, ")\n");
    auto kind = obj_types.find(obj);
    if (kind == obj_types.end() || kind->second != "object")
        return keys;
    const KethBlock* block = find_by_name("object", obj);
    if (!block)
        return keys;
    for (const std::string& line : block->lines) {
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = first_token_view(line, ts, te);
        const std::string_view param = next_token_view(line, ts, te);
        // Tags that stand alone, such as "invisible", have no parameter and give no key.
        if (!is_param_view(param))
            continue;
        if (first == "properties") {
            for_each_item(param_inside(param), [&](std::string_view item) {
                keys.emplace(property_item_key(item));
            });
        } else if (first == "type") {
            get_type_keys(std::string(param_inside(param)), keys);
        } else if (is_object_property_word(first)) {
            // Here the tag's own word is the key and its parameter plays no part.
            keys.emplace(first);
        }
    }
    return keys;
}

void KethFile::get_type_keys(const std::string& type, std::set<std::string>& keys) const
{
    trace("get_type_keys(", type, ")\n");
    TypeWalk walk;
    walk_type_keys(*this, type, keys, walk);
}
