#pragma once

#include <memory>
#include <memory_resource>
#include <string>
#include <string_view>

#include "core/Delegate.h"
#include "simulation/engine/Components.h"

namespace Simulation {

/// Describes the device of a session. Nothing in a simulation may depend on it.
struct PlatformInfo {
    bool operator==(const PlatformInfo&) const = default;

    std::string Architecture;
    std::string OperatingSystem;
    int32_t CoreCount = 0;
};

struct ComponentType {
    std::string_view Name;
    size_t Size = 0;
};

/// Says how large the components are to the battle code. That code is compiled apart from the engine, and a session
/// refuses a game when the two disagree.
class IMemoryLayoutPlatform {
public:
    virtual ~IMemoryLayoutPlatform() = default;

    [[nodiscard]] virtual size_t SizeOf(std::string_view component) const = 0;
};

/// The components as the including file sees them: a constant, so that each module has its own.
constexpr ComponentType ComponentTypes[] = {
    {"Transform2D", sizeof(Transform2D)},
    {"Collider2D", sizeof(Collider2D)},
    {"NavMeshAgent", sizeof(NavMeshAgent)},
};

/// Where frame heaps get their memory.
using NativeUtility = std::pmr::memory_resource;

// clang-format off
struct DebugRay { FixedVector3 Origin; FixedVector3 Direction; };
struct DebugLine { FixedVector3 Start; FixedVector3 End; };
struct DebugCircle { FixedVector2 Center; FixedPoint Radius; };
struct DebugSphere { FixedVector3 Center; FixedPoint Radius; };
struct DebugRectangle { FixedVector2 Center; FixedVector2 Extents; };
struct DebugBox { FixedVector3 Center; FixedVector3 Extents; };
// clang-format on

/// An empty sink is skipped.
struct DebugDrawSinks {
    Core::Delegate<void(DebugRay)> Ray;
    Core::Delegate<void(DebugLine)> Line;
    Core::Delegate<void(DebugCircle)> Circle;
    Core::Delegate<void(DebugSphere)> Sphere;
    Core::Delegate<void(DebugRectangle)> Rectangle;
    Core::Delegate<void(DebugBox)> Box;
    Core::Action Clear;
};

/// The hooks of the process. They are set before the first session, and never while one runs.
struct PlatformHooks {
    [[nodiscard]] static PlatformHooks& Installed();

    std::shared_ptr<const IMemoryLayoutPlatform> MemoryLayout;  ///< None takes the engine's own layout.
    std::shared_ptr<NativeUtility> Utility;                     ///< None takes the ordinary heap.
    DebugDrawSinks DebugDraw;
};

/// Hands a shape to the installed sink. A session clears the shapes as each tick begins.
namespace Draw {
void Shape(DebugRay ray);
void Shape(DebugLine line);
void Shape(DebugCircle circle);
void Shape(DebugSphere sphere);
void Shape(DebugRectangle rectangle);
void Shape(DebugBox box);
void Clear();
}  // namespace Draw

}  // namespace Simulation
