#pragma once

#include <cstdint>
#include <list>
#include <unordered_map>
#include <vector>

#include "core/Console.h"
#include "core/text/Format.h"

namespace Velko {

/// A map whose values keep the order they were added in. Finding, adding and removing take constant time.
template <class K, class V>
class StableNodeDictionary {
public:
    StableNodeDictionary() = default;
    StableNodeDictionary(StableNodeDictionary&&) = default;
    StableNodeDictionary& operator=(StableNodeDictionary&&) = default;

    [[nodiscard]] int32_t Count() const { return static_cast<int32_t>(map.size()); }
    [[nodiscard]] bool ContainsKey(const K& key) const { return map.contains(key); }

    /// Throws `KeyNotFoundError` when the key is absent.
    [[nodiscard]] const V& operator[](const K& key) const {
        if (const auto found = map.find(key); found != map.end()) return *found->second;
        throw Core::KeyNotFoundError("The given key was not present in the map.");
    }

    /// A key that is present keeps its place.
    void Set(const K& key, V value) {
        if (const auto found = map.find(key); found != map.end()) {
            *found->second = std::move(value);
        } else {
            Append(key, std::move(value));
        }
    }

    /// A key that is present is logged, and nothing changes.
    void Add(const K& key, V value) {
        if (!ContainsKey(key)) return Append(key, std::move(value));
        Core::Console::Error(Core::Format("Add faild. {0} -> The same key = {1}", "StableNodeDictionary", key));
    }

    /// Gives the value, or a default one when the key is absent.
    V Remove(const K& key) {
        const auto entry = map.extract(key);
        if (!entry) return V();
        V value = std::move(*entry.mapped());
        linkedList.erase(entry.mapped());
        return value;
    }

    void Clear() {
        map.clear();
        linkedList.clear();
    }

    /// In no particular order.
    [[nodiscard]] std::vector<K> Keys() const {
        std::vector<K> keys;
        for (const auto& entry : map) keys.push_back(entry.first);
        return keys;
    }

    [[nodiscard]] std::vector<V> Values() const { return {linkedList.begin(), linkedList.end()}; }

private:
    void Append(const K& key, V value) { map.emplace(key, linkedList.insert(linkedList.end(), std::move(value))); }

    std::unordered_map<K, typename std::list<V>::iterator> map;
    std::list<V> linkedList;
};

}  // namespace Velko
