// normalise.cpp: shorthand room and object lines rewritten as canonical properties and actions.
#include <algorithm>
#include <cstddef>
#include <iterator>
#include <string>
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

// "use on <door> ..." and "give to <troll> ...": the object named after the preposition.
// give skips the separating space of the rest; use keeps it.
std::string normalise_use_give(const std::string& line, const std::string& verb,
                               const std::string& prep, const std::string& g, unsigned gs,
                               unsigned ge)
{
    const std::size_t skip = verb == "give" ? 1 : 0;
    if (g == prep) {
        unsigned hs = ge;
        unsigned he = ge;
        std::string h = next_token(line, hs, he);
        if (h == "anything")
            return "action <" + verb + " " + prep + " anything> " + line_from(line, he + skip);
        if (is_param(h)) {
            return "action <" + verb + " " + prep + " " + param_contents(h) + "> " +
                   line_from(line, he + skip);
        }
        if (verb == "give")
            trace("Error handling '", line, "'\n");
        return "ERROR: " + line;
    }
    if (g == "anything")
        return "action <" + verb + " anything> " + line_from(line, ge + skip);
    if (is_param(g))
        return "action <" + verb + " " + param_contents(g) + "> " + line_from(line, ge + skip);
    return "action <" + verb + "> " + line_from(line, gs);
}

std::string normalise_shorthand(const std::string& line, const reserved_words& property_words,
                                const reserved_words& action_words)
{
    unsigned fs = 0;
    unsigned fe = 0;
    const std::string f = first_token(line, fs, fe);
    unsigned gs = fs;
    unsigned ge = fe;
    const std::string g = next_token(line, gs, ge);

    // "list empty" and "list closed": two words naming one tag.
    if (f == "list" && (g == "empty" || g == "closed") && property_words.has("container")) {
        unsigned hs = ge;
        unsigned he = ge;
        const std::string h = next_token(line, hs, he);
        const std::string tag = "list " + g;
        if (h.empty())
            return "properties <" + tag + ">";
        if (is_param(h))
            return "properties <" + tag + "=" + param_contents(h) + ">";
        return "action <" + tag + "> " + line_from(line, hs);
    }
    if (property_words.has(f)) {
        if (g.empty())
            return "properties <" + f + ">";
        if (is_param(g))
            return "properties <" + f + "=" + param_contents(g) + ">";
    }
    if (action_words.has(f) && (f == "use" || f == "give" || !is_param(g))) {
        if (f == "use")
            return normalise_use_give(line, "use", "on", g, gs, ge);
        if (f == "give")
            return normalise_use_give(line, "give", "to", g, gs, ge);
        return "action <" + f + "> " + line_from(line, gs);
    }
    return line;
}

}  // namespace

bool is_object_property_word(const std::string& word)
{
    static const reserved_words words(object_property_words);
    return words.has(word);
}

bool is_text_tag(const std::string& word)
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

void normalise_line(const KethFile& file, const std::string& line,
                    const reserved_words& property_words, const reserved_words& action_words,
                    std::vector<std::string>& out)
{
    unsigned ts = 0;
    unsigned te = 0;
    const std::string word = first_token(line, ts, te);
    const std::string text = next_token(line, ts, te);
    // Under Quest's rules the tag stays whole, not split at its semicolons into properties.
    if (file.quest_rules && property_words.has(word) && is_text_tag(word) && is_param(text)) {
        out.push_back(word + " <" + file.eval_static_refs(param_contents(text)) + ">");
        return;
    }
    const std::string canonical = normalise_shorthand(line, property_words, action_words);
    ts = 0;
    te = 0;
    if (first_token(canonical, ts, te) != "properties") {
        out.push_back(canonical);
        return;
    }
    const std::string items = next_token(canonical, ts, te);
    if (!is_param(items)) {
        out.push_back("ERROR " + canonical);
        return;
    }
    // Split as it goes, without a list of all the items first. An empty item repeats what
    // the empty item just before it said, so a run of them is kept as one: a line of
    // millions of ";" costs one line.
    const std::string contents = param_contents(items);
    bool last_empty = false;
    for (std::size_t from = 0;;) {
        const std::size_t semi = contents.find(';', from);
        const std::size_t end = semi == std::string::npos ? contents.size() : semi;
        const std::string piece = trim(contents.substr(from, end - from));
        if (!piece.empty() || !last_empty)
            out.push_back("properties <" + file.eval_static_refs(piece) + ">");
        last_empty = piece.empty();
        if (semi == std::string::npos)
            return;
        from = semi + 1;
    }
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
