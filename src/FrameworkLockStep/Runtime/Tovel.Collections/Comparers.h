#pragma once

#include <compare>
#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <type_traits>

#include "core/Error.h"

namespace Tovel::Collections {

/// A type with a null value: a pointer, plain or smart, or an optional.
template <class T>
concept Nullable = !std::is_array_v<T> && requires(const T& value) {
    *value;
    static_cast<bool>(value);
};

template <class T>
[[nodiscard]] constexpr bool IsNull(const T& value) {
    if constexpr (Nullable<T>) return !value;
    return false;
}

/// FNV-1a over the UTF-8 bytes. The names of baked files depend on it.
[[nodiscard]] constexpr int32_t HashOfText(std::string_view text) {
    uint32_t hash = 2166136261;
    for (const char character : text) hash = (hash ^ static_cast<uint8_t>(character)) * 16777619;
    return static_cast<int32_t>(hash);
}

/// An integer's value with its halves folded, a text's `HashOfText`, or a class's own `GetHashCode`. Only a pointer
/// hashes differently from run to run, and no container's order depends on a hash.
template <class T>
[[nodiscard]] constexpr int32_t DefaultHash(const T& value) {
    if constexpr (requires { value.GetHashCode(); }) {
        return value.GetHashCode();
    } else if constexpr (std::is_same_v<T, char>) {
        return static_cast<uint8_t>(value);
    } else if constexpr (std::is_integral_v<T> || std::is_enum_v<T>) {
        const auto bits = static_cast<uint64_t>(value);
        return static_cast<int32_t>(sizeof(T) > 4 ? bits ^ bits >> 32 : bits);
    } else if constexpr (std::is_class_v<T> && std::is_convertible_v<const T&, std::string_view>) {
        return HashOfText(value);
    } else if constexpr (requires { value.has_value(); }) {
        return value ? DefaultHash(*value) : 0;
    } else if constexpr (Nullable<T>) {
        return value ? DefaultHash(reinterpret_cast<uintptr_t>(&*value)) : 0;
    } else {
        throw Core::InvalidOperationError("The type has no GetHashCode, so its container needs a comparer.");
    }
}

/// The type's own `==`.
template <class T>
[[nodiscard]] constexpr bool DefaultEquals(const T& x, const T& y) {
    if constexpr (std::equality_comparable<T>) {
        return x == y;
    } else {
        throw Core::InvalidOperationError("The type has no equality, so its container needs a comparer.");
    }
}

/// The type's own order. Pointers are ordered by what they point to, null first, and never by address.
template <class T>
[[nodiscard]] constexpr int32_t DefaultCompare(const T& x, const T& y) {
    if constexpr (Nullable<T>) {
        return x && y ? DefaultCompare(*x, *y) : IsNull(y) - IsNull(x);
    } else if constexpr (requires { x < y; }) {
        return (y < x) - (x < y);
    } else {
        throw Core::InvalidOperationError("The type has no order, so its container needs a comparer.");
    }
}

template <class T>
class IEqualityComparer {
public:
    virtual ~IEqualityComparer() = default;

    [[nodiscard]] virtual bool Equals(const T& x, const T& y) const = 0;
    [[nodiscard]] virtual int32_t GetHashCode(const T& x) const = 0;

    /// The comparer's own hash, the same for comparers that are equal. Unless overridden, 0.
    [[nodiscard]] virtual int32_t GetHashCode() const { return 0; }
};

template <class T>
class IComparer {
public:
    virtual ~IComparer() = default;

    /// Negative, zero or positive.
    [[nodiscard]] virtual int32_t Compare(const T& x, const T& y) const = 0;

    /// Whether the two give the same order. Unless overridden, whether they are one object.
    [[nodiscard]] virtual bool Equals(const IComparer& other) const { return this == &other; }

    /// The same for comparers that are equal.
    [[nodiscard]] virtual int32_t GetHashCode() const { return 0; }
};

/// A container that is given none uses the default, without a virtual call.
template <class T>
using EqualityComparerPtr = std::shared_ptr<const IEqualityComparer<T>>;
template <class T>
using ComparerPtr = std::shared_ptr<const IComparer<T>>;

template <class T>
class DefaultEqualityComparer : public IEqualityComparer<T> {
public:
    [[nodiscard]] static const std::shared_ptr<const DefaultEqualityComparer>& Default() {
        static const auto instance = std::make_shared<const DefaultEqualityComparer>();
        return instance;
    }

    bool Equals(const T& x, const T& y) const override { return DefaultEquals(x, y); }
    int32_t GetHashCode(const T& x) const override { return DefaultHash(x); }
};

template <class T>
class DefaultComparer final : public IComparer<T> {
public:
    [[nodiscard]] static const std::shared_ptr<const DefaultComparer>& Default() {
        static const auto instance = std::make_shared<const DefaultComparer>();
        return instance;
    }

    int32_t Compare(const T& x, const T& y) const override { return DefaultCompare(x, y); }
    bool Equals(const IComparer<T>& other) const override { return dynamic_cast<const DefaultComparer*>(&other); }
};

}  // namespace Tovel::Collections
