#include "host/loop/FrameLoop.h"

#include <algorithm>

#include "core/Console.h"

namespace Host {

namespace Phase {
VELKO_DESCRIBE(Input) {}
VELKO_DESCRIBE(Start) {}
VELKO_DESCRIBE(FixedStep) {}
VELKO_DESCRIBE(Update) {}
VELKO_DESCRIBE(Routines) {}
VELKO_DESCRIBE(LateUpdate) {}
VELKO_DESCRIBE(Layout) {}
VELKO_DESCRIBE(Draw) {}
VELKO_DESCRIBE(EndOfFrame) {}
VELKO_DESCRIBE(Destruction) {}
}  // namespace Phase

namespace FrameLoop {
namespace {

template <class... Phases>
std::shared_ptr<const FrameStep> RootOf() {
    return std::make_shared<FrameStep>(FrameStep{.steps = {{.kind = &Core::TypeOf<Phases>()}...}});
}

std::shared_ptr<const FrameStep>& TheRoot() {
    static auto& root =
        *new auto(RootOf<Phase::Input, Phase::Start, Phase::FixedStep, Phase::Update, Phase::Routines,
                         Phase::LateUpdate, Phase::Layout, Phase::Draw, Phase::EndOfFrame, Phase::Destruction>());
    return root;
}

void RunStep(const FrameStep& step) {
    if (step.run) Core::Guarded([&] { step.run.InvokeHeld(); });
    for (const FrameStep& inner : step.steps) RunStep(inner);
}

}  // namespace

FrameStep Current() { return *TheRoot(); }

void Replace(FrameStep root) { TheRoot() = std::make_shared<FrameStep>(std::move(root)); }

void Append(const Core::Type& phase, FrameStep step) {
    FrameStep root = Current();
    const auto found = std::ranges::find(root.steps, &phase, &FrameStep::kind);
    if (found == root.steps.end()) throw Core::ArgumentError(Core::Format("The frame has no phase {0}.", phase));
    found->steps.push_back(std::move(step));
    Replace(std::move(root));
}

void Run() {
    const auto root = TheRoot();
    RunStep(*root);
}

}  // namespace FrameLoop
}  // namespace Host
