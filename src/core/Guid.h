#pragma once

#include <array>
#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/reflection/Reflection.h"

namespace Core {

/// A 128-bit identifier; all zeros by default.
struct Guid {
    VELKO_CLASS(Guid);

    /// A random one (version 4).
    [[nodiscard]] static Guid New();

    /// Takes 32 hexadecimal digits, with or without hyphens. Throws `FormatError`.
    [[nodiscard]] static Guid Parse(std::string_view text);

    /// Lower-case digits in groups of 8, 4, 4, 4 and 12.
    [[nodiscard]] std::string ToString() const;

    auto operator<=>(const Guid&) const = default;

    std::array<uint8_t, 16> bytes{};  ///< In the order of the text.
};

}  // namespace Core
