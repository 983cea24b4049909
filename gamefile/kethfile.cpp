// kethfile.cpp: the block model, the keyword sets, the index by kind and name, the dumps.
#include <cstdint>
#include <functional>
#include <sstream>

#include "gamefile/kethfile.h"

#include "util/keth-assert.h"
#include "util/keth-error.h"
#include "util/trace.h"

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

const KethBlock* KethFile::find_by_name(const std::string& kind, const std::string& name) const
{
    bool missed = true;
    if (const auto names = name_index_.find(kind); names != name_index_.end()) {
        const auto hit = names->second.find(name);
        missed = hit == names->second.end();
        if (!missed && hit->second < blocks.size()) {
            const KethBlock& found = blocks[hit->second];
            if (found.blocktype == kind && names_match(found.name, name, quest_rules))
                return &found;
        }
    }
    if (missed && indexed_ == blocks.size())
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
    auto old = obj_types.find(name);
    if (old != obj_types.end()) {
        throw KethError("Trying to register block of named <" + name + "> of type <" + kind +
                        "> when there is already one, of type <" + old->second + ">");
    }
    obj_types[name] = kind;
}

void KethFile::reserve_index(const std::string& kind, std::size_t count)
{
    auto names = name_index_.try_emplace(kind, 0, NameHash{quest_rules}, NameEqual{quest_rules});
    names.first->second.reserve(count);
}

void KethFile::index_block(unsigned pos)
{
    // Only blocks indexed in creation order keep the index complete.
    if (pos != indexed_ || pos >= blocks.size())
        return;
    const KethBlock& block = blocks[pos];
    auto names = name_index_.try_emplace(block.blocktype, 0, NameHash{quest_rules},
                                         NameEqual{quest_rules});
    // The first block of a name keeps it, as the walk in creation order finds it.
    names.first->second.emplace(block.name, pos);
    ++indexed_;
}
