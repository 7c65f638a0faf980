#pragma once

#include <compare>
#include <cstdint>
#include <string>

#include "core/Numbers.h"

namespace Simulation {

/// Names an entity. Its slot is reused under a new version, so a handle to a destroyed entity never names another.
/// The default handle names none.
struct EntityHandle {
    [[nodiscard]] constexpr int32_t GetHashCode() const {
        return Core::WrappingAdd(Core::WrappingMultiply(Index, 59209), Version);
    }
    [[nodiscard]] std::string ToString() const { return std::to_string(Index) + '.' + std::to_string(Version); }

    constexpr auto operator<=>(const EntityHandle&) const = default;

    int32_t Index = 0;
    int32_t Version = 0;
};

}  // namespace Simulation
