// file-answers.h: the game file's types' answers to property and action questions, kept once asked.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

// A room's objects are asked the same few properties at every move, and each answer walks
// the lines of the types the object names and of the types they name in turn, the same
// lines for every object of a type. The file does not change once loaded, so a type's
// answer found once is kept. What a game may ask is unbounded (a loop can make up a new
// property name each turn), so past a fixed size everything kept is forgotten at once.
class FileAnswers {
public:
    enum class Kind : char { property, action };

    // What the type's lines make of the pair the asker holds: nothing (spoke false), or
    // found and value.
    struct Answer {
        bool spoke = false;
        bool found = false;
        std::string value;
    };

    FileAnswers() = default;
    // A copied or moved file starts with nothing kept: its lines live elsewhere now and may
    // be changed, and every answer is cheap to find again.
    FileAnswers(const FileAnswers&) {}
    FileAnswers(FileAnswers&&) noexcept {}
    FileAnswers& operator=(const FileAnswers&)
    {
        clear();
        return *this;
    }
    FileAnswers& operator=(FileAnswers&&) noexcept
    {
        clear();
        return *this;
    }

    // Null when nothing is kept for that question of type, in a file of block_count blocks;
    // a file with blocks added since the answers were kept forgets them.
    const Answer* find(Kind kind, std::string_view type, std::string_view name,
                       std::size_t block_count);
    void keep(Kind kind, std::string_view type, std::string_view name, bool spoke, bool found,
              std::string_view value);
    void clear() noexcept;

    // The most the kept answers may take, counted as keep counts them.
    static constexpr std::size_t max_bytes = std::size_t(1) << 20;
    std::size_t bytes() const { return bytes_; }

private:
    // One text holding the type's name and then the question's, so that keeping an answer
    // allocates once for both.
    struct Key {
        Kind kind;
        std::size_t type_size;
        std::string text;
    };
    struct KeyView {
        Kind kind;
        std::string_view type;
        std::string_view name;
    };
    static KeyView view(const Key& key)
    {
        const std::string_view text = key.text;
        return {key.kind, text.substr(0, key.type_size), text.substr(key.type_size)};
    }
    static KeyView view(const KeyView& key) { return key; }
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& key) const;
        std::size_t operator()(const Key& key) const { return (*this)(view(key)); }
    };
    struct KeyEqual {
        using is_transparent = void;
        template <class A, class B>
        bool operator()(const A& a, const B& b) const
        {
            const KeyView x = view(a);
            const KeyView y = view(b);
            return x.kind == y.kind && x.type == y.type && x.name == y.name;
        }
    };

    std::unordered_map<Key, Answer, KeyHash, KeyEqual> answers_;
    std::size_t bytes_ = 0;
    std::size_t block_count_ = 0;
};
