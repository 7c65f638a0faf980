#pragma once

#include <concepts>
#include <type_traits>

namespace Tovel::Collections {

/// A dictionary's entry: a copy of it, or, in a range-for, references to it.
template <class K, class V>
struct KeyValuePair {
    using Copy = KeyValuePair<std::remove_cvref_t<K>, std::remove_cvref_t<V>>;

    template <std::same_as<Copy> Pair>
        requires std::is_reference_v<K>
    operator Pair() const {
        return {Key, Value};
    }

    bool operator==(const KeyValuePair& other) const
        requires std::equality_comparable<K> && std::equality_comparable<V>
    {
        return Key == other.Key && Value == other.Value;
    }

    K Key;
    V Value;
};

}  // namespace Tovel::Collections
