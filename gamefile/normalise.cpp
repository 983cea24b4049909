// normalise.cpp: shorthand room and object lines rewritten as canonical properties and actions.
#include <algorithm>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include "gamefile/loader.h"

#include "util/keth-util.h"
#include "util/trace.h"

namespace {

constexpr const char* room_property_words[] = {
    "look", "alias", "prefix", "indescription", "description", "north", "south", "east",
    "west", "northeast", "northwest", "southeast", "southwest", "out", "up", "down", nullptr};
constexpr const char* room_action_words[] = {
    "description", "script", "north", "south", "east", "west", "northeast", "northwest",
    "southeast", "southwest", "out", "up", "down", nullptr};
constexpr const char* object_property_words[] = {
    "look", "examine", "speak", "take", "alias", "prefix", "suffix", "detail",
    "displaytype", "gender", "article", "hidden", "invisible", nullptr};
constexpr const char* object_action_words[] = {
    "look", "examine", "speak", "take", "gain", "lose", "use", "give", nullptr};
// The game block describes every room that has no description of its own.
constexpr const char* game_words[] = {"description", nullptr};
constexpr const char* no_words[] = {nullptr};
// Quest 4 containers (from ASL 391): their tags join the object's, as texts or scripts.
constexpr const char* container_property_words[] = {
    "look", "examine", "speak", "take", "alias", "prefix", "suffix", "detail",
    "displaytype", "gender", "article", "hidden", "invisible", "container", "surface",
    "transparent", "opened", "parent", "open", "close", "add", "remove", "list", nullptr};
constexpr const char* container_action_words[] = {
    "look", "examine", "speak", "take", "gain", "lose", "use", "give", "open", "close", "add",
    "remove", "list", nullptr};
// Tags whose value is one text, where Quest reads a ";" as punctuation.
constexpr const char* text_tag_words[] = {
    "look", "examine", "speak", "take", "prefix", "suffix", "detail", "description",
    "indescription"};

// The text from pos to the end of the line; empty past the end.
std::string_view rest_of(std::string_view line, std::size_t pos)
{
    return pos < line.size() ? line.substr(pos) : std::string_view();
}

// "use on <door> ..." and "give to <troll> ...": the object named after the preposition.
// give skips the separating space of the rest; use keeps it.
std::string normalise_use_give(std::string_view line, std::string_view verb,
                               std::string_view prep, std::string_view g, unsigned gs,
                               unsigned ge)
{
    const std::size_t skip = verb == "give" ? 1 : 0;
    if (g == prep) {
        unsigned hs = ge;
        unsigned he = ge;
        const std::string_view h = next_token_view(line, hs, he);
        if (h == "anything")
            return joined({"action <", verb, " ", prep, " anything> ", rest_of(line, he + skip)});
        if (is_param_view(h))
            return joined({"action <", verb, " ", prep, " ", param_inside(h), "> ",
                           rest_of(line, he + skip)});
        if (verb == "give")
            trace("Error handling '", line, "'\n");
        return joined({"ERROR: ", line});
    }
    if (g == "anything")
        return joined({"action <", verb, " anything> ", rest_of(line, ge + skip)});
    if (is_param_view(g))
        return joined({"action <", verb, " ", param_inside(g), "> ", rest_of(line, ge + skip)});
    return joined({"action <", verb, "> ", rest_of(line, gs)});
}

// The first two tokens of a line and where the second is.
struct LineStart {
    std::string_view f;
    std::string_view g;
    unsigned gs = 0;
    unsigned ge = 0;
};

// The line in canonical form, or "" when it is none of the shorthand and stays as it is.
// The property tags are normalise_line's; "list empty" and "list closed" are this one's.
std::string normalise_shorthand(std::string_view line, const LineStart& start,
                                const reserved_words& property_words,
                                const reserved_words& action_words)
{
    const std::string_view f = start.f;
    const std::string_view g = start.g;
    const unsigned gs = start.gs;
    const unsigned ge = start.ge;

    // "list empty" and "list closed": two words naming one tag.
    if (f == "list" && (g == "empty" || g == "closed") && property_words.has("container")) {
        unsigned hs = ge;
        unsigned he = ge;
        const std::string_view h = next_token_view(line, hs, he);
        if (h.empty())
            return joined({"properties <list ", g, ">"});
        if (is_param_view(h))
            return joined({"properties <list ", g, "=", param_inside(h), ">"});
        return joined({"action <list ", g, "> ", rest_of(line, hs)});
    }
    // A property tag with its text or alone never comes here: normalise_line splits it.
    if (action_words.has(f) && (f == "use" || f == "give" || !is_param_view(g))) {
        if (f == "use")
            return normalise_use_give(line, "use", "on", g, gs, ge);
        if (f == "give")
            return normalise_use_give(line, "give", "to", g, gs, ge);
        return joined({"action <", f, "> ", rest_of(line, gs)});
    }
    return "";
}

// The properties line's items, each as a line of its own; the items are prefix and contents
// (the inside of the parameter) read as one text, where prefix, a tag and its "=", holds no
// ";", blank or reference. It splits as it goes, without a list of all the items first. An
// empty item repeats what the empty item just before it said, so a run of them is kept as
// one: a line of millions of ";" costs one line.
void split_properties(const KethFile& file, std::string_view prefix, std::string_view contents,
                      std::vector<std::string>& out)
{
    bool last_empty = false;
    for (std::size_t from = 0;;) {
        const std::size_t semi = contents.find(';', from);
        const std::size_t end = semi == std::string_view::npos ? contents.size() : semi;
        const bool prefixed = from == 0 && !prefix.empty();
        std::string_view piece = contents.substr(from, end - from);
        piece = prefixed ? right_trimmed(piece) : trimmed(piece);
        const bool empty = !prefixed && piece.empty();
        if (!empty || !last_empty) {
            const std::string_view before = prefixed ? prefix : std::string_view();
            // Most items refer to nothing, and expanding them would only copy them.
            if (find_reference_mark(piece) == std::string_view::npos) {
                out.push_back(joined({"properties <", before, piece, ">"}));
            } else {
                const std::string item = joined({before, piece});
                out.push_back(joined({"properties <", file.eval_static_refs(item), ">"}));
            }
        }
        last_empty = empty;
        if (semi == std::string_view::npos)
            return;
        from = semi + 1;
    }
}

}  // namespace

std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::size_t size = 0;
    for (const std::string_view piece : pieces)
        size += piece.size();
    std::string out;
    out.reserve(size);
    for (const std::string_view piece : pieces)
        out.append(piece);
    return out;
}

bool is_object_property_word(std::string_view word)
{
    static const reserved_words words(object_property_words);
    return words.has(word);
}

bool is_text_tag(std::string_view word)
{
    return std::find(std::begin(text_tag_words), std::end(text_tag_words), word) !=
           std::end(text_tag_words);
}

reserved_words property_words_for(const std::string& kind, int asl_version)
{
    if (kind == "room")
        return reserved_words(room_property_words);
    if (kind == "object" && asl_version >= KethFile::containers_version)
        return reserved_words(container_property_words);
    if (kind == "object")
        return reserved_words(object_property_words);
    if (kind == "game")
        return reserved_words(game_words);
    return reserved_words(no_words);
}

reserved_words action_words_for(const std::string& kind, int asl_version)
{
    if (kind == "room")
        return reserved_words(room_action_words);
    if (kind == "object" && asl_version >= KethFile::containers_version)
        return reserved_words(container_action_words);
    if (kind == "object")
        return reserved_words(object_action_words);
    if (kind == "game")
        return reserved_words(game_words);
    return reserved_words(no_words);
}

void normalise_line(const KethFile& file, std::string_view line, const reserved_words& property_words,
                    const reserved_words& action_words, std::vector<std::string>& out)
{
    LineStart start;
    unsigned fs = 0;
    unsigned fe = 0;
    start.f = next_token_view(line, fs, fe);
    start.gs = fs;
    start.ge = fe;
    start.g = next_token_view(line, start.gs, start.ge);
    // Under Quest's rules the tag stays whole, not split at its semicolons into properties.
    if (file.quest_rules && property_words.has(start.f) && is_text_tag(start.f) &&
        is_param_view(start.g)) {
        const std::string text(param_inside(start.g));
        out.push_back(joined({start.f, " <", file.eval_static_refs(text), ">"}));
        return;
    }
    // A tag of the kind's properties, "alias <Hall>": its items straight away, "alias=Hall",
    // as the properties line it stands for would give them.
    const bool list_tag = start.f == "list" && (start.g == "empty" || start.g == "closed") &&
                          property_words.has("container");
    if (!list_tag && property_words.has(start.f) &&
        (start.g.empty() || is_param_view(start.g))) {
        if (start.g.empty()) {
            split_properties(file, {}, start.f, out);
        } else {
            const std::string prefix = joined({start.f, "="});
            split_properties(file, prefix, param_inside(start.g), out);
        }
        return;
    }
    std::string canonical = normalise_shorthand(line, start, property_words, action_words);
    if (canonical.empty()) {
        // Not shorthand: the line as it is, or its items when it is a properties line.
        if (start.f != "properties")
            out.emplace_back(line);
        else if (!is_param_view(start.g))
            out.push_back(joined({"ERROR ", line}));
        else
            split_properties(file, {}, param_inside(start.g), out);
        return;
    }
    unsigned ts = 0;
    unsigned te = 0;
    if (next_token_view(canonical, ts, te) != "properties") {
        out.push_back(std::move(canonical));
        return;
    }
    const std::string_view items = next_token_view(canonical, ts, te);
    if (!is_param_view(items)) {
        out.push_back("ERROR " + canonical);
        return;
    }
    split_properties(file, {}, param_inside(items), out);
}

void normalise_quest4_game(KethBlock& game)
{
    for (std::string& line : game.lines) {
        unsigned ts = 0;
        unsigned te = 0;
        const std::string first = first_token(line, ts, te);
        // A library's "lib" lines were moved behind the game's own when the block was built.
        // The compiler drops "version" from "game version <x>".
        unsigned ns = ts;
        unsigned ne = te;
        if (first == "game" && is_param(next_token(line, ns, ne)))
            line = "game version " + line_from(line, ns);
    }
}
