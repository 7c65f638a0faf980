/*
 * Gives read access to a dictionary through small objects that hold only its address. A column
 * shows one projected part of each entry, a reader shows whole pairs and can produce columns that
 * run the same way. Lookups are forwarded to the dictionary, while enumeration builds a fresh walk
 * over its table, with the direction and projection fixed by template arguments.
 */
#pragma once

#include <span>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/OrderedTable.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/KeyValuePair.h"

// The views of an `OrderedDictionary`, which names them. Each is one pointer wide, copies nothing and shows every later
// change. Views of one dictionary are equal.
namespace Tovel::Collections::Internals {

// Returns a reference into the entry, so no value is copied while walking.
struct ProjectValue {
    const auto& operator()(const auto& entry) const { return entry.value; }
};

struct ProjectPair {
    // The entry's constness decides what the pair allows. The double parentheses make decltype
    // yield a reference: for a string value, a const entry gives const std::string& and a mutable
    // one std::string&. The key is const in both cases.
    auto operator()(auto& entry) const {
        return KeyValuePair<const decltype(entry.key)&, decltype((entry.value))>{entry.key, entry.value};
    }
};

template <class K, class V, Direction Way>
using PairEnumerator =
    OrderedEnumerator<OrderedWalk<const OrderedTable<K, V>, Way, ProjectPair>, KeyValuePair<K, V>, true>;

/// The keys or the values of a dictionary. Nothing can be changed through it: trying is a `NotSupportedError`.
template <class Dictionary, Direction Way, class Project>
class DictionaryColumn {
    using K = typename Dictionary::KeyType;
    using V = typename Dictionary::ValueType;
    using Walk = OrderedWalk<const OrderedTable<K, V>, Way, Project>;
    static constexpr bool IsKeys = std::is_same_v<Project, ProjectKey>;

public:
    using Item = std::conditional_t<IsKeys, K, V>;
    using Enumerator = OrderedEnumerator<Walk, Item, true>;

    // Binds to a temporary as well, which would leave the view dangling at the end of the full
    // expression.
    explicit DictionaryColumn(const Dictionary& dictionary) : m_dictionary(&dictionary) {}

    [[nodiscard]] int32_t Count() const { return m_dictionary->Count(); }
    [[nodiscard]] static constexpr bool IsReadOnly() { return true; }
    [[nodiscard]] static constexpr bool IsSynchronized() { return false; }
    [[nodiscard]] std::recursive_mutex& SyncRoot() const { return m_dictionary->SyncRoot(); }

    // Keys go through the dictionary's lookup; values are compared with == one entry after
    // another, so the cost grows with the slots in use.
    [[nodiscard]] bool Contains(const Item& item) const {
        if constexpr (IsKeys) {
            return m_dictionary->ContainsKey(item);
        } else {
            return m_dictionary->ContainsValue(item);
        }
    }

    void CopyTo(std::span<Item> array, int32_t index) const {
        // Comes first because CopyItems does not look at the array's length. Three items at index
        // 2 fill places 2 to 4, so the array needs at least five.
        CheckDictionaryCopy(array.size(), index, Count());
        CopyItems(*this, array, index, Count());
    }

    // Code that calls these compiles and fails only when it runs.
    [[noreturn]] void Add(const Item&) const { Refuse(); }
    [[noreturn]] void Remove(const Item&) const { Refuse(); }
    [[noreturn]] void Clear() const { Refuse(); }

    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(Walk(*m_dictionary)); }
    // Iterator takes the first step in its constructor, so the result already stands on the first
    // item, or equals the sentinel if there is none.
    [[nodiscard]] Iterator<Walk> begin() const { return Iterator(Walk(*m_dictionary)); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    [[nodiscard]] size_t size() const { return m_dictionary->size(); }

    // Compares addresses, so views of two dictionaries with the same contents are unequal.
    bool operator==(const DictionaryColumn&) const = default;

private:
    [[noreturn]] static void Refuse() {
        throw Core::NotSupportedError(IsKeys ? "NotSupported_KeyCollectionSet" : "NotSupported_ValueCollectionSet");
    }

    const Dictionary* m_dictionary;
};

/// A dictionary that can only be read, oldest or newest entry first.
template <class Dictionary, Direction Way>
class DictionaryReader {
    using K = typename Dictionary::KeyType;
    using V = typename Dictionary::ValueType;
    using Walk = OrderedWalk<const OrderedTable<K, V>, Way, ProjectPair>;

public:
    explicit DictionaryReader(const Dictionary& dictionary) : m_dictionary(&dictionary) {}

    /// A view of a dictionary that stays empty.
    [[nodiscard]] static DictionaryReader Empty() {
        // Made on the first call and kept until the program ends, so these views do not dangle
        // while it runs, and those of one reader type are equal.
        static const Dictionary empty;
        return DictionaryReader(empty);
    }

    const V& operator[](const K& key) const { return (*m_dictionary)[key]; }
    [[nodiscard]] int32_t Count() const { return m_dictionary->Count(); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return m_dictionary->ContainsKey(key); }
    // Overwrites the value even when the key is missing, with V().
    bool TryGetValue(const K& key, V& value) const { return m_dictionary->TryGetValue(key, value); }

    // The column gets the dictionary's address, not the reader's, so it can outlive a temporary
    // reader. From a backward reader it runs newest first.
    [[nodiscard]] auto Keys() const { return DictionaryColumn<Dictionary, Way, ProjectKey>(*m_dictionary); }
    [[nodiscard]] auto Values() const { return DictionaryColumn<Dictionary, Way, ProjectValue>(*m_dictionary); }

    [[nodiscard]] auto GetEnumerator() const { return PairEnumerator<K, V, Way>(Walk(*m_dictionary)); }
    [[nodiscard]] Iterator<Walk> begin() const { return Iterator(Walk(*m_dictionary)); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }
    [[nodiscard]] size_t size() const { return m_dictionary->size(); }

    bool operator==(const DictionaryReader&) const = default;

private:
    // A pointer and not a reference, which would rule out assignment and the defaulted comparison.
    const Dictionary* m_dictionary;
};

}  // namespace Tovel::Collections::Internals
