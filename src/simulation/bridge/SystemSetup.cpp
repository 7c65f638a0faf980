#include "simulation/bridge/SystemSetup.h"

#include "simulation/bridge/UserSystems.h"
#include "simulation/engine/NavigationSystem.h"
#include "simulation/engine/PhysicsSystem2D.h"
#include "simulation/engine/SceneSystems.h"

namespace Simulation {

SystemList SystemSetup::CreateSystems(const std::shared_ptr<ISimulationBridge>& bridge, const SimulationRuntimeConfig&,
                                      const SimulationConfig&) {
    if (!bridge) throw Core::ArgumentNullError("A simulation needs a bridge.");
    SystemList systems;
    systems.push_back(std::make_unique<CullingSystem2D>());
    systems.push_back(std::make_unique<PhysicsSystem2D>());
    systems.push_back(std::make_unique<NavigationSystem>());
    systems.push_back(std::make_unique<EntityPrototypeSystem>());
    systems.push_back(std::make_unique<UserPhysicsSystem>(bridge));
    systems.push_back(std::make_unique<UserNavigationSystem>(bridge));
    systems.push_back(std::make_unique<UserLogicSystem>(bridge));
    return systems;
}

}  // namespace Simulation
