// kethfile.h: a loaded game: its definition blocks, the index by kind and the file's own answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "gamefile/file-answers.h"
#include "util/keth-util.h"
#include "util/shared-text.h"

// A set of keywords, built from a null-terminated list of C strings.
class reserved_words {
public:
    reserved_words() = default;
    explicit reserved_words(const char* const* list);
    bool has(std::string_view word) const;
    bool operator[](std::string_view word) const;

private:
    std::map<std::string, bool, std::less<>> words_;
};

template <class Map, class Key>
bool has(const Map& map, const Key& key)
{
    return map.find(key) != map.end();
}

// The number, in the game file, of the line each loaded line came from: 1 for the file's
// first line, 0 for a line of no known place (a line of a library merged in). It travels
// beside the lines, index for index, from reading to the blocks: a step that moves, drops or
// joins lines does the same to their numbers (a joined line keeps the number of its first
// part, a line the loader makes takes that of the line it came from). For a compiled game
// it counts the lines of the decoded text.
using LineNumbers = std::vector<unsigned>;
// Lines as the loader reads them: views into text that outlives the reading.
using LineViews = std::vector<std::string_view>;

// The loader's list of the lines that open and close blocks.
struct LineClasses;

// " (line N)" for lines[index], to end a loading error or a diagnostic about that line;
// empty when its place is not known.
std::string line_suffix(const LineNumbers* numbers, std::size_t index);

struct KethBlock {
    std::string blocktype;  // "game", "type", "room", "object", ...
    std::string name;       // "game" for the game block; "" when the define line names nothing
    // "<room>" with its brackets for an object defined in a room; else "". Shared by the
    // room's objects, so a room with a very long name holds it once, not once per object.
    SharedText parent;
    std::vector<std::string> lines;  // the body after normalisation
    // Lines from here on came from libraries (only the game block has them): they are
    // tried after the game's own, so that a game's command beats a library's.
    std::size_t library_from = npos;
    static constexpr std::size_t npos = static_cast<std::size_t>(-1);

    std::size_t own_end() const
    {
        return library_from < lines.size() ? library_from : lines.size();
    }
};

// Which of a block's lines a search covers: the game's own, those from libraries, or all.
enum class BlockPart { all, own, library };
// The half-open range of line indexes that part covers.
std::pair<std::size_t, std::size_t> line_range(const KethBlock& block, BlockPart part);

std::ostream& operator<<(std::ostream& out, const KethBlock& block);
std::string block_text(const KethBlock& block);

// The hashing and comparison of the file's name indexes; under Quest's rules (any_case)
// names that differ only in ASCII case are one name.
struct NameHash {
    bool any_case = false;
    std::size_t operator()(std::string_view name) const;
};

struct NameEqual {
    bool any_case = false;
    bool operator()(std::string_view a, std::string_view b) const
    {
        return names_match(a, b, any_case);
    }
};

// Names to what they name, compared as names_match compares them.
template <class Value>
using NameMap = std::unordered_map<std::string, Value, NameHash, NameEqual>;

class KethFile {
public:
    std::vector<KethBlock> blocks;
    NameMap<std::string> obj_types;
    std::map<std::string, std::vector<int>> type_indecies;
    // The game block's asl-version, 0 when it gives none. Quest 4 games (390 and up) are
    // read and played with that language's additions; older games never see them.
    int asl_version = 0;
    static constexpr int quest4_version = 390;
    bool quest4() const { return asl_version >= quest4_version; }
    // Whether a Quest 4 player may type the start of an object's name ("x rho").
    bool abbreviations = true;
    // Containers and surfaces came with ASL 391.
    static constexpr int containers_version = 391;
    bool containers() const { return asl_version >= containers_version; }
    // Libraries the game includes that were found in no folder, as the game names them.
    std::vector<std::string> missing_libraries;
    // Read and answered as Quest itself does where its rules differ (the engine's setting).
    bool quest_rules = false;

    KethFile() = default;
    // Builds every block from preprocessed (or decoded) lines; throws KethError.
    // numbers, when given, place the lines in the file for the loading errors.
    explicit KethFile(std::vector<std::string> lines, bool quest_rules = false,
                      const LineNumbers* numbers = nullptr);
    // The same from lines whose blocks' define and end lines are already found, as the
    // preprocessor finds them while it writes the lines; the blocks copy what they keep.
    KethFile(const LineViews& lines, const LineClasses& classes, bool quest_rules,
             const LineNumbers* numbers);

    unsigned block_count(const std::string& kind) const;
    // Requires index < block_count(kind): callers check first.
    const KethBlock& block(const std::string& kind, unsigned index) const;
    // Null when there is no such block.
    const KethBlock* find_by_name(const std::string& kind, const std::string& name) const;
    void register_block(const std::string& name, const std::string& kind);

    bool get_obj_property(const std::string& obj, const std::string& prop,
                          std::string& value) const;
    bool get_obj_action(const std::string& obj, const std::string& action,
                        std::string& script) const;
    void get_type_property(const std::string& type, const std::string& prop, bool& found,
                           std::string& value) const;
    void get_type_action(const std::string& type, const std::string& action, bool& found,
                         std::string& script) const;
    std::string static_ivar_lookup(const std::string& name) const;
    std::string static_svar_lookup(const std::string& name) const;
    std::string eval_static_refs(const std::string& text) const;
    std::set<std::string> get_obj_keys(const std::string& obj) const;
    void get_type_keys(const std::string& type, std::set<std::string>& keys) const;

    // Records blocks[pos] in the name index that keeps find_by_name constant in time; the
    // loader calls it once the block's kind and name are set.
    // Blocks added by hand without it are still found, by a walk of their kind.
    void index_block(unsigned pos);
    // Makes room in the name index for that many blocks, so that it is not rebuilt again and
    // again while a large game loads.
    void reserve_index(std::size_t count);

private:
    void build(const LineViews& lines, const LineClasses& classes,
               const LineNumbers* numbers);

    // The name index: an open hash table of kind and name to the first such block, each
    // slot holding a block's position and its key's hash; the names stay in the blocks. A
    // miss is trusted only while every block is indexed.
    struct IndexSlot {
        static constexpr std::uint32_t empty = 0xffffffffu;
        std::uint32_t pos = empty;
        std::uint32_t hash = 0;
    };
    std::vector<IndexSlot> index_slots_;  // empty, or a power of two, at most half full
    std::size_t indexed_ = 0;

    std::uint32_t index_hash(std::string_view kind, std::string_view name) const;
    // The slot holding the block of that kind and name, or the empty slot where it would go.
    std::size_t index_probe(std::string_view kind, std::string_view name,
                            std::uint32_t hash) const;

    // The types' property and action answers once asked (file-queries.cpp).
    mutable FileAnswers answers_;
    using TypeReader = void (*)(const KethFile&, const std::string&, const std::string&, bool&,
                                std::string&, bool&);
    void kept_type_answer(FileAnswers::Kind kind, const std::string& type,
                          const std::string& name, bool& found, std::string& value,
                          TypeReader read) const;
};

// The whole-file dump, for diagnostics.
std::ostream& operator<<(std::ostream& out, const KethFile& file);
