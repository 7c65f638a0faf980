/*
 * Turns both configurations into bytes and back, one field after another. The bytes hold no field
 * names, so each reader must ask for the same types in the same order as its writer put them, and
 * a field that is added or moved has to change in both.
 */
#include "simulation/engine/Configs.h"

#include "core/io/Binary.h"

namespace Simulation {

Core::Bytes SimulationRuntimeConfig::ToByteArray() const {
    Core::BinaryWriter writer;
    writer.Write<int32_t>(Seed);
    writer.Write<int64_t>(Map);
    writer.Write<int64_t>(SimulationConfig);
    return writer.Take();
}

SimulationRuntimeConfig SimulationRuntimeConfig::FromByteArray(Core::ByteView bytes) {
    Core::BinaryReader reader(bytes);
    SimulationRuntimeConfig config;
    config.Seed = reader.Read<int32_t>();
    config.Map = reader.Read<int64_t>();
    config.SimulationConfig = reader.Read<int64_t>();
    return config;
}

Core::Bytes SimulationSessionConfig::ToByteArray() const {
    Core::BinaryWriter writer;
    writer.Write<int32_t>(UpdateRate);
    return writer.Take();
}

SimulationSessionConfig SimulationSessionConfig::FromByteArray(Core::ByteView bytes) {
    return {.UpdateRate = Core::BinaryReader(bytes).Read<int32_t>()};
}

}  // namespace Simulation
