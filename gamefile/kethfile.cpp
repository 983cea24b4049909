// kethfile.cpp: the block model, the keyword sets, the index by kind and name, the dumps.
#include <cstdint>
#include <functional>
#include <sstream>

#include "gamefile/kethfile.h"

#include "util/keth-assert.h"
#include "util/keth-error.h"
#include "util/trace.h"

// Answers questions about a loaded game's blocks, above all which block has a given kind and name.
// Two structures hold positions into blocks: type_indecies, which lists them by kind, and the hash
// table index_slots_, which keeps a position and a hash and reads the names back from the blocks.
// index_block fills the table one block at a time and counts them in indexed_; find_by_name probes
// it and walks type_indecies when that count falls short of the blocks. Hashing and comparison
// both follow quest_rules, so changing it after blocks are indexed would leave stale hashes.
reserved_words::reserved_words(const char* const* list)
{
    for (; list && *list; ++list)
        words_[*list] = true;
}

bool reserved_words::has(std::string_view word) const
{
    auto it = words_.find(word);
    return it != words_.end() && it->second;
}

bool reserved_words::operator[](std::string_view word) const
{
    return has(word);
}

std::size_t NameHash::operator()(std::string_view name) const
{
    if (!any_case)
        return std::hash<std::string_view>{}(name);
    // FNV-1a over the folded bytes, so that names equal but for case hash alike.
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : name)
        hash = (hash ^ static_cast<unsigned char>(to_lower(c))) * 1099511628211ull;
    return static_cast<std::size_t>(hash);
}

// With five lines and library_from 3, own is {0, 3} and library is {3, 5}; with library_from at
// npos, own_end() is 5 and library is the empty {5, 5}.
std::pair<std::size_t, std::size_t> line_range(const KethBlock& block, BlockPart part)
{
    switch (part) {
    case BlockPart::own:
        return {0, block.own_end()};
    case BlockPart::library:
        return {block.own_end(), block.lines.size()};
    case BlockPart::all:
        break;
    }
    return {0, block.lines.size()};
}

std::ostream& operator<<(std::ostream& out, const KethBlock& block)
{
    out << "Block " << block.blocktype << " '" << block.name;
    // The quote left open after the name is closed below in both cases, giving 'lamp' or 'lamp'
    // and parent '<hall>'.
    if (!block.parent.empty())
        out << "' and parent '" << block.parent;
    out << "'\n";
    for (const std::string& line : block.lines)
        out << "    " << line << "\n";
    out << "\n";
    return out;
}

std::string line_suffix(const LineNumbers* numbers, std::size_t index)
{
    if (!numbers || index >= numbers->size() || (*numbers)[index] == 0)
        return "";
    return " (line " + std::to_string((*numbers)[index]) + ")";
}

std::string block_text(const KethBlock& block)
{
    std::ostringstream out;
    out << block;
    return out.str();
}

std::ostream& operator<<(std::ostream& out, const KethFile& file)
{
    out << "Keth File\n";
    // type_indecies is a std::map of strings, so the kinds come in ascending byte order.
    for (const auto& [kind, positions] : file.type_indecies) {
        out << "Blocks of type " << kind << "\n";
        for (int pos : positions) {
            if (pos >= 0 && static_cast<std::size_t>(pos) < file.blocks.size())
                out << file.blocks[pos];
        }
        out << "\n";
    }
    out << "\n";
    return out;
}

unsigned KethFile::block_count(const std::string& kind) const
{
    auto iter = type_indecies.find(kind);
    return iter == type_indecies.end() ? 0 : static_cast<unsigned>(iter->second.size());
}

const KethBlock& KethFile::block(const std::string& kind, unsigned index) const
{
    auto iter = type_indecies.find(kind);
    if (iter == type_indecies.end() || index >= (*iter).second.size())
        trace("Unable to find type ", kind, "\n");
    KETH_ASSERT(iter != type_indecies.end() && index < (*iter).second.size());
    return blocks[(*iter).second[index]];
}

std::uint32_t KethFile::index_hash(std::string_view kind, std::string_view name) const
{
    // The kind is hashed with its case, as index_probe compares it with ==; only the name may
    // fold. Multiplying the name's hash keeps equal kind and name texts from cancelling out, and
    // the shift below brings the high half into the 32 bits kept.
    const std::uint64_t h = std::uint64_t{NameHash{quest_rules}(name)} * 0x9e3779b97f4a7c15ull +
                            std::hash<std::string_view>{}(kind);
    return static_cast<std::uint32_t>(h ^ (h >> 32));
}

std::size_t KethFile::index_probe(std::string_view kind, std::string_view name,
                                  std::uint32_t hash) const
{
    // Needs a table that is not empty, its size a power of two: with 16 slots the mask is 15, so a
    // hash of 31 starts at slot 15 and goes on at slot 0. The loop ends on a miss only because
    // half the slots or more stay empty.
    const std::size_t mask = index_slots_.size() - 1;
    for (std::size_t i = hash & mask;; i = (i + 1) & mask) {
        const IndexSlot& slot = index_slots_[i];
        if (slot.pos == IndexSlot::empty)
            return i;
        if (slot.hash != hash || slot.pos >= blocks.size())
            continue;
        const KethBlock& block = blocks[slot.pos];
        if (block.blocktype == kind && names_match(block.name, name, quest_rules))
            return i;
    }
}

const KethBlock* KethFile::find_by_name(const std::string& kind, const std::string& name) const
{
    if (!index_slots_.empty()) {
        const IndexSlot& slot = index_slots_[index_probe(kind, name, index_hash(kind, name))];
        if (slot.pos != IndexSlot::empty)
            return &blocks[slot.pos];
    }
    // With every block indexed, the miss above is final.
    if (indexed_ == blocks.size())
        return nullptr;

    // Blocks added without the index: the plain walk in creation order.
    auto iter = type_indecies.find(kind);
    if (iter == type_indecies.end())
        return nullptr;
    for (int pos : iter->second) {
        if (pos >= 0 && static_cast<std::size_t>(pos) < blocks.size() &&
            names_match(blocks[pos].name, name, quest_rules))
            return &blocks[pos];
    }
    return nullptr;
}

void KethFile::register_block(const std::string& name, const std::string& kind)
{
    // try_emplace leaves an existing entry alone, so old still gives the first block's kind for
    // the message.
    const auto [old, fresh] = obj_types.try_emplace(name, kind);
    if (!fresh) {
        throw KethError("Trying to register block of named <" + name + "> of type <" + kind +
                        "> when there is already one, of type <" + old->second + ">");
    }
}

void KethFile::reserve_index(std::size_t count)
{
    // Doubles until at most half would be full: a count of 8 gives 16 slots, 9 gives 32. The table
    // never shrinks.
    std::size_t size = 16;
    while (size < 2 * count)
        size *= 2;
    if (size <= index_slots_.size())
        return;
    std::vector<IndexSlot> old(size);
    old.swap(index_slots_);
    // The old slots go in again by their hashes; their blocks are already told apart.
    const std::size_t mask = size - 1;
    for (const IndexSlot& slot : old) {
        if (slot.pos == IndexSlot::empty)
            continue;
        std::size_t i = slot.hash & mask;
        while (index_slots_[i].pos != IndexSlot::empty)
            i = (i + 1) & mask;
        index_slots_[i] = slot;
    }
}

void KethFile::index_block(unsigned pos)
{
    // Only blocks indexed in creation order keep the index complete.
    if (pos != indexed_ || pos >= blocks.size())
        return;
    // A block whose name is already taken counts too, though it gets no slot; otherwise the next
    // position would not match and indexing would stop.
    ++indexed_;
    // Growth comes before the probe, which needs an empty slot and whose result a rebuild would
    // invalidate. The ninth block makes 18 > 16, asks for room for 18 and gets 64 slots.
    if (2 * indexed_ > index_slots_.size())
        reserve_index(indexed_ * 2);
    const KethBlock& block = blocks[pos];
    const std::uint32_t hash = index_hash(block.blocktype, block.name);
    IndexSlot& slot = index_slots_[index_probe(block.blocktype, block.name, hash)];
    // The first block of a name keeps it, as the walk in creation order finds it.
    if (slot.pos == IndexSlot::empty)
        slot = {pos, hash};
}
