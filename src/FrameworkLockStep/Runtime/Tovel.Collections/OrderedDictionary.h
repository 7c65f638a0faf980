#pragma once

#include <ranges>
#include <span>
#include <string>
#include <utility>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/OrderedTable.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/KeyValuePair.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionaryViews.h"
#include "core/text/Format.h"

namespace Tovel::Collections {

namespace Internals {
/// Empty for a type that has no text form.
template <class K>
[[nodiscard]] std::string TextOf(const K& key) {
    if constexpr (std::is_arithmetic_v<K> || std::is_enum_v<K> || requires { key.ToString(); }) {
        return Core::ToText(key);
    } else if constexpr (Nullable<K>) {
        return key ? TextOf(*key) : "";
    } else if constexpr (std::is_convertible_v<const K&, std::string_view>) {
        return std::string(key);
    } else {
        return {};
    }
}
}  // namespace Internals

/// A hash map that keeps its keys in the order in which they were added; `Internals::OrderedTable` has the layout, the
/// costs and the moves. A new value leaves a key in its place, and a key that is removed and added again goes last.
///
/// Adding, setting and removing make every running walk fail at its next step, and so does clearing a dictionary that
/// has held an entry since it was last cleared. A range-for yields references, which are good until such a change:
///
///     for (auto [entity, unit] : units) unit.health -= 1;
///
/// Views and walks must not outlive the dictionary. A copy of the object keeps the comparer. Not for two threads at
/// once.
template <class K, class V>
class OrderedDictionary : public Internals::OrderedTable<K, V> {
    using Table = Internals::OrderedTable<K, V>;
    using Direction = Internals::Direction;

public:
    using KeyType = K;
    using ValueType = V;
    using Item = KeyValuePair<K, V>;
    using KeyCollection = Internals::DictionaryColumn<OrderedDictionary, Direction::Forward, Internals::ProjectKey>;
    using ValueCollection = Internals::DictionaryColumn<OrderedDictionary, Direction::Forward, Internals::ProjectValue>;
    using Reader = Internals::DictionaryReader<OrderedDictionary, Direction::Forward>;
    using ReverseReader = Internals::DictionaryReader<OrderedDictionary, Direction::Backward>;
    using Enumerator = Internals::PairEnumerator<K, V, Direction::Forward>;
    using ReverseEnumerator = Internals::PairEnumerator<K, V, Direction::Backward>;

    OrderedDictionary() : OrderedDictionary(0) {}
    explicit OrderedDictionary(EqualityComparerPtr<K> comparer) : OrderedDictionary(0, std::move(comparer)) {}
    explicit OrderedDictionary(int32_t capacity, EqualityComparerPtr<K> comparer = nullptr)
        : Table(capacity, std::move(comparer)) {
        if (capacity < 0) Internals::ThrowNegative("capacity", capacity);
    }

    /// Adds the pairs of any map, in its order.
    template <std::ranges::sized_range Source>
    explicit OrderedDictionary(const Source& dictionary, EqualityComparerPtr<K> comparer = nullptr)
        : OrderedDictionary(static_cast<int32_t>(std::ranges::size(dictionary)), std::move(comparer)) {
        for (const auto& [key, value] : dictionary) Add(key, value);
    }

    /// A missing key is a `KeyNotFoundError`. `Set` writes.
    const V& operator[](const K& key) const {
        if (const V* value = Find(key)) return *value;
        throw Core::KeyNotFoundError("");
    }

    /// Null for a missing key. A change made through the pointer disturbs no walk.
    [[nodiscard]] const V* Find(const K& key) const {
        const int32_t slot = this->FindEntry(key);
        return slot == Internals::LastIndex ? nullptr : &this->At(slot).value;
    }
    [[nodiscard]] V* Find(const K& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }

    /// For a missing key, `value` becomes the default one.
    bool TryGetValue(const K& key, V& value) const {
        const V* found = Find(key);
        value = found ? *found : V();
        return found != nullptr;
    }

    [[nodiscard]] V GetValueOrDefault(const K& key) const {
        const V* found = Find(key);
        return found ? *found : V();
    }

    [[nodiscard]] bool ContainsKey(const K& key) const { return Find(key) != nullptr; }

    /// Linear.
    [[nodiscard]] bool ContainsValue(const V& value) const {
        return std::ranges::any_of(this->m_arrays.Slots(), [&](const auto& entry) {
            return entry.hashCode != Internals::UnusedHash && entry.value == value;
        });
    }

    [[nodiscard]] bool Contains(const Item& pair) const {
        const V* found = Find(pair.Key);
        return found && *found == pair.Value;
    }

    /// A key that is present is an `ArgumentError`.
    void Add(K key, V value) {
        if (this->FindOrAppend(key, value, Internals::HashHelpers::ExpandPrime).second) return;
        throw Core::ArgumentError("Argument_AddingDuplicate" + Internals::TextOf(key));
    }
    void Add(Item pair) { Add(std::move(pair.Key), std::move(pair.Value)); }

    /// Adds the key, or gives it a new value.
    void Set(K key, V value) {
        const auto [slot, isNew] = this->FindOrAppend(key, value, Internals::HashHelpers::ExpandPrime);
        if (isNew) return;
        this->Touch();
        std::swap(this->At(slot).value, value);
    }

    bool Remove(const K& key) {
        Internals::Entry<K, V> removed;
        return this->Extract(key, removed);
    }

    /// For a missing key, `value` becomes the default one.
    bool Remove(const K& key, V& value) {
        Internals::Entry<K, V> removed;
        const bool wasPresent = this->Extract(key, removed);
        value = std::move(removed.value);
        return wasPresent;
    }

    /// Only when the value matches too.
    bool Remove(const Item& pair) { return Contains(pair) && Remove(pair.Key); }

    /// Keeps the capacity.
    void Clear() {
        if (this->SlotsTaken() == 0) return;
        this->RemoveAll();
        this->Touch();
    }

    void CopyTo(std::span<Item> array, int32_t index) const {
        Internals::CheckDictionaryCopy(array.size(), index, this->Count());
        Internals::CopyItems(*this, array, index, this->Count());
    }

    [[nodiscard]] KeyCollection Keys() const { return KeyCollection(*this); }
    [[nodiscard]] ValueCollection Values() const { return ValueCollection(*this); }
    [[nodiscard]] Reader Items() const { return Reader(*this); }
    [[nodiscard]] ReverseReader Reversed() const { return ReverseReader(*this); }

    /// A walk from a key that is missing yields nothing.
    [[nodiscard]] Enumerator GetEnumerator() const { return Items().GetEnumerator(); }
    [[nodiscard]] Enumerator GetEnumerator(const K& startingElement) const {
        return Enumerator({*this, startingElement});
    }
    [[nodiscard]] ReverseEnumerator GetReverseEnumerator() const { return Reversed().GetEnumerator(); }
    [[nodiscard]] ReverseEnumerator GetReverseEnumerator(const K& startingElement) const {
        return ReverseEnumerator({*this, startingElement});
    }

    [[nodiscard]] auto begin() const { return Items().begin(); }
    [[nodiscard]] auto begin() {
        return Internals::Iterator(Internals::OrderedWalk<Table, Direction::Forward, Internals::ProjectPair>(*this));
    }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    [[nodiscard]] size_t size() const { return static_cast<size_t>(this->Count()); }

    [[nodiscard]] std::recursive_mutex& SyncRoot() const { return _syncRoot.Get(); }

private:
    Internals::LazyLock _syncRoot;
};

}  // namespace Tovel::Collections
