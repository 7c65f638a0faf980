/*
 * Holds the hooks of the process and passes debug shapes to whichever sinks are set there.
 */
#include "simulation/engine/Platform.h"

namespace Simulation {
namespace {

// The member pointer picks the sink at each call, so a sink replaced later takes effect at once.
template <class... Args>
void Send(Core::Delegate<void(Args...)> DebugDrawSinks::* which, Args... shape) {
    if (const auto& sink = PlatformHooks::Installed().DebugDraw.*which) sink(shape...);
}

}  // namespace

PlatformHooks& PlatformHooks::Installed() {
    // Never deleted, so the hooks remain usable while other static objects are destroyed.
    static auto& hooks = *new PlatformHooks;
    return hooks;
}

void Draw::Shape(DebugRay ray) { Send(&DebugDrawSinks::Ray, ray); }
void Draw::Shape(DebugLine line) { Send(&DebugDrawSinks::Line, line); }
void Draw::Shape(DebugCircle circle) { Send(&DebugDrawSinks::Circle, circle); }
void Draw::Shape(DebugSphere sphere) { Send(&DebugDrawSinks::Sphere, sphere); }
void Draw::Shape(DebugRectangle rectangle) { Send(&DebugDrawSinks::Rectangle, rectangle); }
void Draw::Shape(DebugBox box) { Send(&DebugDrawSinks::Box, box); }
void Draw::Clear() { Send(&DebugDrawSinks::Clear); }

}  // namespace Simulation
