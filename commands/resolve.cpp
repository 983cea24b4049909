// resolve.cpp: synonyms, the names that typed text gives objects, and what a place holds.
#include <set>
#include <string_view>
#include <utility>

#include "commands/resolve.h"

#include "interface/keth-interface.h"
#include "runner/keth-impl.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

// A game whose synonyms keep expanding each other stops being substituted here.
constexpr size_t synonym_text_limit = size_t(1) << 20;

size_t ifind(std::string_view text, std::string_view word, size_t from)
{
    for (size_t at = from; at + word.size() <= text.size(); ++at) {
        if (iequals(text.substr(at, word.size()), word))
            return at;
    }
    return std::string_view::npos;
}

// What an object answers to, read once for every way of stripping the typed text.
struct object_names {
    bool has_prefix = false;
    bool has_suffix = false;
    std::string prefix;
    std::string suffix;
    std::string alias;  // the internal name when the object has no alias
    const KethBlock* block = nullptr;
};

// A part [begin, end) of the typed text, and which rule of the match it has reached.
struct strip_frame {
    unsigned begin;
    unsigned end;
    int stage = 0;  // 0: strip the prefix next, 1: the suffix, 2: compare the names
};

// Rules four and five of naming an object: its alias (or internal name), then its alt line.
bool match_names(KethInterface* gi, const std::string& text, const object_names& names)
{
    if (iequals(text, names.alias))
        return true;
    if (!names.block)
        return false;
    for (const std::string& line : names.block->lines) {
        unsigned tok_start = 0;
        unsigned tok_end = 0;
        if (first_token(line, tok_start, tok_end) != "alt")
            continue;
        std::string param = next_token(line, tok_start, tok_end);
        if (!is_param(param)) {
            gi->debug_print("Expected param after alt in " + line);
            continue;
        }
        return match_object_alts(text, split_param(param_contents(param)));
    }
    return false;
}

}  // namespace

bool match_object_alts(const std::string& text, const std::vector<std::string>& alts)
{
    // ok[pos]: the text from pos on is a run of alternatives. Filled from the end, so each
    // text position is decided once however many alternatives could reach it.
    const size_t len = text.size();
    std::vector<bool> ok(len + 1, false);
    for (size_t pos = len + 1; pos-- > 0;) {
        std::string_view rest = std::string_view(text).substr(pos);
        for (const std::string& alt : alts) {
            if (!istarts_with(rest, alt))
                continue;
            size_t after = pos + alt.size();
            if (after == len || (text[after] == ' ' && ok[after + 1])) {
                ok[pos] = true;
                break;
            }
        }
    }
    trace("match_object_alts (", text, ") -> ", ok[0] ? "true" : "false", "\n");
    return ok[0];
}

std::string replace_whole_words(const std::string& text, const std::string& word,
                                const std::string& replacement)
{
    std::string out = text;
    if (word.empty())
        return out;
    size_t pos = 0;
    for (;;) {
        size_t at = ifind(out, word, pos);
        if (at == std::string_view::npos)
            return out;
        size_t after = at + word.size();
        bool starts_word = at == 0 || out[at - 1] == ' ';
        bool ends_word = after == out.size() || out[after] == ' ';
        if (starts_word && ends_word) {
            out.replace(at, word.size(), replacement);
            pos = at + replacement.size();
        } else {
            pos = at + 1;
        }
    }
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
            result = replace_whole_words(result, word, replacement);
        }
    }
    trace("substitute_synonyms: after '", result, "'\n");
    return result;
}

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
        for (size_t ix = 0; ix < state.objs.size(); ++ix) {
            const std::string name = state.objs[ix].name;
            const std::string parent = state.objs[ix].parent;
            bool in_scope = false;
            for (const std::string& place : scope) {
                trace("resolve: object '", name, "' in '", parent, "' against '", place,
                      "'\n");
                if (place == parent || place == "game")
                    in_scope = true;
            }
            if (!in_scope || has_obj_property(name, "hidden"))
                continue;
            if (!match_object(binding.var_text, name, exact_names))
                continue;
            std::string shown;
            if (!get_obj_property(name, "detail", shown) &&
                !get_obj_property(name, "alias", shown))
                shown = name;
            trace("resolve: candidate '", name, "' printed as '", shown, "'\n");
            names.push_back(name);
            printed.push_back(shown);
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
    }
    return result;
}

bool keth_implementation::match_object(const std::string& text, const std::string& obj,
                                       bool exact_names)
{
    trace("match_object (", text, ", ", obj, ", ", exact_names ? "exact" : "typed", ")\n");
    if (exact_names && iequals(text, obj))
        return true;

    object_names names;
    names.has_prefix = get_obj_property(obj, "prefix", names.prefix);
    names.has_suffix = get_obj_property(obj, "suffix", names.suffix);
    if (!get_obj_property(obj, "alias", names.alias))
        names.alias = obj;
    names.block = gf.find_by_name("object", obj);

    // Prefixes and suffixes strip in any order and any number of times, which reaches
    // the same part of the text along many paths: each part is tried once, and always
    // in the order a plain recursion would first try it. Each strip shortens the part.
    std::set<std::pair<unsigned, unsigned>> seen;
    std::vector<strip_frame> frames;
    frames.push_back({0, static_cast<unsigned>(text.size())});
    seen.insert({0, static_cast<unsigned>(text.size())});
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
            if (match_names(gi, std::string(part), names))
                return true;
            frames.pop_back();
            continue;
        }
        if (push && seen.insert({next.begin, next.end}).second)
            frames.push_back(next);
    }
    return false;
}

std::vector<std::vector<std::string>> keth_implementation::list_contents(
    const std::string& place)
{
    std::vector<std::vector<std::string>> entries;
    for (size_t ix = 0; ix < state.objs.size(); ++ix) {
        const std::string name = state.objs[ix].name;
        if (state.objs[ix].parent != place || has_obj_property(name, "invisible") ||
            has_obj_property(name, "hidden"))
            continue;
        std::string shown;
        std::string type;
        if (!get_obj_property(name, "alias", shown))
            shown = name;
        if (!get_obj_property(name, "displaytype", type))
            type = "object";
        entries.push_back({shown, type});
    }
    return entries;
}
