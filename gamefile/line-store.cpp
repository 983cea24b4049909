// line-store.cpp: the loader's own lines, copied into chunks that never move.
#include "gamefile/line-store.h"

#include <cstring>

std::string_view LineStore::keep(std::string_view text)
{
    if (text.empty())
        return std::string_view("");
    char* at = nullptr;
    if (text.size() > chunk_size) {
        // A line longer than a chunk gets a block of its own; the chunk in use goes on.
        chunks_.push_back(std::make_unique_for_overwrite<char[]>(text.size()));
        at = chunks_.back().get();
    } else {
        if (text.size() > room_) {
            chunks_.push_back(std::make_unique_for_overwrite<char[]>(chunk_size));
            free_ = chunks_.back().get();
            room_ = chunk_size;
        }
        at = free_;
        free_ += text.size();
        room_ -= text.size();
    }
    std::memcpy(at, text.data(), text.size());
    return std::string_view(at, text.size());
}
