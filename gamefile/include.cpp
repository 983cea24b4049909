// include.cpp: merging the libraries a game includes into its source lines.
#include "gamefile/include.h"

#include <algorithm>
#include <cstddef>
#include <map>
#include <set>
#include <utility>

#include "gamefile/loader.h"
#include "gamefile/readfile.h"
#include "util/keth-util.h"

namespace {

// Once-only inclusion already stops cycles; this bounds the recursion of a long chain.
constexpr int max_include_nesting = 32;

using BlockKey = std::pair<std::string, std::string>;

// The kind and name of a define line ("room", "hall"); the name is "" when it has none.
BlockKey block_key(const std::string& define_line)
{
    // The first token is the word "define" itself and is dropped. The name is kept as written, so
    // two blocks share a key only when their names match in case as well.
    unsigned ts = 0;
    unsigned te = 0;
    first_token(define_line, ts, te);
    std::string kind = next_token(define_line, ts, te);
    const std::string name = next_token(define_line, ts, te);
    return {std::move(kind), is_param(name) ? param_contents(name) : std::string()};
}

std::string describe_key(const BlockKey& key)
{
    return key.second.empty() ? key.first : key.first + " <" + key.second + ">";
}

bool starts_else(const std::string& trimmed)
{
    const std::string word = get_token(trimmed);
    // The second test is for an else written against its brace, which is not the bare word "else".
    return word == "else" || starts_with(word, "else{");
}

// "!addto game", "!addto synonyms", "!addto type <default>", "!QDK" and "!end".
struct Directive {
    std::string word;    // "addto", "QDK", "end", "include", or another comment word
    std::string target;  // what an addto names: "game", "synonyms", "type <default>"
};

// Expects a line that begins with "!" and reads from the character behind it. "!addto type
// <default>" gives the word "addto" and the target "type <default>"; a lone "!" gives two empty
// strings.
Directive directive_of(const std::string& trimmed)
{
    Directive d;
    std::size_t i = 1;
    while (i < trimmed.size() && !is_white(trimmed[i]))
        ++i;
    d.word = trimmed.substr(1, i - 1);
    d.target = trim(trimmed.substr(i));
    return d;
}

// What the lines outside a library's define blocks currently belong to. "!addto" and "!QDK" open a
// section, "!end" returns to none, and lines in the editor section are dropped.
enum class Section { none, game, synonyms, type, editor };

// Collects the additions of the libraries and then weaves them into the game. The order of calls
// matters: note_game_blocks first, so that the game's own blocks win, then include for each
// library, then merge once. It holds references to the finder and the outcome, which must outlive
// it.
class Merger {
public:
    Merger(const find_library_fn& find, IncludeOutcome& out) : find_(find), out_(out) {}

    void note_game_blocks(const std::vector<std::string>& game)
    {
        int depth = 0;
        for (const std::string& line : game) {
            if (is_define(line)) {
                // Rooms hold their objects one level down, the game its variables.
                if (depth <= 1)
                    defined_.emplace(block_key(line), "the game");
                ++depth;
            } else if (is_end_define(line) && depth > 0) {
                --depth;
            }
        }
    }

    void include(const std::string& name, int nesting)
    {
        // Marked as seen before anything is read, so a library that includes itself, directly or
        // through another, stops here. A missing one is also reported only once. Case is ignored:
        // "Std.lib" and "STD.LIB" are the same library.
        if (!seen_.insert(lcase(name)).second)
            return;
        std::optional<LibraryText> library = find_(name);
        if (!library) {
            out_.missing.push_back(name);
            return;
        }
        // The game's own includes have nesting 0, so levels 0 to 31 are read and level 32 is left
        // out with a note.
        if (nesting >= max_include_nesting) {
            out_.notes.push_back("Library " + name + " is included " +
                                 std::to_string(max_include_nesting) +
                                 " libraries deep; it is left out");
            return;
        }
        read_library(name, split_lines(library->text), nesting);
    }

    // The game's lines with every addition in place: the addto lines before the end of the
    // blocks they extend (or in new blocks), the libraries' own blocks after everything.
    std::vector<std::string> merge(const std::vector<std::string>& game,
                                   std::vector<unsigned>& places)
    {
        // places must be empty on entry: it grows in step with merged, one entry for each line.
        std::vector<std::string> merged;
        merged.reserve(game.size() + blocks_.size() + game_lines_.size());
        // A library's lines have no place in the game file: 0.
        auto add_library = [&](const std::vector<std::string>& lines) {
            merged.insert(merged.end(), lines.begin(), lines.end());
            places.resize(merged.size(), 0);
        };
        // The blocks that have received their lines. A second game block with the same key gets
        // none, and the loop at the end makes no new block for them.
        std::set<BlockKey> extended;
        int depth = 0;
        BlockKey open;
        for (std::size_t i = 0; i < game.size(); ++i) {
            const std::string& line = game[i];
            if (is_define(line)) {
                // Only an outermost define sets open; blocks nested in it leave it alone, so it is
                // still right when the outer block ends.
                if (depth == 0)
                    open = block_key(line);
                ++depth;
            } else if (is_end_define(line) && depth > 0 && --depth == 0) {
                if (const std::vector<std::string>* more = additions(open);
                    more && extended.insert(open).second)
                    add_library(*more);
            }
            // An include line stays as an empty line, where it keeps its number.
            merged.push_back(!include_name(line).empty() && depth == 0 ? std::string() : line);
            // The line's number in the game file, counted from 1, so that 0 is free for library
            // lines.
            places.push_back(static_cast<unsigned>(i + 1));
        }
        // Additions to a synonyms or type block that the game does not have get a block of their
        // own, with define and end lines made here.
        for (const auto& [key, lines] : block_additions()) {
            if (key.first == "game" || extended.count(key) || lines->empty())
                continue;
            add_library({key.second.empty() ? "define " + key.first
                                            : "define " + key.first + " <" + key.second + ">"});
            add_library(*lines);
            add_library({"end define"});
        }
        add_library(blocks_);
        return merged;
    }

private:
    const find_library_fn& find_;
    IncludeOutcome& out_;
    std::set<std::string> seen_;
    std::map<BlockKey, std::string> defined_;  // who defined each block first
    std::vector<std::string> game_lines_;
    std::vector<std::string> synonym_lines_;
    std::map<std::string, std::vector<std::string>> type_lines_;
    std::vector<std::string> blocks_;

    // Null means that nothing can be added to this kind of block, or that no library extends this
    // type. The pointer leads into the merger's own lists, so it is used only once all libraries
    // are read.
    const std::vector<std::string>* additions(const BlockKey& key) const
    {
        if (key.first == "game")
            return &game_lines_;
        if (key.first == "synonyms")
            return &synonym_lines_;
        if (key.first == "type") {
            auto it = type_lines_.find(key.second);
            return it == type_lines_.end() ? nullptr : &it->second;
        }
        return nullptr;
    }

    std::vector<std::pair<BlockKey, const std::vector<std::string>*>> block_additions() const
    {
        std::vector<std::pair<BlockKey, const std::vector<std::string>*>> all;
        all.push_back({{"synonyms", ""}, &synonym_lines_});
        for (const auto& [name, lines] : type_lines_)
            all.push_back({{"type", name}, &lines});
        return all;
    }

    // Lines added to the game block are marked as the library's, each statement once: the
    // inside of a brace block, a continued line's rest and an "else" belong to the line
    // before them.
    void add_game_line(const std::string& line, int& braces, bool& continued)
    {
        const std::string t = trim(line);
        if (!t.empty() && braces == 0 && !continued && t[0] != '\'' && !starts_else(t))
            game_lines_.push_back(std::string(library_line_marker) + " " + t);
        else
            game_lines_.push_back(line);
        // For "command <x> {", "msg <a>" and "}" the first line is marked, the other two are kept
        // as they are, and the line behind them is marked again. The floor of 0 stops a surplus
        // closing brace from leaving a negative depth, at which no later line would be marked.
        braces = std::max(0, brace_depth(line, braces));
        continued = ends_with(t, " _");
    }

    // Goes through the library line by line and sends each to the game, synonym or type additions,
    // to blocks_, or nowhere. Lines outside both sections and blocks are dropped.
    void read_library(const std::string& name, const std::vector<std::string>& lines,
                      int nesting)
    {
        Section section = Section::none;
        std::string type_name;
        int depth = 0;
        bool keep = true;
        // Where the body of the current block goes. Define and end lines are copied only when this
        // is blocks_, so a synonyms block hands over just its inside.
        std::vector<std::string>* into = &blocks_;
        int braces = 0;
        bool continued = false;
        for (const std::string& line : lines) {
            const std::string t = trim(line);
            // Directives count only outside define blocks; within a block a line with "!" is
            // ordinary text.
            if (depth == 0 && !t.empty() && t[0] == '!') {
                const Directive d = directive_of(t);
                if (d.word == "end") {
                    section = Section::none;
                } else if (d.word == "addto" && section == Section::none) {
                    section = addto_section(d.target, type_name);
                    if (section == Section::none)
                        out_.notes.push_back("Library " + name + ": unknown !addto " + d.target);
                    // An open brace or a continued line at the end of an earlier section must not
                    // leave the first lines of this one unmarked.
                    braces = 0;
                    continued = false;
                } else if (d.word == "QDK" && section == Section::none) {
                    section = Section::editor;
                } else if (d.word == "include" && section == Section::none) {
                    const std::string inner = include_name(t);
                    if (!inner.empty())
                        include(inner, nesting + 1);
                }
                // Every other "!" line (!library, !asl-version, !name, !author, "! ...")
                // describes the library and is no game text.
                continue;
            }
            // Handled before define lines are counted, so a define inside a section is just
            // another added line and depth stays 0 there.
            switch (section) {
            case Section::game:
                add_game_line(line, braces, continued);
                continue;
            case Section::synonyms:
                synonym_lines_.push_back(line);
                continue;
            case Section::type:
                type_lines_[type_name].push_back(line);
                continue;
            case Section::editor:
                continue;
            case Section::none:
                break;
            }
            if (is_define(line)) {
                // Only the outermost define decides whether the block is kept; nested blocks share
                // its fate through keep and into.
                if (depth++ == 0)
                    start_block(name, line, keep, into);
                if (keep && into == &blocks_)
                    blocks_.push_back(line);
                continue;
            }
            if (is_end_define(line) && depth > 0) {
                if (keep && into == &blocks_)
                    blocks_.push_back(line);
                --depth;
                continue;
            }
            if (depth > 0 && keep)
                into->push_back(line);
        }
    }

    Section addto_section(const std::string& target, std::string& type_name)
    {
        if (target == "game")
            return Section::game;
        if (target == "synonyms")
            return Section::synonyms;
        // substr throws when it starts past the end, so the start is capped for targets shorter
        // than "type". From "type <default>" this leaves "<default>".
        const std::string param = trim(target.substr(std::min<std::size_t>(4, target.size())));
        if (starts_with(target, "type") && is_param(param)) {
            type_name = param_contents(param);
            return Section::type;
        }
        return Section::none;
    }

    // Whether a library's block joins the game, and where its body goes.
    void start_block(const std::string& library, const std::string& line, bool& keep,
                     std::vector<std::string>*& into)
    {
        const BlockKey key = block_key(line);
        // Both results are set afresh, since read_library carries them over from the block before.
        into = &blocks_;
        keep = true;
        if (key.first == "game") {
            // The game's own block is the only one; a library adds to it with !addto.
            out_.notes.push_back("Library " + library + " has a define game block; it is ignored");
            keep = false;
            return;
        }
        // Synonyms from several libraries add up, so they are never checked for a clash.
        if (key.first == "synonyms") {
            into = &synonym_lines_;
            return;
        }
        // The first definition wins: the game's own, or else that of the library read earliest.
        // emplace leaves an existing entry alone, so the note below can name its owner.
        auto [it, fresh] = defined_.emplace(key, "library " + library);
        if (!fresh) {
            out_.notes.push_back("Library " + library + " defines " + describe_key(key) +
                                 ", which " + it->second + " defines too; that one is used");
            keep = false;
        }
    }
};

}  // namespace

std::string include_name(const std::string& line)
{
    const std::string t = trim(line);
    if (!starts_with(t, "!include"))
        return "";
    // Skips the 8 characters of "!include", so "!include <my.lib>" gives "my.lib". A longer word
    // such as "!included <my.lib>" leaves "d <my.lib>", which is no parameter, and gives "".
    const std::string param = trim(t.substr(8));
    if (!is_param(param))
        return "";
    return trim(param_contents(param));
}

// Takes the game's lines by value, so they can be moved straight into the outcome when there is
// nothing to include.
IncludeOutcome expand_includes(std::vector<std::string> game, const find_library_fn& find)
{
    IncludeOutcome out;
    std::vector<std::string> names;
    int depth = 0;
    // Only include lines outside every block count, the same rule by which merge blanks them. The
    // names keep their order in the file, which decides whose definitions win.
    for (const std::string& line : game) {
        if (is_define(line))
            ++depth;
        else if (is_end_define(line) && depth > 0)
            --depth;
        else if (depth == 0) {
            std::string name = include_name(line);
            if (!name.empty())
                names.push_back(std::move(name));
        }
    }
    // places stays empty on this path: no line has moved, so positions and line numbers still
    // agree.
    if (names.empty()) {
        out.lines = std::move(game);
        return out;
    }
    Merger merger(find, out);
    merger.note_game_blocks(game);
    for (const std::string& name : names)
        merger.include(name, 0);
    out.lines = merger.merge(game, out.places);
    return out;
}
