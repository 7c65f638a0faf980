#pragma once

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "host/loop/FrameLoop.h"

namespace Velko::Base {

/// Puts one step at the very front of the host's update phase, ahead of every component, and runs a list of actions
/// there. The step stays until a later helper replaces it, also when this one is destroyed. Main thread only.
class FrameLoopHelper {
public:
    explicit FrameLoopHelper(std::string loopName);
    FrameLoopHelper(const FrameLoopHelper&) = delete;
    FrameLoopHelper& operator=(const FrameLoopHelper&) = delete;

    /// An action that is added twice runs twice.
    void AddFrameLoop(Core::Action action) { taskQueue->push_back(std::move(action)); }

    /// Removes the first equal action, and tells whether there was one.
    bool RemoveFrameLoop(const Core::Action& action);

    /// The step. It reaches the actions that are added while it runs; one that throws ends it for this frame.
    void CustomUpdate() const { Run(*taskQueue); }

    [[nodiscard]] const std::string& LoopName() const { return m_loopName; }
    [[nodiscard]] std::thread::id MainThreadId() const { return mainThreadId; }
    [[nodiscard]] bool IsMainThread() const { return mainThreadId == std::this_thread::get_id(); }

    /// Takes actions, from any thread, that are to run on the main one.
    [[nodiscard]] static Core::Delegate<void(Core::Action)> MainSynchronizationContext();

    /// Whether the host's loop has an update phase.
    [[nodiscard]] static bool HasLoop();

    /// The position of the first step of that kind, or -1.
    [[nodiscard]] static int32_t FindLoopSystemIndex(const std::vector<Host::FrameStep>& steps, const Core::Type& kind);
    [[nodiscard]] static int32_t FindSubLoopSystemIndex(const Host::FrameStep& step, const Core::Type& kind);

    /// The sub-steps without those of that kind.
    [[nodiscard]] static std::vector<Host::FrameStep> RemoveLoop(const Host::FrameStep& step, const Core::Type& kind);

    /// The same, led by this helper's step, which is of that kind.
    [[nodiscard]] std::vector<Host::FrameStep> InsertLoop(const Host::FrameStep& step, const Core::Type& kind) const;

private:
    using Actions = std::vector<Core::Action>;

    void InitializeFrameLoop();
    static void Run(const Actions& actions);

    std::shared_ptr<Actions> taskQueue = std::make_shared<Actions>();  ///< Shared with the step.
    std::thread::id mainThreadId = std::this_thread::get_id();
    std::string m_loopName;
};

}  // namespace Velko::Base
