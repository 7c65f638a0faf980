#pragma once

#include "core/Bytes.h"
#include "simulation/engine/Assets.h"

// What the peers of a battle must agree on. `FromByteArray` throws `EndOfStreamError` for bytes that are cut short.
namespace Simulation {

struct SimulationRuntimeConfig {
    [[nodiscard]] Core::Bytes ToByteArray() const;
    [[nodiscard]] static SimulationRuntimeConfig FromByteArray(Core::ByteView bytes);

    bool operator==(const SimulationRuntimeConfig&) const = default;

    int32_t Seed = 0;
    AssetGuid Map = 0;               ///< None gives an empty, open plane.
    AssetGuid SimulationConfig = 0;  ///< None gives the defaults.
};

struct SimulationSessionConfig {
    [[nodiscard]] Core::Bytes ToByteArray() const;
    [[nodiscard]] static SimulationSessionConfig FromByteArray(Core::ByteView bytes);

    bool operator==(const SimulationSessionConfig&) const = default;

    int32_t UpdateRate = 30;  ///< Ticks per second, from 1 to 65536.
};

}  // namespace Simulation
