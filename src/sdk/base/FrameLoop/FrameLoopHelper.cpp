/*
 * Installs a step in the host's frame that runs a shared list of actions. The constructor copies
 * the loop's tree, finds the update phase, rebuilds its steps with the helper's own in front and
 * hands the tree back. The helper and the step share the list, so later additions and removals
 * reach the installed step.
 */
#include "sdk/base/FrameLoop/FrameLoopHelper.h"

#include <algorithm>

#include "core/Console.h"
#include "core/async/MainThread.h"

namespace Velko::Base {

using Host::FrameStep;

FrameLoopHelper::FrameLoopHelper(std::string loopName) : m_loopName(std::move(loopName)) { InitializeFrameLoop(); }

bool FrameLoopHelper::RemoveFrameLoop(const Core::Action& action) {
    const auto found = std::ranges::find(*taskQueue, action);
    if (found == taskQueue->end()) return false;
    const Core::Action removed = std::move(*found);  // Dies last: the destructor of its target may use the list.
    taskQueue->erase(found);
    return true;
}

Core::Delegate<void(Core::Action)> FrameLoopHelper::MainSynchronizationContext() { return &Core::MainThread::Post; }

bool FrameLoopHelper::HasLoop() {
    return FindSubLoopSystemIndex(Host::FrameLoop::Current(), Core::TypeOf<Host::Phase::Update>()) >= 0;
}

int32_t FrameLoopHelper::FindLoopSystemIndex(const std::vector<FrameStep>& steps, const Core::Type& kind) {
    // Kinds are compared by address, so both sides must refer to the same `Core::Type` object.
    const auto found = std::ranges::find(steps, &kind, &FrameStep::kind);
    return found == steps.end() ? -1 : static_cast<int32_t>(found - steps.begin());
}

int32_t FrameLoopHelper::FindSubLoopSystemIndex(const FrameStep& step, const Core::Type& kind) {
    return FindLoopSystemIndex(step.steps, kind);
}

std::vector<FrameStep> FrameLoopHelper::RemoveLoop(const FrameStep& step, const Core::Type& kind) {
    std::vector<FrameStep> steps = step.steps;
    std::erase_if(steps, [&](const FrameStep& inner) { return inner.kind == &kind; });
    return steps;
}

std::vector<FrameStep> FrameLoopHelper::InsertLoop(const FrameStep& step, const Core::Type& kind) const {
    // Taking out the steps of this kind first keeps a second helper from adding its step beside
    // the first one's.
    std::vector<FrameStep> steps = RemoveLoop(step, kind);
    // The lambda holds its own shared pointer, so the list outlives a destroyed helper for as long
    // as the step is installed.
    steps.insert(steps.begin(), {.kind = &kind, .run = [actions = taskQueue] { Run(*actions); }});
    return steps;
}

void FrameLoopHelper::InitializeFrameLoop() {
    const Core::Type& update = Core::TypeOf<Host::Phase::Update>();
    FrameStep root = Host::FrameLoop::Current();
    const int32_t index = FindSubLoopSystemIndex(root, update);
    if (index < 0) {
        Core::Console::Log("FrameLoopSystem 未找到，type:" + update.FullName());
        throw Core::InvalidOperationError("The host's frame has no update phase.");
    }
    FrameStep& phase = root.steps[static_cast<size_t>(index)];
    phase.steps = InsertLoop(phase, Core::TypeOf<FrameLoopHelper>());
    Host::FrameLoop::Replace(std::move(root));
}

void FrameLoopHelper::Run(const Actions& actions) {
    // Indexing with a fresh size allows for an action that adds to the list, which could
    // invalidate the iterators of a range loop.
    for (size_t i = 0; i < actions.size(); ++i) {
        if (actions[i]) actions[i]();
    }
}

}  // namespace Velko::Base
