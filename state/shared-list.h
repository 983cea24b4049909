// shared-list.h: a list of records that copies of a state share until one of them changes.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// A vector of records kept in small chunks that copies share: copying the list copies the
// chunk pointers, and a chunk is copied only when a list that shares it is about to change
// it. The undo history therefore costs what changed between its states, not a whole state
// each. Reading through a non-const list counts as changing it, so read through a const one.
template <class T, std::size_t ChunkSize = 16>
class SharedList {
    using Chunk = std::vector<T>;

public:
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;
    using reference = T&;
    using const_reference = const T&;

    template <bool Const>
    class basic_iterator {
        using List = std::conditional_t<Const, const SharedList, SharedList>;

    public:
        using iterator_category = std::random_access_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = std::conditional_t<Const, const T*, T*>;
        using reference = std::conditional_t<Const, const T&, T&>;

        basic_iterator() = default;
        basic_iterator(List* list, std::size_t index) : list_(list), index_(index) {}
        // A changing iterator converts to a reading one, as the vector's do.
        basic_iterator(const basic_iterator<false>& other)
            requires Const
            : list_(other.list_), index_(other.index_)
        {
        }

        reference operator*() const { return (*list_)[index_]; }
        pointer operator->() const { return &(*list_)[index_]; }
        reference operator[](difference_type n) const
        {
            return (*list_)[static_cast<std::size_t>(static_cast<difference_type>(index_) + n)];
        }

        basic_iterator& operator++()
        {
            ++index_;
            return *this;
        }
        basic_iterator operator++(int)
        {
            basic_iterator old = *this;
            ++index_;
            return old;
        }
        basic_iterator& operator--()
        {
            --index_;
            return *this;
        }
        basic_iterator operator--(int)
        {
            basic_iterator old = *this;
            --index_;
            return old;
        }
        basic_iterator& operator+=(difference_type n)
        {
            index_ = static_cast<std::size_t>(static_cast<difference_type>(index_) + n);
            return *this;
        }
        basic_iterator& operator-=(difference_type n) { return *this += -n; }
        friend basic_iterator operator+(basic_iterator it, difference_type n) { return it += n; }
        friend basic_iterator operator+(difference_type n, basic_iterator it) { return it += n; }
        friend basic_iterator operator-(basic_iterator it, difference_type n) { return it -= n; }
        friend difference_type operator-(const basic_iterator& a, const basic_iterator& b)
        {
            return static_cast<difference_type>(a.index_) - static_cast<difference_type>(b.index_);
        }
        friend bool operator==(const basic_iterator& a, const basic_iterator& b)
        {
            return a.index_ == b.index_;
        }
        friend auto operator<=>(const basic_iterator& a, const basic_iterator& b)
        {
            return a.index_ <=> b.index_;
        }

        std::size_t index() const { return index_; }

    private:
        friend class SharedList;
        template <bool>
        friend class basic_iterator;
        List* list_ = nullptr;
        std::size_t index_ = 0;
    };

    using iterator = basic_iterator<false>;
    using const_iterator = basic_iterator<true>;
    using reverse_iterator = std::reverse_iterator<iterator>;
    using const_reverse_iterator = std::reverse_iterator<const_iterator>;

    SharedList() = default;
    // A copy shares the records but not the name index: copies are mostly the undo history's,
    // which is seldom read, and an index of one's own can follow changes in place.
    SharedList(const SharedList& other)
        : chunks_(other.chunks_), starts_(other.starts_), size_(other.size_)
    {
    }
    SharedList& operator=(const SharedList& other)
    {
        if (this != &other) {
            chunks_ = other.chunks_;
            starts_ = other.starts_;
            size_ = other.size_;
            last_ = 0;
            index_.reset();
        }
        return *this;
    }
    SharedList(SharedList&& other) noexcept { *this = std::move(other); }
    SharedList& operator=(SharedList&& other) noexcept
    {
        if (this != &other) {
            chunks_ = std::move(other.chunks_);
            starts_ = std::move(other.starts_);
            index_ = std::move(other.index_);
            size_ = std::exchange(other.size_, 0);
            last_ = 0;
            other.chunks_.clear();
            other.starts_.clear();
            other.last_ = 0;
        }
        return *this;
    }
    ~SharedList() = default;

    SharedList(std::initializer_list<T> items)
    {
        for (const T& item : items)
            push_back(item);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

    const T& operator[](std::size_t i) const
    {
        const std::size_t c = locate(i);
        return (*chunks_[c])[i - starts_[c]];
    }

    T& operator[](std::size_t i)
    {
        const std::size_t c = locate(i);
        return own(c)[i - starts_[c]];
    }

    const T& front() const { return (*this)[0]; }
    T& front() { return (*this)[0]; }
    const T& back() const { return (*this)[size_ - 1]; }
    T& back() { return (*this)[size_ - 1]; }

    iterator begin() { return {this, 0}; }
    iterator end() { return {this, size_}; }
    const_iterator begin() const { return {this, 0}; }
    const_iterator end() const { return {this, size_}; }
    const_iterator cbegin() const { return begin(); }
    const_iterator cend() const { return end(); }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    void push_back(T value)
    {
        if (chunks_.empty() || chunks_.back()->size() >= ChunkSize) {
            starts_.push_back(size_);
            chunks_.push_back(std::make_shared<Chunk>());
            chunks_.back()->reserve(ChunkSize);
        }
        own(chunks_.size() - 1).push_back(std::move(value));
        ++size_;
    }

    template <class... Args>
    T& emplace_back(Args&&... args)
    {
        push_back(T(std::forward<Args>(args)...));
        return back();
    }

    void pop_back() { erase(end() - 1); }

    void clear()
    {
        chunks_.clear();
        starts_.clear();
        size_ = 0;
        last_ = 0;
        index_.reset();
    }

    void reserve(std::size_t) {}

    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }

    // Only the chunks that hold erased records are copied; the rest stay shared.
    iterator erase(const_iterator first, const_iterator last)
    {
        std::size_t from = first.index_;
        const std::size_t to = last.index_;
        if (from >= to)
            return {this, from};
        std::size_t c = locate(from);
        std::size_t remaining = to - from;
        while (remaining > 0) {
            const std::size_t offset = from - starts_[c];
            const std::size_t here = std::min(remaining, chunks_[c]->size() - offset);
            if (offset == 0 && here == chunks_[c]->size()) {
                chunks_.erase(chunks_.begin() + static_cast<std::ptrdiff_t>(c));
                starts_.erase(starts_.begin() + static_cast<std::ptrdiff_t>(c));
            } else {
                Chunk& chunk = own(c);
                chunk.erase(chunk.begin() + static_cast<std::ptrdiff_t>(offset),
                            chunk.begin() + static_cast<std::ptrdiff_t>(offset + here));
                ++c;
            }
            remaining -= here;
            size_ -= here;
            // The records after the erased ones move down; the next ones start at from.
            for (std::size_t k = c; k < starts_.size(); ++k)
                starts_[k] -= here;
        }
        last_ = 0;
        forget_positions(first.index_, to);
        return {this, first.index_};
    }

    // Calls f(chunk pointer, records in it) for each chunk: lists that share a chunk give the
    // same pointer, so a caller can count what several lists hold between them.
    template <class F>
    void for_each_chunk(F f) const
    {
        for (const auto& chunk : chunks_)
            f(static_cast<const void*>(chunk.get()), *chunk);
    }

    // The positions, oldest first, of the records whose key_of is key; null when none. The
    // index behind it is built on first use, extended as records are appended and moved
    // down as records are removed. A record's key must not change while it is in the list
    // (names never do).
    template <class KeyOf>
    const std::vector<std::size_t>* positions(const std::string& key, KeyOf key_of) const
    {
        if (!index_)
            index_ = std::make_unique<Index>();
        if (index_->covered < size_) {
            for (std::size_t i = index_->covered; i < size_; ++i)
                index_->at[key_of((*this)[i])].push_back(i);
            index_->covered = size_;
        }
        const auto hit = index_->at.find(key);
        return hit == index_->at.end() ? nullptr : &hit->second;
    }

    friend bool operator==(const SharedList& a, const SharedList& b)
    {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    // The chunk holding record i; sequential reading finds it at once from the last one.
    std::size_t locate(std::size_t i) const
    {
        if (last_ < starts_.size() && i >= starts_[last_] &&
            i - starts_[last_] < chunks_[last_]->size())
            return last_;
        if (last_ + 1 < starts_.size() && i >= starts_[last_ + 1] &&
            i - starts_[last_ + 1] < chunks_[last_ + 1]->size())
            return ++last_;
        const auto it = std::upper_bound(starts_.begin(), starts_.end(), i);
        last_ = static_cast<std::size_t>(it - starts_.begin()) - 1;
        return last_;
    }

    // The records [from, to) are gone: the index drops them and moves the later ones down.
    void forget_positions(std::size_t from, std::size_t to)
    {
        if (!index_)
            return;
        const std::size_t gone = to - from;
        for (auto hit = index_->at.begin(); hit != index_->at.end();) {
            std::vector<std::size_t>& at = hit->second;
            std::size_t kept = 0;
            for (std::size_t i : at) {
                if (i >= to)
                    at[kept++] = i - gone;
                else if (i < from)
                    at[kept++] = i;
            }
            at.resize(kept);
            hit = at.empty() ? index_->at.erase(hit) : std::next(hit);
        }
        index_->covered = index_->covered > to ? index_->covered - gone
                          : index_->covered > from ? from
                                                   : index_->covered;
    }

    // The chunk, made this list's own before it is changed.
    Chunk& own(std::size_t c)
    {
        if (chunks_[c].use_count() > 1) {
            auto copy = std::make_shared<Chunk>();
            copy->reserve(ChunkSize);
            copy->assign(chunks_[c]->begin(), chunks_[c]->end());
            chunks_[c] = std::move(copy);
        }
        return *chunks_[c];
    }

    struct Index {
        std::unordered_map<std::string, std::vector<std::size_t>> at;
        std::size_t covered = 0;  // the records [0, covered) are in it
    };

    std::vector<std::shared_ptr<Chunk>> chunks_;
    std::vector<std::size_t> starts_;  // the index of each chunk's first record
    std::size_t size_ = 0;
    mutable std::size_t last_ = 0;
    mutable std::unique_ptr<Index> index_;
};

// As std::erase_if does for a vector: removes the records pred holds for, keeping the order.
template <class T, std::size_t N, class Pred>
std::size_t erase_if(SharedList<T, N>& list, Pred pred)
{
    std::size_t removed = 0;
    for (std::size_t i = list.size(); i-- > 0;) {
        if (pred(std::as_const(list)[i])) {
            list.erase(std::as_const(list).begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        }
    }
    return removed;
}
