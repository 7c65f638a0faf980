#pragma once

#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionary.h"

namespace Custom::Collections {

template <class T>
class WeakReference {
public:
    WeakReference() = default;
    explicit WeakReference(const std::shared_ptr<T>& target) : m_target(target) {}

    /// Null once the last owner has let go.
    [[nodiscard]] std::shared_ptr<T> Target() const { return m_target.lock(); }
    void SetTarget(const std::shared_ptr<T>& target) { m_target = target; }
    [[nodiscard]] bool IsAlive() const { return !m_target.expired(); }

private:
    std::weak_ptr<T> m_target;
};

/// A dictionary, in the order of adding, that does not keep its values alive. An entry dies with its value's last
/// owner, and is swept out later: after `Count() + 500` steps of the keyed operations, or at the end of a walk that
/// found more than a quarter dead. A sweep that removes anything makes the running walks fail. Not for two threads at
/// once.
template <class K, class V>
class WeakValueDictionary {
    using Map = Tovel::Collections::OrderedDictionary<K, WeakReference<V>>;

public:
    using Pointer = std::shared_ptr<V>;
    using Item = Tovel::Collections::KeyValuePair<K, Pointer>;

    /// Skips the dead, and holds the value that it stands on.
    class Enumerator {
    public:
        explicit Enumerator(WeakValueDictionary& owner) : m_owner(&owner), m_entries(owner._dict.GetEnumerator()) {}

        bool MoveNext() {
            if (!m_owner) return false;
            for (; m_entries.MoveNext(); ++m_dead) {
                m_current = {m_entries.Current().Key, m_entries.Current().Value.Target()};
                if (m_current.Value) return true;
            }
            if (m_dead > m_owner->Count() / 4) m_owner->Cleanup();
            m_owner = nullptr;
            m_current = {};
            return false;
        }

        [[nodiscard]] const Item& Current() const { return m_current; }
        [[noreturn]] void Reset() { throw Core::NotSupportedError(""); }

    private:
        WeakValueDictionary* m_owner;  ///< Null once the walk has ended.
        typename Map::Enumerator m_entries;
        Item m_current{};
        int32_t m_dead = 0;
    };

    /// These two include the dead entries that were not swept yet.
    [[nodiscard]] int32_t Count() const { return _dict.Count(); }
    [[nodiscard]] typename Map::KeyCollection Keys() const { return _dict.Keys(); }
    [[nodiscard]] static constexpr bool IsReadOnly() { return false; }

    /// Null for a dead entry, and a `KeyNotFoundError` for none.
    Pointer operator[](const K& key) const { return _dict[key].Target(); }
    void Set(K key, const Pointer& value) { _dict.Set(std::move(key), WeakReference<V>(value)); }

    [[nodiscard]] bool ContainsKey(K key) {
        AutoCleanup(1);
        return _dict.GetValueOrDefault(key).IsAlive();
    }

    bool TryGetValue(K key, Pointer& value) {
        AutoCleanup(1);
        value = _dict.GetValueOrDefault(key).Target();
        return value != nullptr;
    }

    /// A dead entry is used again; a living one is an `ArgumentError`.
    void Add(K key, const Pointer& value) {
        AutoCleanup(2);
        WeakReference<V>* held = _dict.Find(key);
        if (!held) return _dict.Add(std::move(key), WeakReference<V>(value));
        if (held->IsAlive()) {
            throw Core::ArgumentError("An element with the same key already exists in this WeakValueDictionary");
        }
        held->SetTarget(value);
    }
    void Add(const Item& pair) { Add(pair.Key, pair.Value); }

    /// A dead entry is removed too, with the answer false.
    bool Remove(K key) {
        AutoCleanup(1);
        WeakReference<V> removed;
        return _dict.Remove(key, removed) && removed.IsAlive();
    }

    void Clear() {
        _dict.Clear();
        m_stepsSinceCleanup = 0;
    }

    /// Not offered: each of these fails.
    [[noreturn]] void Values() const { throw Core::NotImplementedError(""); }
    [[noreturn]] void Contains(const Item&) const { Refuse(); }
    [[noreturn]] void CopyTo(std::span<Item>, int32_t) const { Refuse(); }
    [[noreturn]] void Remove(const Item&) { Refuse(); }

    [[nodiscard]] Enumerator GetEnumerator() { return Enumerator(*this); }
    [[nodiscard]] auto begin() { return Tovel::Collections::Internals::Iterator(GetEnumerator()); }
    [[nodiscard]] std::default_sentinel_t end() const { return {}; }

private:
    static constexpr int64_t MinRehashInterval = 500;

    [[noreturn]] static void Refuse() { throw Core::Error("The method or operation is not implemented."); }

    void AutoCleanup(int32_t incVersion) {
        m_stepsSinceCleanup += incVersion;
        if (m_stepsSinceCleanup <= Count() + MinRehashInterval) return;
        Cleanup();
        m_stepsSinceCleanup = 0;
    }

    void Cleanup() {
        std::vector<K> dead;
        for (const auto [key, reference] : _dict) {
            if (!reference.IsAlive()) dead.push_back(key);
        }
        for (const K& key : dead) _dict.Remove(key);
    }

    Map _dict;
    int64_t m_stepsSinceCleanup = 0;
};

}  // namespace Custom::Collections
