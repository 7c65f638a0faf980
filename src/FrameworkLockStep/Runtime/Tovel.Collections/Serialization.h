#pragma once

#include <optional>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/Internals/DebugViews.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionary.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedHashSet.h"
#include "FrameworkLockStep/Runtime/Tovel.Collections/SortedSet.h"
#include "core/reflection/Reflection.h"

// The serialization hooks of the dictionary and the two sets, for items that can be copied.
namespace Tovel::Collections {

/// Named values. Sizes and versions are `int32_t`, items a `std::vector`, and a comparer a `StoredComparer`.
using SerializationInfo = Core::Value::Map;

template <class Pointer>
struct StoredComparer {
    Pointer Comparer;
};

struct Internals::Serializer {
    static constexpr const char* VersionName = "Version";
    static constexpr const char* ComparerName = "Comparer";
    static constexpr const char* HashSizeName = "HashSize";
    static constexpr const char* KeyValuePairsName = "KeyValuePairs";
    static constexpr const char* CapacityName = "Capacity";
    static constexpr const char* ElementsName = "Elements";
    static constexpr const char* CountName = "Count";
    static constexpr const char* ItemsName = "Items";

    template <class K, class V>
    static void Write(const OrderedDictionary<K, V>& dictionary, SerializationInfo& info) {
        Write(dictionary, info, HashSizeName, dictionary.Capacity(), KeyValuePairsName);
    }

    template <class T>
    static void Write(const OrderedHashSet<T>& set, SerializationInfo& info) {
        Write(set, info, CapacityName, set.Capacity(), ElementsName);
    }

    template <class T>
    static void Write(const SortedSet<T>& set, SerializationInfo& info) {
        Write(set, info, CountName, set.Count(), ItemsName);
    }

    template <class K, class V>
    static void Read(OrderedDictionary<K, V>& dictionary, const SerializationInfo& info) {
        ReadTable<KeyValuePair<K, V>>(dictionary, info, HashSizeName, KeyValuePairsName, [&](const auto& pair) {
            if (IsNull(pair.Key)) throw Core::SerializationError("Serialization_NullKey");
            dictionary.Add(pair);
        });
    }

    template <class T>
    static void Read(OrderedHashSet<T>& set, const SerializationInfo& info) {
        ReadTable<T>(set, info, CapacityName, ElementsName, [&](const T& item) { set.Add(item); });
    }

    template <class T>
    static void Read(SortedSet<T>& set, const SerializationInfo& info) {
        set = SortedSet<T>(Get<StoredComparer<ComparerPtr<T>>>(info, ComparerName).Comparer);
        const auto count = Get<int32_t>(info, CountName);
        if (count != 0) {
            for (const T& item : Get<std::vector<T>>(info, ItemsName, "Serialization_MissingValues")) set.Add(item);
        }
        set.m_state.version = Get<int32_t>(info, VersionName);
        if (set.Count() != count) throw Core::SerializationError("Serialization_MismatchedCount");
    }

private:
    template <class Collection>
    static void Write(const Collection& collection, SerializationInfo& info, const char* sizeName, int32_t size,
                      const char* itemsName) {
        info[VersionName] = collection.Version();
        info[ComparerName] = Core::Value::Box(StoredComparer<decltype(collection.Comparer())>{collection.Comparer()});
        info[sizeName] = size;
        if (size != 0) info[itemsName] = Core::Value::Box(CollectionDebugView(&collection).Items());
    }

    template <class Item, class K, class V>
    static void ReadTable(OrderedTable<K, V>& table, const SerializationInfo& info, const char* sizeName,
                          const char* itemsName, auto add) {
        const auto version = Get<int32_t>(info, VersionName);
        const auto size = Get<int32_t>(info, sizeName);
        if (size < 0) throw Core::SerializationError(Core::Format("The stored {0} is negative.", sizeName));
        table = OrderedTable<K, V>(0, Get<StoredComparer<EqualityComparerPtr<K>>>(info, ComparerName).Comparer);
        if (size != 0) {
            const auto& items = Get<std::vector<Item>>(info, itemsName, "Serialization_MissingKeys");
            table.Resize(size);
            for (const Item& item : items) add(item);
        }
        table.m_version = version;
    }

    template <class T>
    static const T& Get(const SerializationInfo& info, const char* name, const char* message = nullptr) {
        const Core::Value* value = info.Find(name);
        if (const T* held = value ? value->TryAs<T>() : nullptr) return *held;
        throw Core::SerializationError(message ? message : Core::Format("The stored {0} is missing.", name));
    }
};

/// Stores a container's version, comparer, size and items in order.
template <class Collection>
void GetObjectData(const Collection& collection, SerializationInfo& info) {
    Internals::Serializer::Write(collection, info);
}

/// A container with hooks that a serializer calls and a derived class may override. It is restored in two steps, so
/// that its keys can be completed before they are hashed or compared.
template <class Collection>
class Serializable : public Collection {
public:
    using Collection::Collection;

    /// Only keeps the state.
    explicit Serializable(SerializationInfo info) : m_siInfo(std::move(info)) {}
    virtual ~Serializable() = default;

    virtual void GetObjectData(SerializationInfo& info) const { Internals::Serializer::Write(*this, info); }

    /// Rebuilds the container from the state that it keeps, if any, and drops that. A state that makes no sense is a
    /// `SerializationError`, and leaves the container filled as far as it came.
    virtual void OnDeserialization() {
        if (!m_siInfo) return;
        Internals::Serializer::Read(*this, *m_siInfo);
        m_siInfo.reset();
    }

private:
    std::optional<SerializationInfo> m_siInfo;
};

}  // namespace Tovel::Collections
