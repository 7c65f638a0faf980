#pragma once

#include <ranges>
#include <span>
#include <utility>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/OrderedTable.h"

namespace Tovel::Collections {

/// A hash set that keeps its items in the order in which they were added; `Internals::OrderedTable` has the layout, the
/// costs and the moves. A null item is a member like any other.
///
/// Adding or removing an item, `Clear` and `TrimExcess` make every running walk fail at its next step. Views and walks
/// must not outlive the set. A copy of the object keeps the comparer. Not for two threads at once.
template <class T>
class OrderedHashSet : public Internals::OrderedTable<T, Internals::NoValue> {
    using Table = Internals::OrderedTable<T, Internals::NoValue>;
    using Direction = Internals::Direction;

    template <Direction Way>
    using Walk = Internals::OrderedWalk<const Table, Way, Internals::ProjectKey>;
    template <Direction Way>
    using BasicEnumerator = Internals::OrderedEnumerator<Walk<Way>, T, false>;

    /// The items from one on. That one is looked up as each walk begins; when it is missing, the walk yields nothing.
    template <Direction Way>
    class BasicRange {
    public:
        BasicRange(const OrderedHashSet& set, T item) : m_set(&set), m_startingItem(std::move(item)) {}

        [[nodiscard]] auto GetEnumerator() const { return BasicEnumerator<Way>({*m_set, m_startingItem}); }
        [[nodiscard]] auto begin() const { return Internals::Iterator(Walk<Way>(*m_set, m_startingItem)); }
        [[nodiscard]] std::default_sentinel_t end() const { return {}; }

    private:
        const OrderedHashSet* m_set;
        T m_startingItem;
    };

    template <Direction Way>
    class BasicReader {
    public:
        explicit BasicReader(const OrderedHashSet& set) : m_set(&set) {}

        [[nodiscard]] int32_t Count() const { return m_set->Count(); }
        [[nodiscard]] bool Contains(const T& item) const { return m_set->Contains(item); }
        [[nodiscard]] BasicRange<Way> StartWith(T item) const { return {*m_set, std::move(item)}; }

        [[nodiscard]] auto GetEnumerator() const { return BasicEnumerator<Way>(Walk<Way>(*m_set)); }
        [[nodiscard]] auto begin() const { return Internals::Iterator(Walk<Way>(*m_set)); }
        [[nodiscard]] std::default_sentinel_t end() const { return {}; }
        [[nodiscard]] size_t size() const { return m_set->size(); }

    private:
        const OrderedHashSet* m_set;
    };

public:
    using Item = T;
    using Reader = BasicReader<Direction::Forward>;
    using ReverseReader = BasicReader<Direction::Backward>;
    using Range = BasicRange<Direction::Forward>;
    using ReverseRange = BasicRange<Direction::Backward>;
    using Enumerator = BasicEnumerator<Direction::Forward>;
    using ReverseEnumerator = BasicEnumerator<Direction::Backward>;

    OrderedHashSet() : OrderedHashSet(0) {}
    explicit OrderedHashSet(EqualityComparerPtr<T> comparer) : OrderedHashSet(0, std::move(comparer)) {}

    /// A negative capacity counts as 0.
    explicit OrderedHashSet(int32_t capacity, EqualityComparerPtr<T> comparer = nullptr)
        : Table(capacity, std::move(comparer)) {}

    template <std::ranges::input_range Source>
    explicit OrderedHashSet(const Source& collection, EqualityComparerPtr<T> comparer = nullptr)
        : OrderedHashSet(std::move(comparer)) {
        int32_t expected = 0;
        if constexpr (std::ranges::sized_range<const Source>)
            expected = static_cast<int32_t>(std::ranges::size(collection));
        this->Initialize(expected);
        UnionWith(collection);
        if (this->Count() > 0 && this->Capacity() / this->Count() > ShrinkThreshold) TrimExcess();
    }

    [[nodiscard]] bool Contains(const T& item) const { return this->FindEntry(item) != Internals::LastIndex; }

    /// False, and no change, when it is present.
    bool Add(T item) {
        Internals::NoValue none;
        return this->FindOrAppend(item, none, IncreasedCapacity).second;
    }

    template <std::ranges::input_range Source>
    void UnionWith(const Source& other) {
        for (const auto& item : other) Add(item);
    }

    bool Remove(const T& item) {
        Internals::Entry<T, Internals::NoValue> removed;
        if (!this->Extract(item, removed)) return false;
        if (this->Count() == 0) this->ForgetSlots();
        return true;
    }

    /// Gives how many it removed. The items are offered in the order of their slots, which is the same on every peer
    /// but is not the set's order once a slot has been reused. `match` may change the set.
    template <std::predicate<const T&> Predicate>
    int32_t RemoveWhere(Predicate match) {
        if constexpr (std::is_constructible_v<Predicate, std::nullptr_t>) {
            if (!match) Internals::ThrowArgumentNull("match");
        }
        int32_t removed = 0;
        for (int32_t slot = 0; slot < this->SlotsTaken(); ++slot) {
            if (this->At(slot).hashCode == Internals::UnusedHash) continue;
            if (const T item = this->At(slot).key; match(item) && Remove(item)) ++removed;
        }
        return removed;
    }

    /// Keeps the capacity.
    void Clear() {
        if (this->SlotsTaken() > 0) this->RemoveAll();
        this->Touch();
    }

    /// Shrinks the table to fit, closing the gaps between the slots. Only for an empty set does the version change.
    void TrimExcess() {
        OrderedHashSet trimmed(this->Count(), this->m_comparer);
        std::vector<int32_t> newSlots(this->m_arrays.Size());
        for (size_t slot = 0; slot < newSlots.size(); ++slot) {
            newSlots[slot] = trimmed.SlotsTaken();
            if (this->m_arrays[slot].hashCode == Internals::UnusedHash) continue;
            trimmed.m_arrays.Append(std::move(this->m_arrays[slot]));
        }
        for (int32_t slot = this->m_firstOrderIndex; slot != Internals::LastIndex;
             slot = this->LinksOf(slot).nextOrder) {
            trimmed.Link(newSlots[static_cast<size_t>(slot)], trimmed.m_lastOrderIndex, Internals::LastIndex);
        }
        trimmed.Rechain();
        trimmed.m_count = this->m_count;
        trimmed.m_version = this->m_version;
        *this = std::move(trimmed);
        if (this->Count() == 0) this->Touch();
    }

    /// Copies the first `count` items, or all when there are fewer. The array must have room for `count`.
    void CopyTo(std::span<T> array, int32_t arrayIndex, int32_t count) const {
        Internals::CheckSetCopy(array.size(), "arrayIndex", arrayIndex, count);
        Internals::CopyItems(*this, array, arrayIndex, count);
    }
    void CopyTo(std::span<T> array, int32_t arrayIndex = 0) const { CopyTo(array, arrayIndex, this->Count()); }

    [[nodiscard]] Reader Items() const { return Reader(*this); }
    [[nodiscard]] ReverseReader Reversed() const { return ReverseReader(*this); }
    [[nodiscard]] Range StartWith(T item) const { return {*this, std::move(item)}; }
    [[nodiscard]] ReverseRange StartWithReversed(T item) const { return {*this, std::move(item)}; }

    [[nodiscard]] Enumerator GetEnumerator() const { return Items().GetEnumerator(); }
    [[nodiscard]] auto begin() const { return Items().begin(); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(this->Count()); }

private:
    static constexpr int32_t GrowthFactor = 2;
    static constexpr int32_t ShrinkThreshold = 3;

    static int32_t IncreasedCapacity(int32_t count) {
        const int32_t size =
            Internals::HashHelpers::GetPrime(count > INT32_MAX / GrowthFactor ? count : count * GrowthFactor);
        if (size <= count) throw Core::ArgumentError("Arg_HSCapacityOverflow");
        return size;
    }
};

}  // namespace Tovel::Collections
