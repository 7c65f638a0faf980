#pragma once

#include <vector>

#include "core/Delegate.h"
#include "core/reflection/Reflection.h"

namespace Host {

/// The phases of a frame, in order. Each is a type, because types are what steps are tagged with.
namespace Phase {
// clang-format off
struct Input { VELKO_CLASS(Input); };            ///< Input, finished I/O, and what was posted to the main thread.
struct Start { VELKO_CLASS(Start); };
struct FixedStep { VELKO_CLASS(FixedStep); };
struct Update { VELKO_CLASS(Update); };
struct Routines { VELKO_CLASS(Routines); };      ///< Waits end, and tweens move.
struct LateUpdate { VELKO_CLASS(LateUpdate); };
struct Layout { VELKO_CLASS(Layout); };          ///< Rectangles and meshes.
struct Draw { VELKO_CLASS(Draw); };
struct EndOfFrame { VELKO_CLASS(EndOfFrame); };
struct Destruction { VELKO_CLASS(Destruction); };
// clang-format on
}  // namespace Phase

struct FrameStep {
    const Core::Type* kind = nullptr;  ///< Whose step this is.
    Core::Action run;                  ///< Runs before the sub-steps; may be empty.
    std::vector<FrameStep> steps;
};

/// What a frame does: a tree of steps, whose root holds the phases. A step that throws is written to the console and
/// the frame goes on. A change takes effect with the next frame. Main thread only.
namespace FrameLoop {

[[nodiscard]] FrameStep Current();
void Replace(FrameStep root);

/// Adds a step at the end of a phase. This is how a service joins the frame, when it is first used.
void Append(const Core::Type& phase, FrameStep step);

template <class InPhase, class Kind>
void Append(Core::Action run) {
    Append(Core::TypeOf<InPhase>(), {.kind = &Core::TypeOf<Kind>(), .run = std::move(run)});
}

/// Runs every step once. For the engine.
void Run();

}  // namespace FrameLoop
}  // namespace Host
