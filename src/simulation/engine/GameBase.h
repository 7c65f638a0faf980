#pragma once

#include <memory>
#include <optional>

#include "simulation/engine/SimulationFrame.h"

namespace Simulation {

/// What a session runs: the assets of a battle, its systems and, while the session runs, its frame.
class GameBase {
public:
    virtual ~GameBase() = default;

    /// Null before the session starts and after it is destroyed.
    [[nodiscard]] SimulationFrame* Frame() const { return m_frame.get(); }

    /// Looks in the dynamic assets first, then asks the resource manager. Null when neither has it.
    [[nodiscard]] std::shared_ptr<const AssetObject> FindAsset(AssetGuid guid) const;

    std::shared_ptr<const IResourceManager> ResourceManager;
    std::shared_ptr<const IAssetSerializer> AssetSerializer;
    int32_t HeapExtraCount = 0;  ///< The blocks that the frame heap starts with beyond its first.
    std::optional<DynamicAssetDatabase> InitialDynamicAssets;

protected:
    /// Called once, as the session starts.
    [[nodiscard]] virtual SystemList CreateSystems(const SimulationRuntimeConfig& runtimeConfig,
                                                   const SimulationConfig& simulationConfig) = 0;

private:
    friend class SimulationSession;

    void CreateFrame(const SimulationRuntimeConfig& runtimeConfig, const SimulationSessionConfig& sessionConfig);

    bool m_isAttached = false;
    std::shared_ptr<SimulationFrame> m_frame;
};

}  // namespace Simulation
