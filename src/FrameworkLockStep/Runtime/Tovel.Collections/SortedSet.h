#pragma once

#include <algorithm>
#include <ranges>
#include <span>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Comparers.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Errors.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/RedBlackTree.h"
#include "core/Numbers.h"
#include "core/ScopeExit.h"

namespace Tovel::Collections {

template <class T>
class SortedSetEqualityComparer;

/// A set in ascending order: a red-black tree on two parallel arrays, of links and of items. Adding, removing and
/// looking up are one pass from the root, and only growth allocates. Items that compare equal are one member.
///
/// Every `Add`, every `Remove` from a set that is not empty and every `Clear` makes all walks and nodes fail, also when
/// it changes no member. A comparer that throws leaves the members as they were. Views, walks and nodes must not
/// outlive the set. A copy of the object keeps the comparer. Not for two threads at once.
template <class T>
class SortedSet {
    using Direction = Internals::Direction;
    static constexpr int32_t None = Internals::RedBlackTree::None;

    /// A node of a set as it was at one moment.
    struct Position {
        [[nodiscard]] bool IsStale() const { return version != set->m_state.version || epoch != set->m_state.m_epoch; }

        const SortedSet* set;
        int32_t node = None;
        int32_t version = set->m_state.version;
        uint32_t epoch = set->m_state.m_epoch;
    };

    template <Direction Way>
    class BasicEnumerator {
    public:
        explicit BasicEnumerator(const SortedSet& set) : m_at{&set} {}

        bool MoveNext() {
            if (m_at.IsStale()) Internals::ThrowEnumFailedVersion();
            if (m_hasBegun && !IsUnderWay()) return false;
            const Internals::RedBlackTree& tree = m_at.set->Tree();
            m_at.node = std::exchange(m_hasBegun, true) ? tree.GetNext(m_at.node, Way) : tree.GetFirst(Way);
            return IsUnderWay();
        }

        /// Off an item, or once the set has changed, it is an `InvalidOperationError`.
        [[nodiscard]] const T& Current() const {
            if (!IsUnderWay()) Internals::ThrowEnumOpCantHappen();
            if (m_at.IsStale()) Internals::ThrowEnumFailedVersion();
            return m_at.set->ItemAt(m_at.node);
        }

        [[nodiscard]] bool IsUnderWay() const { return m_at.node != None; }

        void Reset() {
            if (m_at.IsStale()) Internals::ThrowEnumFailedVersion();
            *this = BasicEnumerator(*m_at.set);
        }

    private:
        Position m_at;
        bool m_hasBegun = false;
    };

    template <Direction Way>
    class BasicReader {
    public:
        explicit BasicReader(const SortedSet& set) : m_set(&set) {}

        [[nodiscard]] int32_t Count() const { return m_set->Count(); }
        [[nodiscard]] bool Contains(const T& item) const { return m_set->Contains(item); }
        [[nodiscard]] BasicEnumerator<Way> GetEnumerator() const { return BasicEnumerator<Way>(*m_set); }
        [[nodiscard]] auto begin() const { return Internals::Iterator(GetEnumerator()); }
        [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    private:
        const SortedSet* m_set;
    };

public:
    using Item = T;
    using Reader = BasicReader<Direction::Forward>;
    using ReverseReader = BasicReader<Direction::Backward>;
    using Enumerator = BasicEnumerator<Direction::Forward>;
    using ReverseEnumerator = BasicEnumerator<Direction::Backward>;

    /// A member, from which its neighbours can be reached. On the null node, or once the set has changed, all but
    /// `IsNull` is an `InvalidOperationError`.
    class Node {
    public:
        [[nodiscard]] bool IsNull() const { return m_at.node == None; }
        [[nodiscard]] const T& Value() const { return m_at.set->ItemAt(Checked()); }
        [[nodiscard]] Node Next() const { return m_at.set->NodeAfter(Checked(), Direction::Forward); }
        [[nodiscard]] Node Previous() const { return m_at.set->NodeAfter(Checked(), Direction::Backward); }

    private:
        friend SortedSet;

        Node(const SortedSet& set, int32_t node) : m_at{&set, node} {}

        [[nodiscard]] int32_t Checked() const {
            if (m_at.IsStale()) throw Core::InvalidOperationError("Collection has been modified.");
            if (IsNull()) Internals::ThrowEnumOpCantHappen();
            return m_at.node;
        }

        Position m_at;
    };

    SortedSet() = default;
    explicit SortedSet(ComparerPtr<T> comparer) : SortedSet(0, std::move(comparer)) {}
    explicit SortedSet(int32_t capacity, ComparerPtr<T> comparer = nullptr) {
        if (capacity < 0) Internals::ThrowNegative("capacity", capacity);
        m_state.comparer = std::move(comparer);
        Reserve(static_cast<size_t>(capacity));
    }

    template <std::ranges::input_range Source>
    explicit SortedSet(const Source& collection, ComparerPtr<T> comparer = nullptr) : SortedSet(std::move(comparer)) {
        for (const auto& item : collection) Add(item);
    }

    [[nodiscard]] int32_t Count() const { return m_state.count; }
    [[nodiscard]] int32_t Capacity() const { return static_cast<int32_t>(m_state.items.capacity()); }
    [[nodiscard]] int32_t Version() const { return m_state.version; }
    [[nodiscard]] ComparerPtr<T> Comparer() const {
        return m_state.comparer ? m_state.comparer : DefaultComparer<T>::Default();
    }
    [[nodiscard]] static constexpr bool IsReadOnly() { return false; }
    [[nodiscard]] static constexpr bool IsSynchronized() { return false; }
    [[nodiscard]] std::recursive_mutex& SyncRoot() const { return m_syncRoot.Get(); }

    /// False when an equal item is present, which stays.
    bool Add(T item) {
        return m_state.comparer ? AddBy(ComparerOrder{*m_state.comparer}, std::move(item))
                                : AddBy(DefaultOrder{}, std::move(item));
    }

    bool Remove(const T& item) {
        return m_state.comparer ? RemoveBy(ComparerOrder{*m_state.comparer}, item) : RemoveBy(DefaultOrder{}, item);
    }

    /// Keeps the capacity.
    void Clear() {
        m_state.tree.Clear();
        m_state.count = 0;
        m_state.items.clear();
        Touch();
    }

    /// Drops the room that was never used. Walks and nodes stay good.
    void TrimExcess() {
        m_state.tree.TrimExcess();
        m_state.items.shrink_to_fit();
    }

    [[nodiscard]] bool Contains(const T& item) const { return FindNode(item) != None; }

    /// The default value for an empty set.
    [[nodiscard]] T Min() const { return Count() == 0 ? T() : FirstNode().Value(); }
    [[nodiscard]] T Max() const { return Count() == 0 ? T() : LastNode().Value(); }

    /// The null node when there is no such member. `item` itself need not be one, and is never the answer.
    [[nodiscard]] Node FirstNode() const { return {*this, Tree().GetFirst(Direction::Forward)}; }
    [[nodiscard]] Node LastNode() const { return {*this, Tree().GetFirst(Direction::Backward)}; }
    [[nodiscard]] Node FindNext(const T& item) const { return FindBeyond(item, Direction::Forward); }
    [[nodiscard]] Node FindPrevious(const T& item) const { return FindBeyond(item, Direction::Backward); }

    /// A set with another comparer is an `ArgumentError`.
    [[nodiscard]] bool SetEquals(const SortedSet& other) const {
        if (!AreComparersEqual(*this, other))
            Internals::ThrowArgument("Other set does not have same comparer", "other");
        const ComparerPtr<T> comparer = Comparer();
        return std::ranges::equal(*this, other, [&](const T& x, const T& y) { return comparer->Compare(x, y) == 0; });
    }

    /// Whether they have the same members. Sets in different orders are compared by `comparer`, in quadratic time.
    [[nodiscard]] static bool SortedSetEquals(const SortedSet* set1, const SortedSet* set2,
                                              const IComparer<T>& comparer) {
        if (!set1 || !set2) return set1 == set2;
        if (AreComparersEqual(*set1, *set2)) return set1->SetEquals(*set2);
        const auto isWithin = [&](const SortedSet& part, const SortedSet& whole) {
            return std::ranges::all_of(part, [&](const T& x) {
                return std::ranges::any_of(whole, [&](const T& y) { return comparer.Compare(x, y) == 0; });
            });
        };
        return isWithin(*set1, *set2) && isWithin(*set2, *set1);
    }

    [[nodiscard]] static auto CreateSetComparer(EqualityComparerPtr<T> memberEqualityComparer = nullptr) {
        return std::make_shared<const SortedSetEqualityComparer<T>>(std::move(memberEqualityComparer));
    }

    /// Copies the smallest `count` items, or all when there are fewer. The array must have room for `count`.
    void CopyTo(std::span<T> array, int32_t index, int32_t count) const {
        Internals::CheckSetCopy(array.size(), "index", index, count);
        Internals::CopyItems(*this, array, index, count);
    }
    void CopyTo(std::span<T> array, int32_t index = 0) const { CopyTo(array, index, Count()); }

    [[nodiscard]] Reader Items() const { return Reader(*this); }
    [[nodiscard]] ReverseReader Reversed() const { return ReverseReader(*this); }
    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*this); }
    [[nodiscard]] auto begin() const { return Items().begin(); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(Count()); }

protected:
    [[nodiscard]] const Internals::RedBlackTree& Tree() const { return m_state.tree; }

    /// The index of the equal item's node, or -1.
    [[nodiscard]] int32_t FindNode(const T& item) const {
        return m_state.comparer ? FindNodeBy(ComparerOrder{*m_state.comparer}, item) : FindNodeBy(DefaultOrder{}, item);
    }

    /// The equal item's place when the tree is numbered level by level, or -1.
    [[nodiscard]] int32_t InternalIndexOf(const T& item) const {
        uint32_t place = 0;
        for (int32_t node = Tree().Root(); node != None;) {
            const int32_t order = Compare(item, node);
            if (order == 0) return static_cast<int32_t>(place);
            place = 2 * place + (order < 0 ? 1 : 2);
            node = Tree().Child(node, order > 0);
        }
        return None;
    }

    /// The index of the topmost node whose item lies within the bounds, or -1.
    [[nodiscard]] int32_t FindRange(const T& from, const T& to, bool lowerBoundActive = true,
                                    bool upperBoundActive = true) const {
        int32_t node = Tree().Root();
        while (node != None) {
            const bool isTooLow = lowerBoundActive && Compare(from, node) > 0;
            if (!isTooLow && !(upperBoundActive && Compare(to, node) < 0)) break;
            node = Tree().Child(node, isTooLow);
        }
        return node;
    }

private:
    friend Internals::Serializer;

    static constexpr size_t MinSize = 4;
    static constexpr size_t GrowFactor = 2;

    struct State {
        Internals::RedBlackTree tree;
        std::vector<T> items;  ///< By node. A free node's is the default value.
        ComparerPtr<T> comparer;
        int32_t count = 0;
        int32_t version = 0;
    };

    static bool AreComparersEqual(const SortedSet& set1, const SortedSet& set2) {
        return set1.Comparer()->Equals(*set2.Comparer());
    }

    template <class Order>
    [[nodiscard]] int32_t FindNodeBy(const Order& compare, const T& item) const {
        int32_t node = Tree().Root();
        while (node != None) {
            Prefetch(node);
            const int32_t order = compare(item, ItemAt(node));
            if (order == 0) break;
            node = Tree().Child(node, order > 0);
        }
        return node;
    }

    [[nodiscard]] const T& ItemAt(int32_t node) const { return m_state.items[static_cast<size_t>(node)]; }
    [[nodiscard]] Node NodeAfter(int32_t node, Direction way) const { return {*this, Tree().GetNext(node, way)}; }
    void Touch() { m_state.version = Core::WrappingAdd(m_state.version, 1); }

    [[nodiscard]] int32_t Compare(const T& item, int32_t node) const {
        return m_state.comparer ? m_state.comparer->Compare(item, ItemAt(node)) : DefaultCompare(item, ItemAt(node));
    }

    /// The set's order, as the default one without a virtual call, so that a pass from the root tests for no comparer.
    struct DefaultOrder {
        int32_t operator()(const T& x, const T& y) const { return DefaultCompare(x, y); }
    };
    struct ComparerOrder {
        int32_t operator()(const T& x, const T& y) const { return comparer.Compare(x, y); }

        const IComparer<T>& comparer;
    };

    template <class Order>
    bool AddBy(const Order& compare, T item) {
        Touch();
        const Core::ScopeExit valid([this] { m_state.tree.BlackenRoot(); });
        int32_t parent = None;
        int32_t order = 0;
        for (int32_t node = Tree().Root(); node != None; node = Tree().Child(node, order > 0)) {
            Prefetch(node);
            order = compare(item, ItemAt(node));
            if (order == 0) return false;
            m_state.tree.PrepareToAdd(node);
            parent = node;
        }
        Store(Tree().NextSlot(), std::move(item));
        m_state.tree.Attach(parent, order > 0);
        ++m_state.count;
        return true;
    }

    template <class Order>
    bool RemoveBy(const Order& compare, const T& item) {
        if (Count() == 0) return false;
        Touch();
        T removed{};  // Destroyed only once the tree is whole again.
        const Core::ScopeExit valid([this] { m_state.tree.BlackenRoot(); });
        int32_t match = None;
        int32_t last = None;
        // From the match, the way leads right once and then left, to its successor.
        for (int32_t node = Tree().Root(), order = 0; node != None; node = Tree().Child(node, order >= 0)) {
            Prefetch(node);
            m_state.tree.PrepareToRemove(node);
            order = match == None ? compare(item, ItemAt(node)) : -1;
            if (order == 0) match = node;
            last = node;
        }
        if (match == None) return false;
        m_state.tree.ReplaceNode(match, last);
        --m_state.count;
        std::swap(m_state.items[static_cast<size_t>(match)], removed);
        return true;
    }

    /// Asks early for what the next step down will read, whichever way it goes.
    void Prefetch(int32_t node) const {
        for (const int32_t child : {Tree()[node].Left, Tree()[node].Right}) {
            if (child == None) continue;
            __builtin_prefetch(&Tree()[child]);
            __builtin_prefetch(&ItemAt(child));
        }
    }

    void Reserve(size_t capacity) {
        m_state.tree.Reserve(capacity);
        m_state.items.reserve(capacity);
    }

    void Store(int32_t node, T item) {
        const auto index = static_cast<size_t>(node);
        if (index == m_state.items.capacity()) Reserve(std::max(MinSize, GrowFactor * index));
        if (index == m_state.items.size()) m_state.items.emplace_back();
        m_state.items[index] = std::move(item);
    }

    [[nodiscard]] Node FindBeyond(const T& item, Direction way) const {
        int32_t nearest = None;
        for (int32_t node = Tree().Root(); node != None;) {
            const int32_t order = Compare(item, node);
            if (order == 0) return NodeAfter(node, way);
            if ((order < 0) == (way == Direction::Forward)) nearest = node;
            node = Tree().Child(node, order > 0);
        }
        return {*this, nearest};
    }

    Internals::Replaceable<State> m_state;
    Internals::LazyLock m_syncRoot;
};

/// Compares shared sets by their members, so that they can be keys. Made by `SortedSet::CreateSetComparer`.
template <class T>
class SortedSetEqualityComparer final : public IEqualityComparer<std::shared_ptr<const SortedSet<T>>> {
    using Set = std::shared_ptr<const SortedSet<T>>;

public:
    explicit SortedSetEqualityComparer(EqualityComparerPtr<T> memberEqualityComparer = nullptr)
        : _memberEqualityComparer(std::move(memberEqualityComparer)) {
        if (!_memberEqualityComparer) _memberEqualityComparer = DefaultEqualityComparer<T>::Default();
    }

    bool Equals(const Set& x, const Set& y) const override {
        return SortedSet<T>::SortedSetEquals(x.get(), y.get(), *_comparer);
    }

    int32_t GetHashCode(const Set& set) const override {
        int32_t hash = 0;
        if (!set) return hash;
        for (const T& item : *set) hash ^= _memberEqualityComparer->GetHashCode(item) & INT32_MAX;
        return hash;
    }

    /// Two of these are equal when they have one ordering comparer, whatever their member comparers, whose own hashes
    /// their hash still takes in.
    bool operator==(const SortedSetEqualityComparer& other) const { return _comparer == other._comparer; }
    int32_t GetHashCode() const override { return _comparer->GetHashCode() ^ _memberEqualityComparer->GetHashCode(); }

private:
    ComparerPtr<T> _comparer = DefaultComparer<T>::Default();
    EqualityComparerPtr<T> _memberEqualityComparer;
};

}  // namespace Tovel::Collections
