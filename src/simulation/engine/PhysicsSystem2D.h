#pragma once

#include <tuple>
#include <vector>

#include "simulation/engine/Signals.h"
#include "simulation/engine/System.h"

namespace Simulation {

/// Finds the colliders that overlap and raises `IPhysics2DSignals`. It moves nothing: that is for the handlers.
///
/// Shapes that only touch do not overlap, and two triggers ignore each other. Overlaps are found by a sweep along X
/// before any is reported. Then come the exits, then the overlaps, each in the order of their handles; an overlap is
/// dropped once a handler has destroyed one of its entities.
class PhysicsSystem2D final : public SystemMainThread {
public:
    void Update(SimulationFrame& frame) override;

private:
    struct Contact {
        [[nodiscard]] auto Key() const { return std::tuple(info.Entity, info.Other, isTrigger); }

        CollisionInfo2D info;
        bool isTrigger = false;
    };

    static std::vector<Contact> FindContacts(SimulationFrame& frame);

    std::vector<Contact> m_contacts;  ///< Those that were entered and not yet left, in key order.
};

}  // namespace Simulation
