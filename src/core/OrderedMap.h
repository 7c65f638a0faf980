#pragma once

#include <bit>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/Error.h"

namespace Core {

/// A map that is walked in insertion order; a replaced entry keeps its place.
///
/// The entries lie in one array. A small map is searched from the front, a larger one through an open-addressed index,
/// so that finding and adding take constant time; removing takes linear time. Adding or removing invalidates
/// iterators and pointers to values. A walk may change values, but never keys.
template <class Key, class Mapped>
class OrderedMap {
public:
    using key_type = Key;
    using mapped_type = Mapped;
    using value_type = std::pair<Key, Mapped>;
    using const_iterator = typename std::vector<value_type>::const_iterator;
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<value_type> entries) {
        for (const auto& [key, value] : entries) Set(key, value);
    }

    /// Null when the key is absent.
    [[nodiscard]] const Mapped* Find(const KeyView& key) const {
        const size_t position = PositionOf(key);
        return position < size() ? &m_entries[position].second : nullptr;
    }
    [[nodiscard]] Mapped* Find(const KeyView& key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    [[nodiscard]] bool Contains(const KeyView& key) const { return Find(key) != nullptr; }

    /// Throws `KeyNotFoundError` when the key is absent.
    [[nodiscard]] const Mapped& At(const KeyView& key) const {
        if (const Mapped* value = Find(key)) return *value;
        throw KeyNotFoundError("The given key was not present in the map.");
    }
    [[nodiscard]] Mapped& At(const KeyView& key) { return const_cast<Mapped&>(std::as_const(*this).At(key)); }

    /// Adds a default value when the key is absent.
    Mapped& operator[](const KeyView& key) {
        Mapped* value = Find(key);
        return value ? *value : Append(Key(key), Mapped());
    }

    /// Adds or replaces.
    Mapped& Set(Key key, Mapped value) {
        Mapped* held = Find(key);
        return held ? *held = std::move(value) : Append(std::move(key), std::move(value));
    }

    /// Leaves the map as it is, and answers false, when the key is present.
    bool TryAdd(Key key, Mapped value) {
        if (Contains(key)) return false;
        Append(std::move(key), std::move(value));
        return true;
    }

    /// Throws `ArgumentError` when the key is present.
    void Add(Key key, Mapped value) {
        if (!TryAdd(std::move(key), std::move(value))) {
            throw ArgumentError("An item with the same key has already been added.");
        }
    }

    bool Remove(const KeyView& key) {
        const size_t position = PositionOf(key);
        if (position == size()) return false;
        // The value dies last, when the map is whole again: its destructor may use the map.
        [[maybe_unused]] const value_type removed = std::move(m_entries[position]);
        m_entries.erase(m_entries.begin() + static_cast<std::ptrdiff_t>(position));
        Reindex();
        return true;
    }

    /// Removes every entry for which `predicate(entry)` holds, in one pass.
    template <class Predicate>
    void RemoveIf(Predicate predicate) {
        if (std::erase_if(m_entries, predicate) > 0) Reindex();
    }

    void Clear() {
        m_index.clear();
        std::exchange(m_entries, {});
    }

    [[nodiscard]] std::vector<Key> Keys() const {
        std::vector<Key> keys;
        keys.reserve(size());
        for (const value_type& entry : m_entries) keys.push_back(entry.first);
        return keys;
    }

    [[nodiscard]] size_t size() const { return m_entries.size(); }
    [[nodiscard]] bool empty() const { return m_entries.empty(); }
    auto begin() { return m_entries.begin(); }
    auto end() { return m_entries.end(); }
    auto begin() const { return m_entries.begin(); }
    auto end() const { return m_entries.end(); }

    /// Equal maps hold equal entries in the same order.
    bool operator==(const OrderedMap& other) const { return m_entries == other.m_entries; }

private:
    static constexpr size_t MostWithoutIndex = 8;

    /// `size()` when the key is absent.
    [[nodiscard]] size_t PositionOf(const KeyView& key) const {
        if (!m_index.empty()) {
            const uint32_t held = m_index[SlotFor(key)];
            return held == 0 ? size() : held - 1;
        }
        size_t position = 0;
        while (position < size() && !(m_entries[position].first == key)) ++position;
        return position;
    }

    /// The slot of the index that holds the key, or else the free one where it belongs.
    [[nodiscard]] size_t SlotFor(const KeyView& key) const {
        const size_t mask = m_index.size() - 1;
        size_t slot = (std::hash<KeyView>()(key) * 0x9E3779B97F4A7C15ULL >> 32) & mask;
        while (m_index[slot] != 0 && !(m_entries[m_index[slot] - 1].first == key)) slot = (slot + 1) & mask;
        return slot;
    }

    Mapped& Append(Key key, Mapped value) {
        value_type& entry = m_entries.emplace_back(std::move(key), std::move(value));
        if (size() * 2 > m_index.size()) {
            Reindex();
        } else {
            m_index[SlotFor(entry.first)] = static_cast<uint32_t>(size());
        }
        return entry.second;
    }

    void Reindex() {
        m_index.assign(size() > MostWithoutIndex ? std::bit_ceil(size() * 2 + 1) : 0, 0);
        if (m_index.empty()) return;
        for (uint32_t position = 0; position < size(); ++position) {
            m_index[SlotFor(m_entries[position].first)] = position + 1;
        }
    }

    std::vector<value_type> m_entries;
    std::vector<uint32_t> m_index;  ///< Positions counted from 1; 0 marks a free slot. At most half full.
};

}  // namespace Core
