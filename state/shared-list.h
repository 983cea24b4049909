// shared-list.h: a list of records that copies of a state share until one of them changes.
#pragma once

#include <algorithm>
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

// A vector of records kept in small chunks under a tree of nodes that copies share: copying
// the list copies one pointer, and a node or chunk is copied only when a list that shares it
// is about to change it, along with the nodes above it. The undo history therefore costs
// what changed between its states, not a whole state each, and a change costs the height of
// the tree, not the length of the list. Reading through a non-const list counts as changing
// it, so read through a const one.
//
// A node of 30 children and a chunk of 15 records of up to 64 bytes each stay below 1 KB:
// the allocator serves larger blocks from its large bins, and every such request first
// sweeps up the small blocks freed since the last one (with 32 and 16, the late turns of a
// long game with a large state were about 8 % slower).
template <class T, std::size_t ChunkSize = 15, std::size_t Fanout = 30>
class SharedList {
    static_assert(ChunkSize >= 1 && Fanout >= 2);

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
        : root_(other.root_), height_(other.height_), size_(other.size_),
          next_serial_(other.next_serial_)
    {
    }
    SharedList& operator=(const SharedList& other)
    {
        if (this != &other) {
            root_ = other.root_;
            height_ = other.height_;
            size_ = other.size_;
            next_serial_ = other.next_serial_;
            ++changes_;
            forget_reading();
            index_.reset();
        }
        return *this;
    }
    SharedList(SharedList&& other) noexcept { *this = std::move(other); }
    SharedList& operator=(SharedList&& other) noexcept
    {
        if (this != &other) {
            root_ = std::move(other.root_);
            height_ = std::exchange(other.height_, 0);
            size_ = std::exchange(other.size_, 0);
            next_serial_ = other.next_serial_;
            erasures_ = other.erasures_;
            index_ = std::move(other.index_);
            ++changes_;
            forget_reading();
            other.root_.reset();
            ++other.changes_;
            other.forget_reading();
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

    // Grows with every change to the list, an assignment or a write through a non-const
    // access included, and never comes back to an earlier value: what a caller worked out
    // from the list still holds while the count is the one it read.
    std::uint64_t changes() const { return changes_; }

    const T& operator[](std::size_t i) const
    {
        const Node& leaf = leaf_at(i);
        return leaf.records[i - read_start_];
    }

    T& operator[](std::size_t i)
    {
        ++changes_;
        forget_reading();
        Node* node = &own(root_);
        for (std::size_t h = height_; h > 0; --h)
            node = &own(node->children[child_holding(*node, i)].node);
        return node->records[i];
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
        ++changes_;
        forget_reading();
        const std::uint64_t serial = next_serial_++;
        if (!root_) {
            root_ = new_leaf();
            height_ = 0;
        }
        if (std::shared_ptr<Node> sibling = append(root_, height_, std::move(value), serial)) {
            auto top = std::make_shared<Node>();
            top->children.reserve(Fanout);
            top->children.push_back({std::move(root_), size_, 0});
            top->children.push_back({std::move(sibling), 1, serial});
            root_ = std::move(top);
            ++height_;
        }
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
        root_.reset();
        height_ = 0;
        size_ = 0;
        ++erasures_;
        ++changes_;
        forget_reading();
        index_.reset();
    }

    void reserve(std::size_t) {}

    iterator erase(const_iterator pos) { return erase(pos, pos + 1); }

    // Only the chunks that keep some of their records, and the nodes above them, are copied;
    // the rest stay shared.
    iterator erase(const_iterator first, const_iterator last)
    {
        const std::size_t from = first.index_;
        const std::size_t to = last.index_;
        if (from >= to)
            return {this, from};
        if (from == 0 && to == size_) {
            clear();
            return {this, 0};
        }
        ++changes_;
        forget_reading();
        erase_in(root_, height_, from, to - from);
        size_ -= to - from;
        // A root left with one child gives way to it, so that the tree stays no higher than
        // its records need.
        while (height_ > 0 && root_->children.size() == 1) {
            std::shared_ptr<Node> child = root_->children.front().node;
            root_ = std::move(child);
            --height_;
        }
        ++erasures_;
        if (index_)
            index_->erased += to - from;
        return {this, from};
    }

    // Calls f(chunk pointer, records in it) for each chunk: lists that share a chunk give the
    // same pointer, so a caller can count what several lists hold between them.
    template <class F>
    void for_each_chunk(F f) const
    {
        visit(root_.get(), height_, [&](const Node* node, std::size_t height) {
            if (height == 0)
                f(static_cast<const void*>(node), node->records);
        });
    }

    // Calls f(node pointer, bytes) for each node of the tree, chunks included, with the bytes
    // it holds besides the records themselves: what the sharing costs.
    template <class F>
    void for_each_node(F f) const
    {
        visit(root_.get(), height_, [&](const Node* node, std::size_t) {
            f(static_cast<const void*>(node),
              sizeof(Node) + node->serials.capacity() * sizeof(std::uint64_t) +
                  node->children.capacity() * sizeof(Child));
        });
    }

    // The positions, oldest first, of the records filed under key and subkey; null when none.
    // Valid until the list next changes; those filed apart, which may come with others that
    // share their hash, only until the next lookup apart. file_keys(record, file) calls file(key, subkey,
    // apart) for each key of the record, subkey "" filing it under key alone; every call must
    // give the same function. A key's subkeys are looked up only among its records, so that
    // the keys asked for often stay few however many subkeys there are; subkeys filed apart
    // (many, and seldom asked for) are kept out of the way of those, and asked for with
    // apart. The index is built on first use and extended as records are appended; it files
    // each record by its serial number, which erasing others does not change, and turns
    // serials into positions again for a key asked for after an erasure. A record's keys
    // must not change while it is in the list (names never do, nor the text of a property
    // record).
    template <class FileKeys>
    const std::vector<std::size_t>* positions(const std::string& key, const std::string& subkey,
                                              FileKeys file_keys, bool apart = false) const
    {
        // Erased records stay filed until their key is asked for again; once the erased
        // outnumber the records, filing everything afresh is the cheaper way.
        if (index_ && index_->erased > size_ + ChunkSize)
            index_.reset();
        if (!index_)
            index_ = std::make_unique<Index>();
        if (index_->covered < next_serial_) {
            for (std::size_t i = find_serial(index_->covered).first; i < size_; ++i) {
                const Node& leaf = leaf_at(i);
                const std::size_t offset = i - read_start_;
                const std::uint64_t serial = leaf.serials[offset];
                file_keys(leaf.records[offset], [&](const std::string& filed_key,
                                                    std::string filed_subkey, bool apart) {
                    if (apart)
                        return file_apart(apart_key(filed_key, filed_subkey), serial);
                    Filed& filed = filed_subkey.empty()
                                       ? index_->at[filed_key].all
                                       : index_->at[filed_key].by[std::move(filed_subkey)];
                    if (!filed.serials.empty() && filed.serials.back() == serial)
                        return;
                    filed.serials.push_back(serial);
                    if (filed.listed && filed.erasures == erasures_)
                        filed.positions.push_back(i);
                });
            }
            index_->covered = next_serial_;
        }
        if (apart)
            return listed_apart(apart_key(key, subkey));
        const auto group = index_->at.find(key);
        if (group == index_->at.end())
            return nullptr;
        if (subkey.empty())
            return listed(group->second.all);
        const auto hit = group->second.by.find(subkey);
        if (hit == group->second.by.end())
            return nullptr;
        const std::vector<std::size_t>* at = listed(hit->second);
        if (!at)
            group->second.by.erase(hit);
        return at;
    }

    friend bool operator==(const SharedList& a, const SharedList& b)
    {
        return a.size_ == b.size_ && std::equal(a.begin(), a.end(), b.begin());
    }

private:
    struct Node;
    struct Child {
        std::shared_ptr<Node> node;
        std::size_t count = 0;   // the records under it
        std::uint64_t low = 0;   // no record under it has a smaller serial; the next child's
                                 // records all have larger ones
    };
    // A chunk (a leaf of the tree) holds records and their serials, ascending; a node above
    // holds children, none of them empty. Every chunk is at the same depth.
    struct Node {
        std::vector<T> records;
        std::vector<std::uint64_t> serials;
        std::vector<Child> children;
    };

    static std::shared_ptr<Node> new_leaf()
    {
        auto leaf = std::make_shared<Node>();
        leaf->records.reserve(ChunkSize);
        leaf->serials.reserve(ChunkSize);
        return leaf;
    }

    // The node, made this list's own before it is changed.
    static Node& own(std::shared_ptr<Node>& node)
    {
        if (node.use_count() > 1)
            node = std::make_shared<Node>(*node);
        return *node;
    }

    // The child of node that holds record i of node's; i becomes its position in the child.
    static std::size_t child_holding(const Node& node, std::size_t& i)
    {
        std::size_t c = 0;
        while (i >= node.children[c].count) {
            i -= node.children[c].count;
            ++c;
        }
        return c;
    }

    // Appends to the tree below node, of the given height. A node with no room left gives
    // back a new sibling holding the record, for the caller to take in.
    static std::shared_ptr<Node> append(std::shared_ptr<Node>& node, std::size_t height,
                                        T&& value, std::uint64_t serial)
    {
        if (height == 0) {
            // A full chunk stays shared: the record starts a chunk of its own.
            std::shared_ptr<Node> leaf = node->records.size() < ChunkSize ? nullptr : new_leaf();
            Node& into = leaf ? *leaf : own(node);
            into.records.reserve(ChunkSize);
            into.serials.reserve(ChunkSize);
            into.records.push_back(std::move(value));
            into.serials.push_back(serial);
            return leaf;
        }
        Node& here = own(node);
        Child& last = here.children.back();
        std::shared_ptr<Node> grown = append(last.node, height - 1, std::move(value), serial);
        if (!grown) {
            ++last.count;
            return nullptr;
        }
        Child child{std::move(grown), 1, serial};
        if (here.children.size() < Fanout) {
            here.children.push_back(std::move(child));
            return nullptr;
        }
        auto sibling = std::make_shared<Node>();
        sibling->children.reserve(Fanout);
        sibling->children.push_back(std::move(child));
        return sibling;
    }

    // Removes count records from position from on, in the tree below node; a child that
    // loses every record is dropped without being copied.
    static void erase_in(std::shared_ptr<Node>& node, std::size_t height, std::size_t from,
                         std::size_t count)
    {
        Node& here = own(node);
        if (height == 0) {
            const auto first = static_cast<std::ptrdiff_t>(from);
            const auto last = static_cast<std::ptrdiff_t>(from + count);
            here.records.erase(here.records.begin() + first, here.records.begin() + last);
            here.serials.erase(here.serials.begin() + first, here.serials.begin() + last);
            return;
        }
        std::size_t c = child_holding(here, from);
        while (count > 0) {
            Child& child = here.children[c];
            const std::size_t taken = std::min(count, child.count - from);
            if (from == 0 && taken == child.count) {
                here.children.erase(here.children.begin() + static_cast<std::ptrdiff_t>(c));
            } else {
                erase_in(child.node, height - 1, from, taken);
                child.count -= taken;
                ++c;
            }
            count -= taken;
            from = 0;
        }
    }

    template <class F>
    static void visit(const Node* node, std::size_t height, const F& f)
    {
        if (!node)
            return;
        f(node, height);
        if (height > 0)
            for (const Child& child : node->children)
                visit(child.node.get(), height - 1, f);
    }

    // The chunk holding record i, with read_start_ its first record's position; sequential
    // reading finds it at once from the last one.
    const Node& leaf_at(std::size_t i) const
    {
        // Below read_start_ the difference wraps round to a large number.
        if (read_leaf_ && i - read_start_ < read_leaf_->records.size())
            return *read_leaf_;
        const Node* node = root_.get();
        std::size_t start = 0;
        for (std::size_t h = height_; h > 0; --h) {
            std::size_t offset = i - start;
            const std::size_t c = child_holding(*node, offset);
            start = i - offset;
            node = node->children[c].node.get();
        }
        read_leaf_ = node;
        read_start_ = start;
        return *node;
    }

    void forget_reading() { read_leaf_ = nullptr; }

    // The position of the first record whose serial is at least serial (size() when none),
    // and whether that record's serial is serial itself.
    std::pair<std::size_t, bool> find_serial(std::uint64_t serial) const
    {
        if (!root_)
            return {0, false};
        const Node* node = root_.get();
        std::size_t start = 0;
        for (std::size_t h = height_; h > 0; --h) {
            std::size_t c = 0;
            while (c + 1 < node->children.size() && node->children[c + 1].low <= serial)
                start += node->children[c++].count;
            node = node->children[c].node.get();
        }
        const auto it = std::lower_bound(node->serials.begin(), node->serials.end(), serial);
        return {start + static_cast<std::size_t>(it - node->serials.begin()),
                it != node->serials.end() && *it == serial};
    }

    // The positions are worked out when the key is first asked for: most keys never are.
    struct Filed {
        std::vector<std::uint64_t> serials;   // ascending; some may have been erased since
        std::vector<std::size_t> positions;   // theirs, when listed, as of erasures
        std::uint64_t erasures = 0;
        bool listed = false;
    };
    struct Group {
        Filed all;
        std::unordered_map<std::string, Filed> by;  // subkey
    };
    struct Index {
        std::unordered_map<std::string, Group> at;
        // The serials filed apart, by apart_key; some may have been erased since. One entry
        // holds one serial: most subkeys filed apart have a single record.
        std::unordered_multimap<std::uint64_t, std::uint64_t> apart;
        std::vector<std::size_t> found_apart;  // what the last lookup apart gave
        std::uint64_t covered = 0;  // the records with smaller serials are filed
        std::size_t erased = 0;     // records erased since it was built
    };

    // Subkeys filed apart come one or more to a record (one for each value a property has
    // had), so they are filed by a hash of key and subkey rather than by their text: an
    // entry takes less than half the memory and a lookup builds no string. Two that share
    // a hash share the entry, and every lookup still compares what it finds.
    static std::uint64_t apart_key(const std::string& key, const std::string& subkey)
    {
        const std::uint64_t k = std::hash<std::string_view>{}(key);
        const std::uint64_t s = std::hash<std::string_view>{}(subkey);
        return k ^ (s + 0x9e3779b97f4a7c15ULL + (k << 6) + (k >> 2));
    }

    void file_apart(std::uint64_t hash, std::uint64_t serial) const
    {
        auto [at, end] = index_->apart.equal_range(hash);
        for (; at != end; ++at)
            if (at->second == serial)
                return;
        index_->apart.emplace(hash, serial);
    }

    // The positions, ascending, of the records filed apart under hash; the erased ones
    // leave the index. Null when none is left.
    const std::vector<std::size_t>* listed_apart(std::uint64_t hash) const
    {
        std::vector<std::size_t>& found = index_->found_apart;
        found.clear();
        auto [at, end] = index_->apart.equal_range(hash);
        while (at != end) {
            const auto [position, present] = find_serial(at->second);
            if (!present) {
                at = index_->apart.erase(at);
                continue;
            }
            found.push_back(position);
            ++at;
        }
        std::sort(found.begin(), found.end());
        return found.empty() ? nullptr : &found;
    }

    // The filed positions, worked out again after an erasure; null when none is left.
    const std::vector<std::size_t>* listed(Filed& filed) const
    {
        if (!filed.listed || filed.erasures != erasures_) {
            filed.positions.clear();
            std::size_t kept = 0;
            for (const std::uint64_t serial : filed.serials) {
                const auto [at, present] = find_serial(serial);
                if (!present)
                    continue;
                filed.serials[kept++] = serial;
                filed.positions.push_back(at);
            }
            filed.serials.resize(kept);
            filed.erasures = erasures_;
            filed.listed = true;
        }
        return filed.positions.empty() ? nullptr : &filed.positions;
    }

    std::shared_ptr<Node> root_;
    std::size_t height_ = 0;  // of the root above the chunks
    std::size_t size_ = 0;
    std::uint64_t next_serial_ = 0;
    std::uint64_t erasures_ = 0;  // changes that moved records to other positions
    std::uint64_t changes_ = 0;
    mutable const Node* read_leaf_ = nullptr;
    mutable std::size_t read_start_ = 0;
    mutable std::unique_ptr<Index> index_;
};

// As std::erase_if does for a vector: removes the records pred holds for, keeping the order.
template <class T, std::size_t N, std::size_t F, class Pred>
std::size_t erase_if(SharedList<T, N, F>& list, Pred pred)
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
