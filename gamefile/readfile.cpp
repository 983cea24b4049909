// readfile.cpp: loading a game file and cutting its lines into definition blocks.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "gamefile/readfile.h"

#include "gamefile/include.h"
#include "gamefile/loader.h"
#include "interface/keth-interface.h"
#include "interface/report.h"
#include "util/keth-assert.h"
#include "util/keth-error.h"
#include "util/keth-util.h"
#include "util/trace.h"

namespace {

constexpr const char compiled_header[] = "QCGF002";

// What one line means to the block walk, worked out once for all the passes by kind. Kept
// small, since there is one for every line of the file: the kind and name of a define line
// sit in a list of their own.
struct LineClass {
    bool define = false;
    bool end = false;
    unsigned define_index = 0;
};

struct DefineLine {
    std::string kind;  // the second token of a define line
    std::string name;  // its third token, in parameter form
};

struct LineClasses {
    std::vector<LineClass> lines;
    std::vector<DefineLine> defines;
};

// What follows the library marker of a game-block line, or a null view for the game's own.
std::string_view library_line_rest(const std::string& kind, const std::string& line)
{
    if (kind != "game")
        return {};
    unsigned ts = 0;
    unsigned te = 0;
    if (first_token(line, ts, te) != library_line_marker)
        return {};
    const std::string_view view(line);
    // A marker alone (a library comment line) leaves an empty, but marked, rest.
    return te < view.size() ? view.substr(te + 1) : view.substr(view.size());
}

LineClasses classify_lines(const std::vector<std::string>& lines)
{
    LineClasses classes;
    classes.lines.resize(lines.size());
    for (std::size_t i = 0; i < lines.size(); ++i) {
        unsigned ts = 0;
        unsigned te = 0;
        const std::string_view first = next_token_view(lines[i], ts, te);
        if (first == "define") {
            classes.lines[i].define = true;
            classes.lines[i].define_index = static_cast<unsigned>(classes.defines.size());
            std::string kind(next_token_view(lines[i], ts, te));
            classes.defines.push_back({std::move(kind), std::string(next_token_view(lines[i], ts, te))});
        } else if (first == "end") {
            classes.lines[i].end = next_token_view(lines[i], ts, te) == "define";
        }
    }
    return classes;
}

void make_block(KethFile& file, std::vector<std::string>& lines, const LineClasses& classes,
                const std::string& parent, unsigned index, bool top,
                const reserved_words& property_words, const reserved_words& action_words,
                const LineNumbers* numbers);

// One pass over the lines, building the blocks of one kind in file order.
void build_kind(KethFile& file, std::vector<std::string>& lines, const LineClasses& classes,
                const std::string& kind, const LineNumbers* numbers)
{
    const reserved_words property_words = property_words_for(kind, file.asl_version);
    const reserved_words action_words = action_words_for(kind, file.asl_version);
    const bool top = kind == "game" || kind == "room";
    int depth = 0;
    const DefineLine* outer = nullptr;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineClass& c = classes.lines[i];
        if (c.end) {
            --depth;
            continue;
        }
        if (!c.define)
            continue;
        ++depth;
        const unsigned index = static_cast<unsigned>(i);
        const DefineLine& d = classes.defines[c.define_index];
        if (depth == 1) {
            outer = &d;
            if (d.kind == kind)
                make_block(file, lines, classes, "", index, top, property_words, action_words,
                           numbers);
        } else if (depth == 2 && d.kind == kind && outer) {
            if (kind == "object" && outer->kind == "room")
                make_block(file, lines, classes, outer->name, index, false, property_words,
                           action_words, numbers);
            else if (kind == "variable" && outer->kind == "game")
                make_block(file, lines, classes, "", index, false, property_words,
                           action_words, numbers);
        }
    }
}

int read_asl_version(const KethFile& file)
{
    const KethBlock* game = file.find_by_name("game", "game");
    if (!game)
        return 0;
    for (const std::string& line : game->lines) {
        unsigned ts = 0;
        unsigned te = 0;
        if (first_token(line, ts, te) != "asl-version")
            continue;
        const std::string tok = next_token(line, ts, te);
        return is_param(tok) ? parse_int(param_contents(tok)) : 0;
    }
    return 0;
}

IncludeOutcome include_libraries(KethInterface* gi, const std::string& filename,
                                 const std::vector<std::string>& library_path,
                                 std::vector<std::string> raw)
{
    std::vector<std::string> folders;
    const std::size_t slash = filename.rfind('/');
    folders.push_back(slash == std::string::npos ? "." : filename.substr(0, slash + 1));
    folders.insert(folders.end(), library_path.begin(), library_path.end());
    const find_library_fn find = [&](const std::string& name) -> std::optional<LibraryText> {
        for (const std::string& folder : folders) {
            std::string path = gi->find_file(folder, name);
            if (!path.empty())
                return LibraryText{path, gi->get_file(path)};
        }
        return std::nullopt;
    };
    IncludeOutcome merged = expand_includes(std::move(raw), find);
    for (const std::string& name : merged.missing) {
        std::string searched;
        for (const std::string& folder : folders)
            searched += (searched.empty() ? "" : ", ") + folder;
        report(gi, "Library ", name, " was not found; searched ", searched);
    }
    for (const std::string& note : merged.notes)
        report(gi, note);
    return merged;
}

// "abbreviations off" in the define options block; every other option is the panes' and
// the debugger's, which a console does not have.
bool read_abbreviations(const std::vector<std::string>& lines, const LineClasses& classes)
{
    bool in_options = false;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const LineClass& c = classes.lines[i];
        if (c.define) {
            in_options = classes.defines[c.define_index].kind == "options";
            continue;
        }
        if (c.end || !in_options) {
            in_options = false;
            continue;
        }
        unsigned ts = 0;
        unsigned te = 0;
        if (first_token(lines[i], ts, te) == "abbreviations")
            return next_token(lines[i], ts, te) != "off";
    }
    return true;
}

// Runs step; a loading error it raises is raised again with the place of lines[index].
template <class Step>
void at_line(const LineNumbers* numbers, std::size_t index, Step&& step)
{
    try {
        step();
    } catch (const KethError& e) {
        throw KethError(e.what() + line_suffix(numbers, index));
    }
}

}  // namespace

bool is_define(const std::string& line)
{
    unsigned ts = 0;
    unsigned te = 0;
    return next_token_view(line, ts, te) == "define";
}

bool is_end_define(const std::string& line)
{
    unsigned ts = 0;
    unsigned te = 0;
    return next_token_view(line, ts, te) == "end" && next_token_view(line, ts, te) == "define";
}

bool is_define_text(const std::string& line)
{
    unsigned ts = 0;
    unsigned te = 0;
    if (next_token_view(line, ts, te) != "define")
        return false;
    const std::string_view kind = next_token_view(line, ts, te);
    return kind == "text" || kind == "synonyms";
}

KethFile load_game_file(KethInterface* gi, const std::string& filename,
                        const std::vector<std::string>& library_path, bool quest_rules,
                        const LoadStageEnd& stage_end)
{
    const auto ended = [&](std::string_view stage) {
        if (stage_end)
            stage_end(stage);
    };
    std::string text = gi->get_file(filename);
    ended("read");
    if (text.empty())
        return KethFile();

    trace("Header is '", std::string_view(text).substr(0, 7), "'.\n");
    std::vector<std::string> lines;
    LineNumbers numbers;
    if (text.size() >= 9 && text.compare(0, 7, compiled_header) == 0) {
        trace("Decompiling\n");
        decode_compiled(text, lines);
        // The decoded text is the only text a compiled game has: its lines are the places.
        numbers.resize(lines.size());
        for (std::size_t i = 0; i < numbers.size(); ++i)
            numbers[i] = static_cast<unsigned>(i + 1);
        trace("File load was ", "success", "\n");
        return KethFile(std::move(lines), quest_rules, &numbers);
    }
    trace("Preprocessing\n");
    std::vector<std::string> raw = split_lines(text);
    // The lines hold it all now; a large file should not stay in memory twice.
    std::string().swap(text);
    ended("split");
    IncludeOutcome merged = include_libraries(gi, filename, library_path, std::move(raw));
    ended("includes");
    // With libraries merged in, the lines carry their places in the game file with them.
    preprocess(merged.lines, lines, &numbers, merged.places.empty() ? nullptr : &merged.places,
               stage_end);
    LineNumbers().swap(merged.places);
    KethFile file(std::move(lines), quest_rules, &numbers);
    ended("blocks");
    file.missing_libraries = std::move(merged.missing);
    trace("File load was ", "success", "\n");
    return file;
}

std::vector<std::string> split_lines(const std::string& text)
{
    // Counted first: doubling a list of millions of lines would hold two of them at once.
    std::size_t ends = 1;
    for (const char c : text)
        ends += c == '\n' || c == '\r';
    std::vector<std::string> lines;
    lines.reserve(ends);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        lines.emplace_back(text, start, i - start);
        ++i;
        if (c == '\r' && i < text.size() && text[i] == '\n')
            ++i;
        start = i;
    }
    if (start < text.size())
        lines.emplace_back(text, start, text.size() - start);
    return lines;
}

KethFile::KethFile(std::vector<std::string> lines, bool quest_rules, const LineNumbers* numbers)
    : obj_types(0, NameHash{quest_rules}, NameEqual{quest_rules}), quest_rules(quest_rules)
{
    const LineClasses classes = classify_lines(lines);
    // Read first: the blocks take their lines away as they are built.
    abbreviations = read_abbreviations(lines, classes);
    for (const char* kind : block_types) {
        build_kind(*this, lines, classes, kind, numbers);
        // The game block comes first, so the other kinds are read knowing the language.
        if (std::string_view(kind) != "game")
            continue;
        asl_version = read_asl_version(*this);
        const auto games = type_indecies.find("game");
        if (quest4() && games != type_indecies.end() && !games->second.empty())
            normalise_quest4_game(blocks[games->second.front()]);
    }
}

namespace {

// Builds the block whose define line is lines[index]. The body lines it reads (those of its
// own level) are read by no other block, so they are moved into it, not copied; the lines
// that open and close blocks stay, as the other kinds' passes read those.
void make_block(KethFile& file, std::vector<std::string>& lines, const LineClasses& classes,
                const std::string& parent, unsigned index, bool top,
                const reserved_words& property_words, const reserved_words& action_words,
                const LineNumbers* numbers)
{
    KETH_ASSERT(index < lines.size() && classes.lines[index].define);
    const unsigned p = static_cast<unsigned>(file.blocks.size());
    file.blocks.emplace_back();
    file.blocks[p].parent = parent;

    const DefineLine& define = classes.defines[classes.lines[index].define_index];
    const std::string& kind = define.kind;
    file.blocks[p].blocktype = kind;
    file.type_indecies[kind].push_back(static_cast<int>(p));

    const std::string& name = define.name;
    if (kind == "game") {
        file.blocks[p].name = "game";
        file.blocks[p].lines.push_back("game name " + name);
    } else if (is_param(name)) {
        file.blocks[p].name = param_contents(name);
    } else if (!name.empty()) {
        throw KethError("Expected parameter; " + name + " found instead." +
                        line_suffix(numbers, index));
    }
    file.index_block(p);

    if (kind == "room" || kind == "object")
        at_line(numbers, index, [&] { file.register_block(file.blocks[p].name, kind); });
    if (kind == "room" && file.find_by_name("type", "defaultroom"))
        file.blocks[p].lines.push_back("type <defaultroom>");
    if (kind == "object" && file.find_by_name("type", "default"))
        file.blocks[p].lines.push_back("type <default>");

    // Normalising may expand references to this very block, so it reads the file while
    // the lines go in; only the block's own line list grows meanwhile, a source line's
    // lines all at once.
    // A library's lines in the game block go behind the game's own, wherever they stood.
    std::vector<std::string> library_lines;
    std::vector<std::string> normalised;
    int depth = 1;
    for (std::size_t i = index + 1; i < lines.size() && depth > 0; ++i) {
        const LineClass& c = classes.lines[i];
        if (top && c.define) {
            ++depth;
        } else if (c.end) {
            --depth;
        } else if (depth == 1) {
            std::string& line = lines[i];
            const std::string_view rest = library_line_rest(kind, line);
            if (rest.data() && std::all_of(rest.begin(), rest.end(), is_white))
                continue;
            normalised.clear();
            at_line(numbers, i, [&] {
                normalise_line(file, rest.data() ? std::string(rest) : std::move(line),
                               property_words, action_words, normalised);
            });
            std::string().swap(line);
            std::vector<std::string>& into = rest.data() ? library_lines : file.blocks[p].lines;
            for (std::string& out : normalised)
                into.push_back(std::move(out));
        }
    }
    if (!library_lines.empty()) {
        KethBlock& block = file.blocks[p];
        block.library_from = block.lines.size();
        for (std::string& line : library_lines)
            block.lines.push_back(std::move(line));
    }
}

}  // namespace
