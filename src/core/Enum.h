#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/Macros.h"

namespace Core {

struct Enumerator {
    std::string_view name;
    int64_t value;
};

/// An enumeration whose enumerators were listed with `VELKO_ENUM`.
template <class E>
concept NamedEnum = std::is_enum_v<E> && requires(E value) { EnumeratorsOf(value); };

/// The enumerator's name, or its number when it has none.
template <class E>
    requires std::is_enum_v<E>
[[nodiscard]] std::string EnumName(E value) {
    if constexpr (NamedEnum<E>) {
        for (const Enumerator& enumerator : EnumeratorsOf(value)) {
            if (enumerator.value == static_cast<int64_t>(value)) return std::string(enumerator.name);
        }
    }
    return std::to_string(static_cast<int64_t>(value));
}

template <NamedEnum E>
[[nodiscard]] std::optional<E> ParseEnum(std::string_view name) {
    for (const Enumerator& enumerator : EnumeratorsOf(E())) {
        if (enumerator.name == name) return static_cast<E>(enumerator.value);
    }
    return std::nullopt;
}

}  // namespace Core

/// Names the enumerators of `Enum`. It stands in the enumeration's namespace, outside any class.
///
///     enum class UILayers : int32_t { First, Second };
///     VELKO_ENUM(UILayers, First, Second)
#define VELKO_ENUM(Enum, ...)                                                                  \
    [[maybe_unused]] inline std::span<const ::Core::Enumerator> EnumeratorsOf(Enum) {          \
        using Named = Enum;                                                                    \
        static constexpr std::array all{VELKO_FOR_EACH(VELKO_DETAIL_ENUMERATOR, __VA_ARGS__)}; \
        return all;                                                                            \
    }

#define VELKO_DETAIL_ENUMERATOR(name) ::Core::Enumerator{#name, static_cast<int64_t>(Named::name)},
