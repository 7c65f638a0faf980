#pragma once

#include <optional>
#include <span>
#include <vector>

#include "FrameworkLockStep/Runtime/Tovel.Collections/OrderedDictionary.h"
#include "core/reflection/Reflection.h"

// Access to the containers for code that does not know their types, through `Core::Value`. For items that can be
// copied.
namespace Tovel::Collections {

using DictionaryEntry = KeyValuePair<Core::Value, Core::Value>;

/// An array of any element type and shape, which it does not own. Only a flat one that starts at 0 can be copied to.
struct UntypedArray {
    template <class T>
    UntypedArray(std::vector<T>& elements)
        : ElementType(&Core::TypeOf<T>()), Data(elements.data()), Length(elements.size()) {}

    /// None unless its elements are of exactly that type.
    template <class T>
    [[nodiscard]] std::optional<std::span<T>> As() const {
        if (ElementType != &Core::TypeOf<T>()) return std::nullopt;
        return std::span(static_cast<T*>(Data), Length);
    }

    const Core::Type* ElementType;
    void* Data;
    size_t Length;
    int32_t Rank = 1;
    int32_t LowerBound = 0;
};

namespace Internals {

/// The `T` that a value holds; nothing is converted. A value that holds nothing is a `T` only if that can be null.
template <class T>
[[nodiscard]] std::optional<T> Unbox(const Core::Value& value) {
    if constexpr (std::is_same_v<T, Core::Value>) {
        return std::optional<T>(std::in_place, value);
    } else if constexpr (Core::Detail::IsInstanceOf<T, std::shared_ptr>) {
        if (T object = value.AsShared<typename T::element_type>(); object || value.IsNone()) return object;
    } else if constexpr (Core::Detail::IsInstanceOf<T, std::optional>) {
        if (T held = Unbox<typename T::value_type>(value); held || value.IsNone()) return std::make_optional(held);
    } else {
        if (const T* held = value.TryAs<T>()) return *held;
    }
    return std::nullopt;
}

template <class K, class V>
[[nodiscard]] DictionaryEntry EntryOf(const KeyValuePair<K, V>& pair) {
    return {Core::Value::Box(pair.Key), Core::Value::Box(pair.Value)};
}

template <class T>
constexpr bool IsDictionary = requires { typename T::KeyCollection; };

}  // namespace Internals

/// Copies a dictionary, its keys or values, or a sorted set into an array of its own item type or of `Core::Value`; a
/// dictionary also into one of `DictionaryEntry`, which is how it stands in a `Core::Value` too.
template <class Collection>
void UntypedCopyTo(const Collection& collection, UntypedArray array, int32_t index) {
    using namespace Internals;
    if (array.Rank != 1) ThrowArgument("Arg_RankMultiDimNotSupported", "array");
    if (array.LowerBound != 0) ThrowArgument("Arg_NonZeroLowerBound", "array");
    if constexpr (requires { typename Collection::Node; }) {
        CheckSetCopy(array.Length, "index", index, collection.Count());
    } else {
        CheckDictionaryCopy(array.Length, index, collection.Count());
    }

    if (const auto typed = array.As<typename Collection::Item>()) return collection.CopyTo(*typed, index);
    const auto fill = [&](auto elements, auto convert) {
        auto target = elements.begin() + index;
        for (const auto& item : collection) *target++ = convert(item);
    };
    const auto values = array.As<Core::Value>();
    if constexpr (IsDictionary<Collection>) {
        if (const auto entries = array.As<DictionaryEntry>())
            return fill(*entries, [](auto pair) { return EntryOf(pair); });
        if (values) return fill(*values, [](auto pair) { return Core::Value::Box(EntryOf(pair)); });
    } else {
        if (values) return fill(*values, [](const auto& item) { return Core::Value::Box(item); });
    }
    ThrowArgument("Argument_InvalidArrayType", "array");
}

/// The current item of any enumerator of the package. Before its first step and after its last, an
/// `InvalidOperationError`.
template <class Enumerator>
[[nodiscard]] Core::Value UntypedCurrent(const Enumerator& enumerator) {
    if (!enumerator.IsUnderWay()) Internals::ThrowEnumOpCantHappen();
    return Core::Value::Box(enumerator.Current());
}

/// The same for a dictionary's enumerators, with the key and the value apart.
template <class Enumerator>
[[nodiscard]] DictionaryEntry UntypedEntry(const Enumerator& enumerator) {
    if (!enumerator.IsUnderWay()) Internals::ThrowEnumOpCantHappen();
    return Internals::EntryOf(enumerator.Current());
}

/// A dictionary, which it does not own, with untyped keys and values. To the reads a key of another type is a missing
/// key; to the writes a key or value of another type is an `ArgumentError`.
template <class K, class V>
class UntypedDictionary {
public:
    /// Its current item is a `DictionaryEntry`.
    class Enumerator {
    public:
        explicit Enumerator(const OrderedDictionary<K, V>& dictionary) : m_pairs(dictionary.GetEnumerator()) {}

        bool MoveNext() { return m_pairs.MoveNext(); }
        void Reset() { m_pairs.Reset(); }
        [[nodiscard]] Core::Value Current() const { return Core::Value::Box(Entry()); }
        [[nodiscard]] DictionaryEntry Entry() const { return UntypedEntry(m_pairs); }
        [[nodiscard]] Core::Value Key() const { return Entry().Key; }
        [[nodiscard]] Core::Value Value() const { return Entry().Value; }

    private:
        typename OrderedDictionary<K, V>::Enumerator m_pairs;
    };

    explicit UntypedDictionary(OrderedDictionary<K, V>& dictionary) : m_dictionary(&dictionary) {}

    /// None for a missing key.
    Core::Value operator[](const Core::Value& key) const {
        const V* value = Find(key);
        return value ? Core::Value::Box(*value) : Core::Value();
    }
    [[nodiscard]] bool Contains(const Core::Value& key) const { return Find(key) != nullptr; }

    void Set(const Core::Value& key, const Core::Value& value) {
        K typedKey = Expect<K>(key, "key");
        m_dictionary->Set(std::move(typedKey), Expect<V>(value, "value"));
    }

    void Add(const Core::Value& key, const Core::Value& value) {
        K typedKey = Expect<K>(key, "key");
        m_dictionary->Add(std::move(typedKey), Expect<V>(value, "value"));
    }

    void Remove(const Core::Value& key) {
        if (Contains(key)) m_dictionary->Remove(Expect<K>(key, "key"));
    }

    void CopyTo(UntypedArray array, int32_t index) const { UntypedCopyTo(*m_dictionary, array, index); }
    [[nodiscard]] auto Keys() const { return m_dictionary->Keys(); }
    [[nodiscard]] auto Values() const { return m_dictionary->Values(); }
    [[nodiscard]] Enumerator GetEnumerator() const { return Enumerator(*m_dictionary); }
    [[nodiscard]] std::recursive_mutex& SyncRoot() const { return m_dictionary->SyncRoot(); }
    [[nodiscard]] static constexpr bool IsReadOnly() { return false; }
    [[nodiscard]] static constexpr bool IsFixedSize() { return false; }
    [[nodiscard]] static constexpr bool IsSynchronized() { return false; }

private:
    [[nodiscard]] const V* Find(const Core::Value& key) const {
        if (key.IsNone()) return nullptr;
        const std::optional<K> typed = Internals::Unbox<K>(key);
        return typed ? m_dictionary->Find(*typed) : nullptr;
    }

    template <class T>
    static T Expect(const Core::Value& value, std::string_view parameter) {
        if (std::optional<T> typed = Internals::Unbox<T>(value)) return std::move(*typed);
        constexpr auto message = "The value '{0}' is not of type '{1}' and cannot be used in this generic collection.";
        Internals::ThrowArgument(Core::Format(message, value, Core::TypeOf<T>().Name()), parameter);
    }

    OrderedDictionary<K, V>* m_dictionary;
};

}  // namespace Tovel::Collections
