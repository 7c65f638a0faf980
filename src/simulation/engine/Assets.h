#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/Bytes.h"
#include "simulation/engine/Components.h"
#include "simulation/engine/NavMesh.h"

namespace Simulation {

/// Names an asset on every peer. 0 names none.
using AssetGuid = int64_t;

/// Data that a simulation reads and never changes.
struct AssetObject {
    virtual ~AssetObject() = default;
};

struct SimulationConfig : AssetObject {
    int32_t EntityCapacity = 256;  ///< The entities in one block of the frame heap.
};

struct Map : AssetObject {
    std::vector<EntityPrototype> Entities;  ///< Created in this order when the simulation starts.
    NavMesh Walkable;
};

class IResourceManager {
public:
    virtual ~IResourceManager() = default;

    /// Null when there is none.
    [[nodiscard]] virtual std::shared_ptr<const AssetObject> GetAsset(AssetGuid guid) const = 0;
};

/// The byte form of a battle's assets. The game keeps it for the battle code; the engine itself stores no asset.
class IAssetSerializer {
public:
    virtual ~IAssetSerializer() = default;

    [[nodiscard]] virtual Core::Bytes Serialize(const AssetObject& asset) const = 0;
    [[nodiscard]] virtual std::shared_ptr<const AssetObject> Deserialize(Core::ByteView bytes) const = 0;
};

/// Assets held in memory. Adding to a copy leaves the original alone.
class DynamicAssetDatabase : public IResourceManager {
public:
    /// Replaces any asset of that id.
    void Add(AssetGuid guid, std::shared_ptr<const AssetObject> asset) { m_assets[guid] = std::move(asset); }

    [[nodiscard]] std::shared_ptr<const AssetObject> GetAsset(AssetGuid guid) const override {
        const auto found = m_assets.find(guid);
        return found == m_assets.end() ? nullptr : found->second;
    }

private:
    std::map<AssetGuid, std::shared_ptr<const AssetObject>> m_assets;
};

}  // namespace Simulation
