/*
 * Resolves the assets of a battle and builds its frame from them. `CreateFrame` needs the asset
 * sources to be set beforehand if the configuration names any asset.
 */
#include "simulation/engine/GameBase.h"

#include <algorithm>

#include "core/text/Format.h"

namespace Simulation {
namespace {

// Only the id 0 stands for a default. An id that is not found, or that names an asset of another
// type, throws.
template <class Asset>
std::shared_ptr<const Asset> AssetOrDefault(const GameBase& game, AssetGuid guid, std::string_view kind) {
    if (guid == 0) return std::make_shared<Asset>();
    if (auto asset = std::dynamic_pointer_cast<const Asset>(game.FindAsset(guid))) return asset;
    throw Core::KeyNotFoundError(Core::Format("There is no {0} with the id {1}.", kind, guid));
}

}  // namespace

std::shared_ptr<const AssetObject> GameBase::FindAsset(AssetGuid guid) const {
    if (auto asset = InitialDynamicAssets ? InitialDynamicAssets->GetAsset(guid) : nullptr) return asset;
    return ResourceManager ? ResourceManager->GetAsset(guid) : nullptr;
}

void GameBase::CreateFrame(const SimulationRuntimeConfig& runtimeConfig, const SimulationSessionConfig& sessionConfig) {
    const auto config = AssetOrDefault<SimulationConfig>(*this, runtimeConfig.SimulationConfig, "configuration");
    // Two extra blocks and an entity capacity of 100 give 300. Negative values are raised to 0
    // before the cast, which would make them huge.
    const auto blocks = static_cast<size_t>(std::max(HeapExtraCount, 0)) + 1;
    // Assigned last, so a missing map or a failure in `CreateSystems` leaves `m_frame` as it was.
    m_frame = std::make_shared<SimulationFrame>(FrameContext{
        .RuntimeConfig = runtimeConfig,
        .SessionConfig = sessionConfig,
        .CurrentMap = AssetOrDefault<Map>(*this, runtimeConfig.Map, "map"),
        .HeapCapacity = blocks * static_cast<size_t>(std::max(config->EntityCapacity, 0)),
        .Systems = CreateSystems(runtimeConfig, *config),
    });
}

}  // namespace Simulation
