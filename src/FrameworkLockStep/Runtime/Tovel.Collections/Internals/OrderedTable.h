#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <utility>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Comparers.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Errors.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/HashHelpers.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/TableArrays.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/Walks.h"
#include "core/Numbers.h"

namespace Tovel::Collections::Internals {

inline constexpr int32_t LastIndex = -1;     ///< No slot: the end of a chain or list.
inline constexpr int32_t InvalidIndex = -2;  ///< Where a walk stands once it has ended.
inline constexpr int32_t UnusedHash = -1;
inline constexpr int32_t Lower31BitMask = 0x7FFFFFFF;

/// The value of a set's entry.
struct NoValue {};

/// What a look-up reads of a slot. The order's links live apart, since only walks, additions and removals need them.
template <class K, class V>
struct Entry {
    int32_t hashCode = UnusedHash;
    int32_t next = LastIndex;  ///< In the bucket's chain, or on the free list.
    K key{};
    [[no_unique_address]] V value{};
};

/// A slot's neighbours in the order; both `LastIndex` for a free slot.
struct OrderLinks {
    int32_t nextOrder = LastIndex;
    int32_t previousOrder = LastIndex;
};

template <class K, class V>
struct TableState {
    /// The slots handed out so far, each live or free, with their links, and the head of each chain: a power of two
    /// of them, no fewer than the capacity.
    TableArrays<Entry<K, V>, OrderLinks> m_arrays;
    int32_t m_capacity = 0;     ///< A size that `HashHelpers` handed out; 0 until there is a table.
    int32_t m_bucketShift = 0;  ///< 64 less the bits of a chain's number.
    int32_t m_count = 0;
    int32_t m_freeList = LastIndex;
    int32_t m_version = 0;
    int32_t m_firstOrderIndex = LastIndex;
    int32_t m_lastOrderIndex = LastIndex;
    EqualityComparerPtr<K> m_comparer;
};

/// What the dictionary and the hash set share: a chained hash table on one array of slots, with a doubly linked list
/// through the same slots that keeps the order. No walk depends on a hash, on the table's size or on which slots were
/// reused. The slot freed last is taken first, and the table grows only when none is free. Looking up, adding, removing
/// and moving take constant time on average, and only growth allocates.
///
/// The capacity is a prime from `HashHelpers`, but the chains are more: the least power of two that is no fewer, so
/// that a chain is found by a multiplication and is short. A look-up reads a chain's head and then 16 bytes a slot for
/// 32-bit keys and values; the order's links lie apart from the slots. All three live in one block (`TableArrays`),
/// which growth replaces whole.
template <class K, class V>
class OrderedTable : protected Replaceable<TableState<K, V>> {
    using State = TableState<K, V>;

public:
    [[nodiscard]] int32_t Count() const { return m_count; }

    /// The number of slots; 0 until there is a table.
    [[nodiscard]] int32_t Capacity() const { return m_capacity; }

    /// A walk fails once this has changed.
    [[nodiscard]] int32_t Version() const { return m_version; }
    [[nodiscard]] static constexpr bool IsReadOnly() { return false; }

    [[nodiscard]] EqualityComparerPtr<K> Comparer() const {
        return m_comparer ? m_comparer : DefaultEqualityComparer<K>::Default();
    }

    /// The moves answer false when a key is missing, or is its own mark. They change no version: a running walk goes on
    /// from the entry that it was to visit next, along the new links, and so may skip entries or meet them again.
    bool MoveFirst(const K& key) { return Move(FindEntry(key), LastIndex, Direction::Forward); }
    bool MoveLast(const K& key) { return Move(FindEntry(key), LastIndex, Direction::Backward); }
    bool MoveBefore(const K& keyToMove, const K& mark) { return MoveBeside(keyToMove, mark, Direction::Backward); }
    bool MoveAfter(const K& keyToMove, const K& mark) { return MoveBeside(keyToMove, mark, Direction::Forward); }

protected:
    template <class, Direction, class>
    friend class OrderedWalk;
    friend Serializer;

    using State::m_arrays, State::m_capacity, State::m_bucketShift, State::m_count, State::m_freeList, State::m_version,
        State::m_firstOrderIndex, State::m_lastOrderIndex, State::m_comparer;

    OrderedTable(int32_t capacity, EqualityComparerPtr<K> comparer) {
        m_comparer = std::move(comparer);
        if (capacity > 0) Initialize(capacity);
    }

    Entry<K, V>& At(int32_t slot) { return m_arrays[static_cast<size_t>(slot)]; }
    const Entry<K, V>& At(int32_t slot) const { return m_arrays[static_cast<size_t>(slot)]; }
    OrderLinks& LinksOf(int32_t slot) { return m_arrays.LinksOf(static_cast<size_t>(slot)); }
    const OrderLinks& LinksOf(int32_t slot) const { return m_arrays.LinksOf(static_cast<size_t>(slot)); }
    [[nodiscard]] int32_t SlotsTaken() const { return static_cast<int32_t>(m_arrays.Size()); }
    void Touch() { m_version = Core::WrappingAdd(m_version, 1); }

    void Initialize(int32_t capacity) { Resize(HashHelpers::GetPrime(capacity)); }

    /// Every entry keeps its slot.
    void Resize(int32_t size) {
        const auto bucketCount = std::bit_ceil(std::max<uint64_t>(static_cast<uint64_t>(size), 2));
        m_arrays.Reallocate(std::max(static_cast<size_t>(size), m_arrays.Size()), static_cast<size_t>(bucketCount),
                            LastIndex);
        m_capacity = size;
        m_bucketShift = 64 - std::countr_zero(bucketCount);
        Rechain();
    }

    /// Enters every live slot in buckets that are empty.
    void Rechain() {
        const int32_t shift = m_bucketShift;  // A copy, which the chains' heads cannot alias.
        for (int32_t slot = 0; slot < SlotsTaken(); ++slot) {
            if (At(slot).hashCode != UnusedHash)
                At(slot).next = std::exchange(m_arrays.Head(Bucket(At(slot).hashCode, shift)), slot);
        }
    }

    /// A comparer's look-up returns on a path of its own, so that what the caller does with a default look-up's slot is
    /// compiled for that path alone, clear of the call's effects.
    [[nodiscard]] int32_t FindEntry(const K& key) const {
        if (!m_arrays.HasBuckets()) return LastIndex;
        if (m_comparer) [[unlikely]]
            return SearchByComparer(key).slot;
        return Search(DefaultKeys{}, key).slot;
    }

    /// Gives the key's slot and whether it is new. Only then are the key and the value moved from. Adding and removing
    /// are inlined whole, which a compiler declines for their size, though each is a short path in its caller's loop;
    /// with a comparer, each is a call of its own, as a look-up is.
    [[gnu::always_inline]] std::pair<int32_t, bool> FindOrAppend(K& key, V& value,
                                                                 int32_t (*grownSize)(int32_t count)) {
        if (!m_arrays.HasBuckets()) Initialize(0);
        if (m_comparer) [[unlikely]]
            return FindOrAppendByComparer(key, value, grownSize);
        return FindOrAppend(DefaultKeys{}, key, value, grownSize);
    }

    /// Moves the key's entry into `removed`, so that what it held is destroyed only once the table is whole again.
    [[gnu::always_inline]] bool Extract(const K& key, Entry<K, V>& removed) {
        if (!m_arrays.HasBuckets()) return false;
        if (m_comparer) [[unlikely]]
            return ExtractByComparer(key, removed);
        return Extract(DefaultKeys{}, key, removed);
    }

    /// Starts the slot numbers again at 0, keeping the memory.
    void ForgetSlots() {
        m_arrays.Clear();
        m_count = 0;
        m_freeList = m_firstOrderIndex = m_lastOrderIndex = LastIndex;
    }

    void RemoveAll() {
        std::ranges::fill(m_arrays.Buckets(), LastIndex);
        ForgetSlots();
    }

    /// Puts a slot into the order, between two neighbours of which either may be the end.
    void Link(int32_t slot, int32_t previous, int32_t next) {
        LinksOf(slot) = {.nextOrder = next, .previousOrder = previous};
        After(previous) = slot;
        Before(next) = slot;
    }

private:
    /// What a table asks of its keys when it was given no comparer: a type, so that its loops never test for one.
    struct DefaultKeys {
        static int32_t Hash(const K& key) { return DefaultHash(key); }
        static bool Equal(const K& x, const K& y) { return DefaultEquals(x, y); }
    };

    struct ComparerKeys {
        [[nodiscard]] int32_t Hash(const K& key) const { return comparer.GetHashCode(key); }
        [[nodiscard]] bool Equal(const K& x, const K& y) const { return comparer.Equals(x, y); }

        const IEqualityComparer<K>& comparer;
    };

    template <class Keys>
    [[nodiscard]] static int32_t HashOf(const Keys& keys, const K& key) {
        if (std::is_same_v<V, NoValue> && IsNull(key)) return 0;  // A set does not show its comparer a null to hash.
        return keys.Hash(key) & Lower31BitMask;
    }

    /// Enters a key that is missing, in the slot freed last or else a new one, which is made whole at once.
    int32_t Append(K& key, V& value, int32_t hash, int32_t (*grownSize)(int32_t count)) {
        int32_t slot = m_freeList;
        if (slot == LastIndex) {
            if (m_count == Capacity()) Resize(grownSize(m_count));
            slot = m_count;
            int32_t& head = m_arrays.Head(Bucket(hash));
            m_arrays.Append(hash, head, std::move(key), std::move(value));
            head = slot;
        } else {
            Entry<K, V>& entry = At(slot);
            entry.key = std::move(key);
            entry.value = std::move(value);
            entry.hashCode = hash;
            m_freeList = std::exchange(entry.next, std::exchange(m_arrays.Head(Bucket(hash)), slot));
        }
        Link(slot, m_lastOrderIndex, LastIndex);
        ++m_count;
        Touch();
        return slot;
    }

    /// The top bits of the hash times 2^64 over the golden ratio. Keys of one hash share a chain whatever its length,
    /// and meet each other there in the same order, so the number of chains is nobody's business.
    [[nodiscard]] size_t Bucket(int32_t hash) const { return Bucket(hash, m_bucketShift); }
    [[nodiscard]] static size_t Bucket(int32_t hash, int32_t shift) {
        return static_cast<size_t>((static_cast<uint64_t>(hash) * 0x9E3779B97F4A7C15) >> shift);
    }

    template <class Keys>
    [[nodiscard]] static bool Matches(const Keys& keys, const Entry<K, V>& entry, const K& key, int32_t hash) {
        return entry.hashCode == hash && keys.Equal(entry.key, key);
    }

    /// The key's slot, or `LastIndex`, and its hash.
    struct Found {
        int32_t slot;
        int32_t hash;
    };

    template <class Keys>
    [[nodiscard]] Found Search(const Keys& keys, const K& key) const {
        const int32_t hash = HashOf(keys, key);
        int32_t slot = m_arrays.Head(Bucket(hash));
        while (slot != LastIndex && !Matches(keys, At(slot), key, hash)) slot = At(slot).next;
        return {slot, hash};
    }

    /// How a comparer's call takes a key or a value: a small one that copies as bytes by value, so that the default
    /// path keeps it in a register rather than storing it in memory for a call that it does not make.
    template <class T>
    using Taken = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T, T&>;
    template <class T>
    using Read = std::conditional_t<std::is_trivially_copyable_v<T> && sizeof(T) <= 2 * sizeof(void*), T, const T&>;

    // A comparer's look-ups are calls of their own, which leave the default ones small enough to be inlined.
    [[gnu::noinline]] Found SearchByComparer(Read<K> key) const { return Search(ComparerKeys{*m_comparer}, key); }
    [[gnu::noinline]] std::pair<int32_t, bool> FindOrAppendByComparer(Taken<K> key, Taken<V> value,
                                                                      int32_t (*grownSize)(int32_t count)) {
        return FindOrAppend(ComparerKeys{*m_comparer}, key, value, grownSize);
    }
    [[gnu::noinline]] bool ExtractByComparer(Read<K> key, Entry<K, V>& removed) {
        return Extract(ComparerKeys{*m_comparer}, key, removed);
    }

    template <class Keys>
    [[gnu::always_inline]] std::pair<int32_t, bool> FindOrAppend(const Keys& keys, K& key, V& value,
                                                                 int32_t (*grownSize)(int32_t count)) {
        const auto [found, hash] = Search(keys, key);
        if (found != LastIndex) return {found, false};
        return {Append(key, value, hash, grownSize), true};
    }

    template <class Keys>
    [[gnu::always_inline]] bool Extract(const Keys& keys, const K& key, Entry<K, V>& removed) {
        int32_t* link = LinkTo(keys, key);
        if (*link == LastIndex) return false;

        const int32_t slot = std::exchange(*link, At(*link).next);
        Unlink(slot);
        LinksOf(slot) = {};
        removed = std::exchange(At(slot), {.next = m_freeList});
        m_freeList = slot;
        --m_count;
        Touch();
        return true;
    }

    /// The link that holds the key's slot, or the end of its chain.
    template <class Keys>
    [[nodiscard]] int32_t* LinkTo(const Keys& keys, const K& key) {
        const int32_t hash = HashOf(keys, key);
        int32_t* link = &m_arrays.Head(Bucket(hash));
        while (*link != LastIndex && !Matches(keys, At(*link), key, hash)) link = &At(*link).next;
        return link;
    }

    /// The order is a ring through `LastIndex`: after it comes the first slot, and before it the last.
    int32_t& After(int32_t slot) { return slot == LastIndex ? m_firstOrderIndex : LinksOf(slot).nextOrder; }
    int32_t& Before(int32_t slot) { return slot == LastIndex ? m_lastOrderIndex : LinksOf(slot).previousOrder; }

    void Unlink(int32_t slot) {
        const OrderLinks links = LinksOf(slot);
        After(links.previousOrder) = links.nextOrder;
        Before(links.nextOrder) = links.previousOrder;
    }

    bool Move(int32_t slot, int32_t mark, Direction side) {
        if (slot == LastIndex || slot == mark) return false;
        Unlink(slot);
        side == Direction::Forward ? Link(slot, mark, After(mark)) : Link(slot, Before(mark), mark);
        return true;
    }

    bool MoveBeside(const K& keyToMove, const K& mark, Direction side) {
        const int32_t slot = FindEntry(keyToMove);
        const int32_t markSlot = FindEntry(mark);
        return markSlot != LastIndex && Move(slot, markSlot, side);
    }
};

/// A walk along a table's order. It knows only the slot that it visits next, and shows each entry through `Project`.
template <class Table, Direction Way, class Project>
class OrderedWalk {
public:
    explicit OrderedWalk(Table& table) : m_table(&table), m_index(Start()) {}

    /// Yields nothing when the key is missing.
    template <class K>
    OrderedWalk(Table& table, const K& startingKey) : m_table(&table), m_index(table.FindEntry(startingKey)) {}

    bool MoveNext() {
        CheckVersion();
        if (m_index < 0) {
            m_index = InvalidIndex;
            return false;
        }
        m_entry = &m_table->At(m_index);
        const OrderLinks& links = m_table->LinksOf(m_index);
        m_index = Way == Direction::Forward ? links.nextOrder : links.previousOrder;
        return true;
    }

    /// Only right after a step that answered true.
    decltype(auto) Current() const { return Project()(*m_entry); }

    void Reset() {
        CheckVersion();
        m_index = Start();
    }

    /// A walk counts as not begun while the first entry is the one that it visits next.
    [[nodiscard]] bool IsUnderWay() const { return m_index != Start() && m_index != InvalidIndex; }

private:
    [[nodiscard]] int32_t Start() const {
        return Way == Direction::Forward ? m_table->m_firstOrderIndex : m_table->m_lastOrderIndex;
    }

    void CheckVersion() const {
        if (m_version != m_table->m_version || m_epoch != m_table->m_epoch) ThrowEnumFailedVersion();
    }

    Table* m_table;
    int32_t m_index;
    int32_t m_version = m_table->m_version;
    uint32_t m_epoch = m_table->m_epoch;
    decltype(&m_table->At(0)) m_entry = nullptr;
};

/// A walk that keeps a copy of its current item, which is the default one before the first step and after the last.
template <class Walk, class Item, bool CanReset>
class OrderedEnumerator {
public:
    explicit OrderedEnumerator(Walk walk) : m_walk(walk) {}

    bool MoveNext() {
        const bool isOnItem = m_walk.MoveNext();
        m_current = isOnItem ? Item(m_walk.Current()) : Item();
        return isOnItem;
    }

    [[nodiscard]] const Item& Current() const { return m_current; }
    [[nodiscard]] bool IsUnderWay() const { return m_walk.IsUnderWay(); }

    /// Back to the start of the whole order, wherever the walk began. A set's walk refuses.
    void Reset() {
        if (!CanReset) throw Core::NotSupportedError("");
        m_walk.Reset();
        m_current = Item();
    }

private:
    Walk m_walk;
    Item m_current{};
};

struct ProjectKey {
    const auto& operator()(const auto& entry) const { return entry.key; }
};

}  // namespace Tovel::Collections::Internals
