// resolve.cpp: synonyms, the names that typed text gives objects, and what a place holds.
#include <cstdint>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "commands/resolve.h"

#include "interface/keth-interface.h"
#include "interface/report.h"
#include "runner/keth-impl.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// A game whose synonyms keep expanding each other stops being substituted here.
constexpr size_t synonym_text_limit = size_t(1) << 14;

size_t ifind(std::string_view text, std::string_view word, size_t from)
{
    for (size_t at = from; at + word.size() <= text.size(); ++at) {
        if (iequals(text.substr(at, word.size()), word))
            return at;
    }
    return std::string_view::npos;
}

// ok[pos]: text [pos, end) is one alternative or several joined by single blanks. Filled
// from the end, so each position is decided once however many alternatives reach it.
std::vector<bool> alt_run_table(std::string_view text, const std::vector<std::string>& alts)
{
    const size_t len = text.size();
    std::vector<bool> ok(len + 1, false);
    for (size_t pos = len + 1; pos-- > 0;) {
        for (const std::string& alt : alts) {
            if (!istarts_with(text.substr(pos), alt))
                continue;
            size_t after = pos + alt.size();
            if (after == len || (text[after] == ' ' && ok[after + 1])) {
                ok[pos] = true;
                break;
            }
        }
    }
    return ok;
}

// What an object answers to, read once for every way of stripping the typed text.
struct object_names {
    bool abbreviated = false;  // the text need only start the alias or an alt word
    bool has_prefix = false;
    bool has_suffix = false;
    std::string prefix;
    std::string suffix;
    std::string alias;  // the internal name when the object has no alias
    // The alt line: the first with a parameter, and the bad ones before it, which are
    // reported each time the alt words are consulted.
    std::vector<std::string> bad_alt_lines;
    bool has_alts = false;
    std::vector<std::string> alts;
    // Alternative runs, one table per end of the stripped text: stripping a prefix only
    // moves the start, so every start with the same end shares one table.
    std::unordered_map<unsigned, std::vector<bool>> alt_tables;
};

void read_alt_line(const KethBlock* block, object_names& names)
{
    if (!block)
        return;
    for (const std::string& line : block->lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "alt")
            continue;
        std::string param = next_token(line, tok_start, tok_end);
        if (!is_param(param)) {
            names.bad_alt_lines.push_back(line);
            continue;
        }
        names.has_alts = true;
        names.alts = split_param(param_contents(param));
        return;
    }
}

std::uint64_t state_key(unsigned begin, unsigned end)
{
    return (static_cast<std::uint64_t>(begin) << 32) | end;
}

// A part [begin, end) of the typed text, and which rule of the match it has reached.
struct strip_frame {
    unsigned begin;
    unsigned end;
    int stage = 0;  // 0: strip the prefix next, 1: the suffix, 2: compare the names
};

// After stripping: the alias (or the internal name), then the alt words.
// Whether typed starts the name or one of its later words: Quest 4 players name a "storage
// cabinet" as "cabinet" (Terminal Velocity's own scripts do: exec <look cabinet>).
bool starts_a_word(std::string_view name, std::string_view typed)
{
    for (std::size_t at = 0; at < name.size(); ++at) {
        if ((at == 0 || name[at - 1] == ' ') && istarts_with(name.substr(at), typed))
            return true;
    }
    return false;
}

bool match_names(KethInterface* gi, const std::string& text, const strip_frame& part,
                 object_names& names)
{
    std::string_view view = std::string_view(text).substr(part.begin, part.end - part.begin);
    if (names.abbreviated) {
        if (view.empty())
            return false;
        if (starts_a_word(names.alias, view))
            return true;
        for (const std::string& alt : names.alts) {
            if (starts_a_word(alt, view))
                return true;
        }
        return false;
    }
    if (iequals(view, names.alias))
        return true;
    for (const std::string& line : names.bad_alt_lines)
        report(gi, "Expected param after alt in ", line);
    if (!names.has_alts)
        return false;
    auto table = names.alt_tables.find(part.end);
    if (table == names.alt_tables.end()) {
        std::string_view head = std::string_view(text).substr(0, part.end);
        table = names.alt_tables.emplace(part.end, alt_run_table(head, names.alts)).first;
    }
    bool ok = table->second[part.begin];
    trace("match_object_alts (", view, ") -> ", ok ? "true" : "false", "\n");
    return ok;
}

}  // namespace

bool match_object_alts(const std::string& text, const std::vector<std::string>& alts)
{
    bool ok = alt_run_table(text, alts)[0];
    trace("match_object_alts (", text, ") -> ", ok ? "true" : "false", "\n");
    return ok;
}

// Built left to right rather than in place, so that many replacements in a long text cost
// one pass: out holds the changed text before src[pos], which is where the search resumes.
std::string replace_whole_words(const std::string& text, const std::string& word,
                                const std::string& replacement, size_t limit)
{
    if (word.empty())
        return text;
    std::string out;
    size_t pos = 0;
    while (out.size() <= limit) {
        size_t at = ifind(text, word, pos);
        if (at == std::string_view::npos)
            break;
        size_t after = at + word.size();
        char before = at > pos ? text[at - 1] : (out.empty() ? ' ' : out.back());
        bool starts_word = before == ' ';
        bool ends_word = after == text.size() || text[after] == ' ';
        out.append(text, pos, at - pos);
        if (starts_word && ends_word) {
            out += replacement;
            pos = after;
        } else {
            out += text[at];
            pos = at + 1;
        }
    }
    out.append(text, pos, std::string::npos);
    return out;
}

std::string keth_implementation::substitute_synonyms(const std::string& command)
{
    const KethBlock* block = gf.find_by_name("synonyms", "");
    if (!block)
        return command;
    trace("substitute_synonyms: before '", command, "'\n");
    std::string result = command;
    for (const std::string& line : block->lines) {
        size_t eq = line.find('=');
        if (eq == std::string::npos)
            continue;
        std::string replacement = trim(line.substr(eq + 1));
        if (replacement.empty())
            continue;
        for (const std::string& word : split_param(line.substr(0, eq))) {
            if (result.size() > synonym_text_limit) {
                trace("substitute_synonyms: text too long, stopped\n");
                return result;
            }
            // One word may multiply the text by its replacement's length: bound it too.
            result = replace_whole_words(result, word, replacement, synonym_text_limit);
        }
    }
    trace("substitute_synonyms: after '", result, "'\n");
    return result;
}

namespace {

// abbreviated: the text need only start a name, as Quest 4 players may type it.
bool match_object(keth_implementation& engine, const std::string& text, const std::string& obj,
                  bool exact_names, bool abbreviated)
{
    trace("match_object (", text, ", ", obj, ", ", exact_names ? "exact" : "typed", ")\n");
    if (exact_names && iequals(text, obj))
        return true;

    object_names names;
    names.abbreviated = abbreviated;
    names.has_prefix = engine.get_obj_property(obj, "prefix", names.prefix);
    names.has_suffix = engine.get_obj_property(obj, "suffix", names.suffix);
    if (!engine.get_obj_property(obj, "alias", names.alias))
        names.alias = obj;
    const KethBlock* block = engine.gf.find_by_name("object", obj);
    if (!block)
        block = engine.gf.find_by_name("object", engine.clone_origin(obj));
    read_alt_line(block, names);

    // Prefixes and suffixes strip in any order and any number of times, which reaches
    // the same part of the text along many paths: each part is tried once, and always
    // in the order a plain recursion would first try it. Each strip shortens the part.
    const unsigned len = static_cast<unsigned>(text.size());
    std::unordered_set<std::uint64_t> seen{state_key(0, len)};
    std::vector<strip_frame> frames{{0, len}};
    while (!frames.empty()) {
        strip_frame& top = frames.back();
        std::string_view part = std::string_view(text).substr(top.begin, top.end - top.begin);
        strip_frame next = top;
        next.stage = 0;
        bool push = false;
        if (top.stage == 0) {
            top.stage = 1;
            size_t len = names.prefix.size();
            if (names.has_prefix && part.size() > len && istarts_with(part, names.prefix) &&
                part[len] == ' ') {
                next.begin = top.begin + static_cast<unsigned>(len) + 1;
                push = true;
            }
        } else if (top.stage == 1) {
            top.stage = 2;
            size_t len = names.suffix.size();
            if (names.has_suffix && part.size() > len && iends_with(part, names.suffix) &&
                part[part.size() - len - 1] == ' ') {
                next.end = top.end - static_cast<unsigned>(len) - 1;
                push = true;
            }
        } else {
            if (match_names(engine.gi, text, top, names))
                return true;
            frames.pop_back();
            continue;
        }
        if (push && seen.insert(state_key(next.begin, next.end)).second)
            frames.push_back(next);
    }
    return false;
}

}  // namespace

bool keth_implementation::resolve_bindings(std::vector<match_binding>& bindings,
                                           bool exact_names)
{
    return resolve_bindings_in_scope(bindings, {"inventory", state.location}, exact_names);
}

bool keth_implementation::resolve_bindings_in_scope(std::vector<match_binding>& bindings,
                                                    const std::vector<std::string>& scope,
                                                    bool exact_names)
{
    bool result = true;
    for (match_binding& binding : bindings) {
        if (binding.var_name.empty() || binding.var_name[0] != '@')
            continue;
        std::vector<std::string> names;
        std::vector<std::string> printed;
        // Whole names first; only when none matches, in Quest 4, the starts of names.
        // Commands a script runs with exec abbreviate too, as typed ones do.
        const bool may_abbreviate = gf.quest4() && gf.abbreviations;
        const int passes = may_abbreviate ? 2 : 1;
        for (int pass = 0; pass < passes && names.empty(); ++pass) {
            for (size_t ix = 0; ix < state.objs.size(); ++ix) {
                const ObjectRecord& record = std::as_const(state.objs)[ix];
                const std::string name = record.name;
                // Inside a container, a thing is where the container is, once it can be seen.
                const std::string parent = gf.containers() && !scope.empty()
                                               ? visible_place(record.parent)
                                               : record.parent.str();
                bool in_scope = false;
                for (const std::string& place : scope) {
                    trace("resolve: object '", name, "' in '", parent, "' against '", place,
                          "'\n");
                    if (place == parent || place == "game")
                        in_scope = true;
                }
                if (!in_scope || has_obj_property(name, "hidden"))
                    continue;
                // Quest ignores a "the" that the player puts before a name.
                const bool abbreviated = pass == 1;
                if (!match_object(*this, binding.var_text, name, exact_names, abbreviated) &&
                    !(settings.quest_rules && istarts_with(binding.var_text, "the ") &&
                      match_object(*this, binding.var_text.substr(4), name, exact_names,
                                   abbreviated)))
                    continue;
                std::string shown;
                if (!get_obj_property(name, "detail", shown) &&
                    !get_obj_property(name, "alias", shown))
                    shown = name;
                trace("resolve: candidate '", name, "' printed as '", shown, "'\n");
                names.push_back(name);
                printed.push_back(shown);
            }
        }
        // Quest answers with its standard message, which the game may have replaced.
        if (names.empty() && (gf.quest4() || settings.quest_rules)) {
            set_svar("quest.error.object", binding.var_text);
            display_error("badthing", "");
            result = false;
            continue;
        }
        if (names.empty()) {
            gi->print_formatted("You don't see any " + binding.var_text + ".", true);
            result = false;
            continue;
        }
        binding.var_name.erase(0, 1);
        unsigned chosen = 0;
        if (names.size() > 1) {
            chosen = gi->make_choice("Which " + binding.var_text + " do you mean?", printed);
            // A front end that answers out of range gets the first entry, not a crash.
            if (chosen >= names.size())
                chosen = 0;
        }
        binding.var_text = names[chosen];
        set_svar("quest.lastobject", binding.var_text);
    }
    return result;
}

std::vector<std::vector<std::string>> keth_implementation::list_contents(
    const std::string& place, int depth)
{
    std::vector<std::vector<std::string>> entries;
    for (size_t ix = 0; ix < state.objs.size(); ++ix) {
        const std::string name = std::as_const(state.objs)[ix].name;
        if (std::as_const(state.objs)[ix].parent != place || has_obj_property(name, "invisible") ||
            has_obj_property(name, "hidden"))
            continue;
        std::string shown;
        std::string type;
        if (!get_obj_property(name, "alias", shown))
            shown = name;
        if (!get_obj_property(name, "displaytype", type))
            type = "object";
        entries.push_back({shown, type});
        // What the player can see in a container is listed under it, indented.
        if (gf.containers() && depth < 16 && shows_contents(name)) {
            for (std::vector<std::string>& inner : list_contents(name, depth + 1)) {
                inner[0] = "  " + inner[0];
                entries.push_back(std::move(inner));
            }
        }
    }
    return entries;
}
