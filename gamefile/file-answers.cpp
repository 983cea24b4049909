// file-answers.cpp: keeping and finding the game file's answers, within a fixed size.
#include "gamefile/file-answers.h"

#include <functional>
#include <utility>

namespace {

// What one kept answer takes besides its texts: the node, its hash and the bucket.
constexpr std::size_t answer_overhead = 128;

}  // namespace

// A stored Key is hashed through its view by this same function, so find can look up the caller's
// texts without building a string.
std::size_t FileAnswers::KeyHash::operator()(const KeyView& key) const
{
    const std::hash<std::string_view> hash;
    std::size_t h = hash(key.type);
    h ^= hash(key.name) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2);
    return h ^ static_cast<std::size_t>(key.kind);
}

const FileAnswers::Answer* FileAnswers::find(Kind kind, std::string_view type,
                                             std::string_view name, std::size_t block_count)
{
    // The count is recorded here and not in keep, so a find must come before the keep for the same
    // question.
    if (block_count != block_count_) {
        clear();
        block_count_ = block_count;
        return nullptr;
    }
    const auto it = answers_.find(KeyView{kind, type, name});
    return it == answers_.end() ? nullptr : &it->second;
}

void FileAnswers::keep(Kind kind, std::string_view type, std::string_view name, bool spoke,
                       bool found, std::string_view value)
{
    const std::size_t more = answer_overhead + type.size() + name.size() + value.size();
    // bytes_ never exceeds max_bytes, so the subtraction cannot wrap. With 1048400 bytes kept, 176
    // are left: texts of 50 bytes need 178, and everything kept is dropped first.
    if (more > max_bytes - bytes_)
        clear();
    if (more > max_bytes)
        return;
    // The type's length marks the split: "ab" with "c" and "a" with "bc" join to the same text but
    // stay different keys.
    Key key{kind, type.size(), std::string()};
    key.text.reserve(type.size() + name.size());
    key.text.append(type).append(name);
    answers_.emplace(std::move(key), Answer{spoke, found, std::string(value)});
    bytes_ += more;
}

void FileAnswers::clear() noexcept
{
    answers_.clear();
    bytes_ = 0;
}
