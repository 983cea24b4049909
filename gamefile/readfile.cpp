// readfile.cpp: loading a game file and cutting its lines into definition blocks.
#include <algorithm>
#include <array>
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

// What follows the library marker of a game-block line, or a null view for the game's own.
std::string_view library_line_rest(std::string_view kind, std::string_view line)
{
    if (kind != "game")
        return {};
    unsigned ts = 0;
    unsigned te = 0;
    if (next_token_view(line, ts, te) != library_line_marker)
        return {};
    // A marker alone (a library comment line) leaves an empty, but marked, rest.
    return te < line.size() ? line.substr(te + 1) : line.substr(line.size());
}

LineClasses classify_lines(const LineViews& lines)
{
    LineClasses classes;
    for (std::size_t i = 0; i < lines.size(); ++i)
        mark_line(classes.marks, lines[i], static_cast<unsigned>(i));
    read_defines(classes, lines);
    return classes;
}

// What every block of one kind is built with, found once for the kind: the types are all
// built before the rooms and objects that may take a default one.
struct KindPass {
    reserved_words property_words;
    reserved_words action_words;
    bool top = false;  // nested blocks are blocks of their own, not body lines
    const char* default_type = nullptr;  // the line that gives each block its default type
    std::vector<int>* positions = nullptr;  // the kind's list in type_indecies
    std::vector<std::string> normalised;  // room that serves every line of the kind
};

void make_block(KethFile& file, const LineViews& lines, const LineClasses& classes,
                const SharedText& parent, std::size_t mark, KindPass& pass,
                const LineNumbers* numbers);

// A block to build: the mark of its define line and, for an object in a room, the room's
// name in parameter form (empty for none), one text shared by all the room's objects.
struct PlannedBlock {
    std::size_t mark;
    SharedText parent;
};

// The blocks of each kind of block_types, in file order, found in one walk of the marks:
// the blocks at the outer level, a room's objects and the game's variables.
std::array<std::vector<PlannedBlock>, block_types.size()> plan_blocks(const LineClasses& classes)
{
    std::array<std::vector<PlannedBlock>, block_types.size()> plan;
    // Sized by the define lines of each kind, which bound the blocks planned: a list grown
    // a block at a time would copy itself again and again in a large game.
    std::array<std::size_t, block_types.size() + 1> defined{};
    for (const DefineLine& d : classes.defines)
        ++defined[d.kind_index];
    for (std::size_t i = 0; i < plan.size(); ++i)
        plan[i].reserve(defined[i]);
    int depth = 0;
    const DefineLine* outer = nullptr;
    SharedText outer_room;
    for (std::size_t k = 0; k < classes.marks.size(); ++k) {
        const BlockMark& mark = classes.marks[k];
        if (mark.define == BlockMark::end) {
            --depth;
            continue;
        }
        ++depth;
        const DefineLine& d = classes.defines[mark.define];
        if (depth == 1) {
            outer = &d;
            outer_room = d.kind == "room" ? SharedText(std::string(d.name)) : SharedText();
            if (d.kind_index < plan.size())
                plan[d.kind_index].push_back({k, {}});
        } else if (depth == 2 && outer) {
            if (d.kind == "object" && outer->kind == "room")
                plan[d.kind_index].push_back({k, outer_room});
            else if (d.kind == "variable" && outer->kind == "game")
                plan[d.kind_index].push_back({k, {}});
        }
    }
    return plan;
}

// Builds the blocks of one kind, in file order.
void build_kind(KethFile& file, const LineViews& lines, const LineClasses& classes,
                const std::string& kind, const std::vector<PlannedBlock>& planned,
                const LineNumbers* numbers)
{
    if (planned.empty())
        return;
    KindPass pass;
    pass.property_words = property_words_for(kind, file.asl_version);
    pass.action_words = action_words_for(kind, file.asl_version);
    pass.top = kind == "game" || kind == "room";
    if (kind == "room" && file.find_by_name("type", "defaultroom"))
        pass.default_type = "type <defaultroom>";
    if (kind == "object" && file.find_by_name("type", "default"))
        pass.default_type = "type <default>";
    pass.positions = &file.type_indecies[kind];
    for (const PlannedBlock& block : planned)
        make_block(file, lines, classes, block.parent, block.mark, pass, numbers);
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
bool read_abbreviations(const LineViews& lines, const LineClasses& classes)
{
    for (std::size_t k = 0; k < classes.marks.size(); ++k) {
        const BlockMark& mark = classes.marks[k];
        if (mark.define == BlockMark::end || classes.defines[mark.define].kind != "options")
            continue;
        // The options are the lines up to the next line that opens or closes a block.
        const std::size_t next = k + 1 < classes.marks.size() ? classes.marks[k + 1].line
                                                              : lines.size();
        for (std::size_t i = mark.line + 1; i < next; ++i) {
            unsigned ts = 0;
            unsigned te = 0;
            if (next_token_view(lines[i], ts, te) == "abbreviations")
                return next_token_view(lines[i], ts, te) != "off";
        }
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

void mark_line(std::vector<BlockMark>& marks, std::string_view text, unsigned line)
{
    const char lead = lead_byte(text);
    if (lead != 'd' && lead != 'e')
        return;
    std::size_t pos = 0;
    const std::string_view first = next_word(text, pos);
    if (first == "define")
        marks.push_back({line, 0});
    else if (first == "end" && next_word(text, pos) == "define")
        marks.push_back({line, BlockMark::end});
}

void read_defines(LineClasses& classes, const LineViews& lines)
{
    std::vector<BlockMark>& marks = classes.marks;
    classes.defines.reserve(static_cast<std::size_t>(
        std::count_if(marks.begin(), marks.end(),
                      [](const BlockMark& mark) { return mark.define != BlockMark::end; })));
    for (std::size_t k = 0; k < marks.size(); ++k) {
        if (marks[k].define == BlockMark::end)
            continue;
        marks[k].define = static_cast<unsigned>(classes.defines.size());
        const std::string_view text = lines[marks[k].line];
        unsigned ts = 0;
        unsigned te = 0;
        next_token_view(text, ts, te);
        const std::string_view kind = next_token_view(text, ts, te);
        const std::string_view name = next_token_view(text, ts, te);
        classes.defines.push_back({kind, name, block_type_index(kind)});
    }
}

bool is_define(std::string_view line)
{
    std::size_t pos = 0;
    return lead_byte(line) == 'd' && next_word(line, pos) == "define";
}

bool is_end_define(std::string_view line)
{
    std::size_t pos = 0;
    return lead_byte(line) == 'e' && next_word(line, pos) == "end" &&
           next_word(line, pos) == "define";
}

bool is_define_text(std::string_view line)
{
    std::size_t pos = 0;
    if (lead_byte(line) != 'd' || next_word(line, pos) != "define")
        return false;
    const std::string_view kind = next_word(line, pos);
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
    // The lines are views into the file's text (or, with libraries merged in, into the
    // merged lines) until the blocks have copied what they keep: a line of its own on the
    // heap for each would cost more than the text itself.
    LineViews views;
    IncludeOutcome merged;
    if (text.find("!include") == std::string::npos) {
        split_line_views(text, views);
        ended("split");
    } else {
        std::vector<std::string> raw = split_lines(text);
        std::string().swap(text);
        ended("split");
        merged = include_libraries(gi, filename, library_path, std::move(raw));
        views.assign(merged.lines.begin(), merged.lines.end());
    }
    ended("includes");
    // With libraries merged in, the lines carry their places in the game file with them.
    LineClasses classes;
    LineStore made;
    LineViews preprocessed;
    preprocess_views(views, made, preprocessed, &numbers,
                     merged.places.empty() ? nullptr : &merged.places, stage_end,
                     &classes.marks);
    LineNumbers().swap(merged.places);
    read_defines(classes, preprocessed);
    KethFile file(preprocessed, classes, quest_rules, &numbers);
    ended("blocks");
    file.missing_libraries = std::move(merged.missing);
    trace("File load was ", "success", "\n");
    return file;
}

namespace {

// Cuts text at "\n", "\r" and "\r\n" into lines, each added as a view into text.
template <class Lines>
void split_into(std::string_view text, Lines& lines)
{
    // Counted first: doubling a list of millions of lines would hold two of them at once.
    std::size_t ends = 1;
    for (const char c : text)
        ends += c == '\n' || c == '\r';
    lines.reserve(ends);
    std::size_t start = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            ++i;
            continue;
        }
        lines.emplace_back(text.substr(start, i - start));
        ++i;
        if (c == '\r' && i < text.size() && text[i] == '\n')
            ++i;
        start = i;
    }
    if (start < text.size())
        lines.emplace_back(text.substr(start));
}

}  // namespace

std::vector<std::string> split_lines(const std::string& text)
{
    std::vector<std::string> lines;
    split_into(text, lines);
    return lines;
}

void split_line_views(std::string_view text, LineViews& lines)
{
    split_into(text, lines);
}

KethFile::KethFile(std::vector<std::string> lines, bool quest_rules, const LineNumbers* numbers)
    : obj_types(0, NameHash{quest_rules}, NameEqual{quest_rules}), quest_rules(quest_rules)
{
    const LineViews views(lines.begin(), lines.end());
    build(views, classify_lines(views), numbers);
}

KethFile::KethFile(const LineViews& lines, const LineClasses& classes, bool quest_rules,
                   const LineNumbers* numbers)
    : obj_types(0, NameHash{quest_rules}, NameEqual{quest_rules}), quest_rules(quest_rules)
{
    build(lines, classes, numbers);
}

void KethFile::build(const LineViews& lines, const LineClasses& classes,
                     const LineNumbers* numbers)
{
    abbreviations = read_abbreviations(lines, classes);
    // No block without a define line: the list of blocks is never moved while it fills, and
    // the indexes are sized once.
    blocks.reserve(classes.defines.size());
    reserve_index(classes.defines.size());
    obj_types.reserve(static_cast<std::size_t>(
        std::count_if(classes.defines.begin(), classes.defines.end(), [](const DefineLine& d) {
            return d.kind == "room" || d.kind == "object";
        })));
    const auto plan = plan_blocks(classes);
    // Each kind's list sized before the first block: grown a block at a time it would be
    // copied again and again, and a large request of the heap between the passes would
    // first sort through every small line freed so far, lines long out of the cache.
    for (std::size_t i = 0; i < block_types.size(); ++i) {
        if (!plan[i].empty())
            type_indecies[block_types[i]].reserve(plan[i].size());
    }
    for (std::size_t i = 0; i < block_types.size(); ++i) {
        const std::string kind = block_types[i];
        build_kind(*this, lines, classes, kind, plan[i], numbers);
        // The game block comes first, so the other kinds are read knowing the language.
        if (kind != "game")
            continue;
        asl_version = read_asl_version(*this);
        const auto games = type_indecies.find("game");
        if (quest4() && games != type_indecies.end() && !games->second.empty())
            normalise_quest4_game(blocks[games->second.front()]);
    }
}

namespace {

// Builds the block whose define line is the one of classes.marks[mark], from the body lines
// of its own level.
void make_block(KethFile& file, const LineViews& lines, const LineClasses& classes,
                const SharedText& parent, std::size_t mark, KindPass& pass,
                const LineNumbers* numbers)
{
    KETH_ASSERT(mark < classes.marks.size() && classes.marks[mark].define != BlockMark::end);
    const unsigned index = classes.marks[mark].line;
    const unsigned p = static_cast<unsigned>(file.blocks.size());
    file.blocks.emplace_back();
    file.blocks[p].parent = parent;

    const DefineLine& define = classes.defines[classes.marks[mark].define];
    const std::string_view kind = define.kind;
    file.blocks[p].blocktype = kind;
    pass.positions->push_back(static_cast<int>(p));

    const std::string_view name = define.name;
    if (kind == "game") {
        file.blocks[p].name = "game";
        file.blocks[p].lines.push_back(joined({"game name ", name}));
    } else if (is_param_view(name)) {
        file.blocks[p].name = param_inside(name);
    } else if (!name.empty()) {
        throw KethError(joined({"Expected parameter; ", name, " found instead."}) +
                        line_suffix(numbers, index));
    }
    file.index_block(p);

    if (kind == "room" || kind == "object") {
        const KethBlock& block = file.blocks[p];
        at_line(numbers, index, [&] { file.register_block(block.name, block.blocktype); });
    }
    if (pass.default_type)
        file.blocks[p].lines.push_back(pass.default_type);

    // Normalising may expand references to this very block, so it reads the file while
    // the lines go in; only the block's own line list grows meanwhile, a source line's
    // lines all at once.
    // A library's lines in the game block go behind the game's own, wherever they stood.
    std::vector<std::string> library_lines;
    std::vector<std::string>& normalised = pass.normalised;
    const auto add_body_line = [&](std::size_t i) {
        const std::string_view line = lines[i];
        const std::string_view rest = library_line_rest(kind, line);
        if (rest.data() && std::all_of(rest.begin(), rest.end(), is_white))
            return;
        normalised.clear();
        at_line(numbers, i, [&] {
            normalise_line(file, rest.data() ? rest : line, pass.property_words,
                           pass.action_words, normalised);
        });
        std::vector<std::string>& into = rest.data() ? library_lines : file.blocks[p].lines;
        for (std::string& out : normalised)
            into.push_back(std::move(out));
    };
    // Room for the lines up to the next block mark, which most blocks end at.
    const std::size_t first_marked =
        mark + 1 < classes.marks.size() ? classes.marks[mark + 1].line : lines.size();
    file.blocks[p].lines.reserve(file.blocks[p].lines.size() + (first_marked - index));
    int depth = 1;
    std::size_t from = index + 1;
    for (std::size_t k = mark + 1; depth > 0; ++k) {
        // The lines up to the next mark neither open nor close a block.
        const std::size_t next = k < classes.marks.size() ? classes.marks[k].line : lines.size();
        for (std::size_t i = from; depth == 1 && i < next; ++i)
            add_body_line(i);
        if (k == classes.marks.size())
            break;
        from = next + 1;
        if (classes.marks[k].define == BlockMark::end)
            --depth;
        else if (pass.top)
            ++depth;
        else if (depth == 1)
            add_body_line(next);
    }
    KethBlock& block = file.blocks[p];
    if (!library_lines.empty()) {
        block.library_from = block.lines.size();
        for (std::string& line : library_lines)
            block.lines.push_back(std::move(line));
    }
    // A large game has many small blocks: their lists should not keep much room to grow.
    if (block.lines.capacity() - block.lines.size() > block.lines.size() / 4)
        block.lines.shrink_to_fit();
}

}  // namespace
