#pragma once

#include <algorithm>
#include <cstdint>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Comparers.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Errors.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/Walks.h"

namespace Custom::Collections {

/// An indexed list on a chain of chunks, so that an insert or a removal moves at most one chunk's elements. A full
/// chunk splits in half. Finding an index walks the chain, unless it lies in the chunk that the indexer touched last.
///
/// An index outside the list is an `OutOfRangeError`, also `Count()` for the inserts. Nothing checks for changes during
/// a walk: it stays safe, and may skip or repeat elements. Not for two threads at once, even to read.
template <class T>
class LinkedArray {
    /// The slots from `ElementCount` on hold the default value. Only the first chunk can be empty.
    struct Node {
        ~Node() {
            // In a loop, since a long chain would exhaust the stack.
            while (NextNode.use_count() == 1) NextNode = std::exchange(NextNode->NextNode, nullptr);
        }

        [[nodiscard]] T* begin() const { return table.get(); }
        [[nodiscard]] T* end() const { return table.get() + ElementCount; }

        Node* PrevNode = nullptr;
        std::shared_ptr<Node> NextNode;  ///< Shared with the walks, which may stand on a chunk that was unlinked.
        int32_t ElementCount = 0;
        std::unique_ptr<T[]> table;
    };

    struct IndexInfo {
        [[nodiscard]] T& Current() const { return node->begin()[NodeIndex]; }

        int32_t NodeIndex = 0;
        Node* node = nullptr;
    };

public:
    class Enumerator {
    public:
        explicit Enumerator(const LinkedArray& list) : m_node(list.m_chain.FirstNode) {}

        bool MoveNext() {
            for (++m_offset; m_node && m_offset >= m_node->ElementCount; m_offset = 0) m_node = m_node->NextNode;
            return m_node != nullptr;
        }

        [[nodiscard]] const T& Current() const {
            if (!m_node || m_offset < 0) Tovel::Collections::Internals::ThrowEnumOpCantHappen();
            return m_node->begin()[m_offset];
        }

        [[noreturn]] void Reset() { throw Core::NotSupportedError(""); }

    private:
        std::shared_ptr<Node> m_node;
        int32_t m_offset = -1;
    };

    LinkedArray() = default;

    /// As `AddRange`, it refuses an empty range.
    explicit LinkedArray(std::span<const T> items) { AddRange(items); }

    LinkedArray(const LinkedArray& other) : m_tableCapacity(other.m_tableCapacity) {
        for (const T& item : other) Add(item);
    }
    LinkedArray(LinkedArray&& other) noexcept
        : m_chain(std::exchange(other.m_chain, {})), m_tableCapacity(other.m_tableCapacity) {}
    LinkedArray& operator=(LinkedArray other) noexcept {
        std::swap(m_chain, other.m_chain);
        m_tableCapacity = other.m_tableCapacity;
        return *this;
    }

    [[nodiscard]] int32_t Count() const { return m_chain.count; }
    [[nodiscard]] int32_t TableCapacity() const { return m_tableCapacity; }
    [[nodiscard]] static constexpr bool IsReadOnly() { return false; }

    const T& operator[](int32_t index) const {
        m_chain.cacheIndexInfo = Locate(index);
        m_chain.prevIndex = index;
        return m_chain.cacheIndexInfo.Current();
    }
    T& operator[](int32_t index) { return const_cast<T&>(std::as_const(*this)[index]); }

    void Add(T item) {
        Node* node = m_chain.LastNode;
        if (!node || node->ElementCount == m_tableCapacity) node = LinkAfter(node);
        InsertAt({node->ElementCount, node}, std::move(item));
    }

    /// Appends in chunks of their own. An empty range is an `ArgumentError`.
    void AddRange(std::span<const T> items) {
        if (items.empty()) throw Core::ArgumentError("");
        LinkRangeAfter(m_chain.LastNode, items.begin(), items.end());
    }

    void Insert(int32_t index, T item) { InsertAt(Locate(index), std::move(item)); }

    /// An empty range is an `OutOfRangeError`.
    void InsertRange(int32_t index, std::vector<T> items) {
        const auto [offset, node] = Locate(index);
        if (items.empty()) throw Core::OutOfRangeError("");
        if (offset > 0) Split(node, offset);
        LinkRangeAfter(offset > 0 ? node : node->PrevNode, std::move_iterator(items.begin()),
                       std::move_iterator(items.end()));
    }

    /// For a list that is sorted by `comparison`, which answers negative, zero or positive. The item goes behind its
    /// equals.
    template <class Comparison>
    void SortedAdd(T item, Comparison comparison) {
        for (Node* node = m_chain.FirstNode.get(); node; node = node->NextNode.get()) {
            if (node->NextNode && comparison(*node->NextNode->begin(), item) < 0) continue;
            const T* greater = std::ranges::find_if(*node, [&](const T& held) { return comparison(held, item) > 0; });
            if (greater != node->end()) return InsertAt(PlaceOf(node, greater), std::move(item));
        }
        Add(std::move(item));
    }

    void RemoveAt(int32_t index) { Take(Locate(index)); }

    /// Removes the first equal element.
    bool Remove(const T& item) {
        const int32_t index = IndexOf(item);
        if (index >= 0) RemoveAt(index);
        return index >= 0;
    }

    /// Take an end of the list. When it is empty, `item` becomes the default value.
    bool FirstOut(T& item) { return Count() == 0 ? (item = T(), false) : (item = Take(Locate(0)), true); }
    bool LastOut(T& item) {
        Node* last = m_chain.LastNode;
        return Count() == 0 ? (item = T(), false) : (item = Take({last->ElementCount - 1, last}), true);
    }

    void Clear() { std::exchange(m_chain, {}); }

    /// -1 when no element is equal.
    [[nodiscard]] int32_t IndexOf(const T& item) const {
        int32_t before = 0;
        for (Node* node = m_chain.FirstNode.get(); node; before += node->ElementCount, node = node->NextNode.get()) {
            const T* found = std::find(node->begin(), node->end(), item);
            if (found != node->end()) return before + PlaceOf(node, found).NodeIndex;
        }
        return -1;
    }
    [[nodiscard]] bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    /// A merge sort: equal elements keep their order on every machine, and a comparison that throws changes nothing.
    void Sort() { Sort(Tovel::Collections::DefaultCompare<T>); }
    template <class Comparison>
    void Sort(Comparison comparison) {
        std::vector<T*> order;
        order.reserve(size());
        for (const T& item : *this) order.push_back(const_cast<T*>(&item));
        std::vector<T*> merged(order.size());
        for (std::ptrdiff_t run = 1; run < Count(); run *= 2, order.swap(merged)) {
            const auto at = [&](std::ptrdiff_t index) { return order.begin() + std::min(index, std::ssize(order)); };
            for (std::ptrdiff_t start = 0; start < Count(); start += 2 * run) {
                std::merge(at(start), at(start + run), at(start + run), at(start + 2 * run), merged.begin() + start,
                           [&](const T* x, const T* y) { return comparison(*x, *y) < 0; });
            }
        }

        LinkedArray sorted;
        sorted.m_tableCapacity = m_tableCapacity;
        for (T* item : order) sorted.Add(std::move(*item));
        *this = std::move(sorted);
    }

    template <class Predicate>
    [[nodiscard]] std::vector<T> FindAll(Predicate match) const {
        std::vector<T> found;
        std::ranges::copy_if(*this, std::back_inserter(found), match);
        return found;
    }

    template <class Action>
    void ForEach(Action action) const {
        for (const T& item : *this) action(item);
    }

    [[nodiscard]] std::vector<T> ToList() const {
        std::vector<T> items;
        items.reserve(size());
        std::ranges::copy(*this, std::back_inserter(items));
        return items;
    }
    [[nodiscard]] std::vector<T> ToArray() const { return ToList(); }

    void CopyTo(std::span<T> array, int32_t arrayIndex) const {
        Tovel::Collections::Internals::CheckSetCopy(array.size(), "arrayIndex", arrayIndex, Count());
        Tovel::Collections::Internals::CopyItems(*this, array, arrayIndex, Count());
    }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*this); }
    [[nodiscard]] auto begin() const { return Tovel::Collections::Internals::Iterator(GetEnumerator()); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(Count()); }

protected:
    /// An even number from 2 up, and only while the list is empty.
    void SetTableCapacity(int32_t capacity) {
        if (capacity < 2 || capacity % 2 != 0) throw Core::OutOfRangeError("The capacity must be even and at least 2.");
        if (Count() > 0) throw Core::InvalidOperationError("The capacity can be set only while the list is empty.");
        Clear();
        m_tableCapacity = capacity;
    }

private:
    struct Chain {
        std::shared_ptr<Node> FirstNode;  ///< None until the first element comes.
        Node* LastNode = nullptr;
        int32_t count = 0;
        mutable IndexInfo cacheIndexInfo;
        mutable int32_t prevIndex = -1;  ///< The index that the cache stands for; -1 after every change.
    };

    static IndexInfo PlaceOf(Node* node, const T* element) {
        return {static_cast<int32_t>(element - node->begin()), node};
    }

    [[nodiscard]] IndexInfo Locate(int32_t index) const {
        if (index < 0 || index >= Count()) throw Core::OutOfRangeError("");
        if (m_chain.prevIndex >= 0) {
            const auto [cached, node] = m_chain.cacheIndexInfo;
            const int32_t offset = cached + (index - m_chain.prevIndex);
            if (offset >= 0 && offset < node->ElementCount) return {offset, node};
        }
        Node* node = m_chain.FirstNode.get();
        for (; index >= node->ElementCount; node = node->NextNode.get()) index -= node->ElementCount;
        return {index, node};
    }

    std::shared_ptr<Node>& After(Node* node) { return node ? node->NextNode : m_chain.FirstNode; }
    Node*& Before(Node* node) { return node ? node->PrevNode : m_chain.LastNode; }

    void Counted(int32_t change) {
        m_chain.count += change;
        m_chain.prevIndex = -1;
    }

    /// A new, empty chunk; after none, it is the first.
    Node* LinkAfter(Node* previous) {
        auto node = std::make_shared<Node>();
        node->table = std::make_unique<T[]>(static_cast<size_t>(m_tableCapacity));
        node->PrevNode = previous;
        node->NextNode = std::exchange(After(previous), node);
        return Before(node->NextNode.get()) = node.get();
    }

    template <class Source>
    void LinkRangeAfter(Node* node, Source first, Source last) {
        while (first != last) {
            const auto taken = static_cast<int32_t>(std::min<std::ptrdiff_t>(last - first, m_tableCapacity));
            node = LinkAfter(node);
            std::copy_n(first, taken, node->begin());
            node->ElementCount = taken;
            Counted(taken);
            first += taken;
        }
    }

    /// Moves the elements from `offset` on into a new chunk behind this one.
    Node* Split(Node* node, int32_t offset) {
        Node* rest = LinkAfter(node);
        std::swap_ranges(node->begin() + offset, node->end(), rest->begin());
        rest->ElementCount = std::exchange(node->ElementCount, offset) - offset;
        return rest;
    }

    void InsertAt(IndexInfo place, T item) {
        if (place.node->ElementCount == m_tableCapacity) {
            const int32_t half = m_tableCapacity / 2;
            Node* rest = Split(place.node, half);
            if (place.NodeIndex >= half) place = {place.NodeIndex - half, rest};
        }
        std::move_backward(&place.Current(), place.node->end(), place.node->end() + 1);
        place.Current() = std::move(item);
        ++place.node->ElementCount;
        Counted(1);
    }

    T Take(IndexInfo place) {
        Node* node = place.node;
        T taken = std::move(place.Current());
        *std::move(&place.Current() + 1, node->end(), &place.Current()) = T();
        Counted(-1);
        if (--node->ElementCount == 0 && (node->PrevNode || node->NextNode)) {
            Before(node->NextNode.get()) = node->PrevNode;
            std::exchange(After(node->PrevNode), std::shared_ptr(node->NextNode));
        }
        return taken;
    }

    Chain m_chain;
    int32_t m_tableCapacity = 16384;
};

}  // namespace Custom::Collections
