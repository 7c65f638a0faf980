/*
 * Flags each entity that has a transform as culled or not, anew in each tick, and creates the
 * map's entities once, before the first tick runs.
 */
#include "simulation/engine/SceneSystems.h"

#include "simulation/engine/SimulationFrame.h"

namespace Simulation {

void CullingSystem2D::Update(SimulationFrame& frame) {
    for (const EntityHandle entity : frame.Entities()) {
        if (auto* transform = frame.TryGet<Transform2D>(entity)) {
            transform->IsCulled = frame.CullingArea && !frame.CullingArea->Contains(transform->Position);
        }
    }
}

void EntityPrototypeSystem::OnInit(SimulationFrame& frame) {
    for (const EntityPrototype& prototype : frame.CurrentMap().Entities) frame.Create(prototype);
}

}  // namespace Simulation
