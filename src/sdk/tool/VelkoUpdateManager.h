#pragma once

#include <memory>

#include "sdk/tool/NodeList.h"
#include "sdk/tool/VelkoComponentManager.h"
#include "sdk/tool/VelkoTask.h"

namespace Velko {

using VelkoUpdateDelgate = Core::Action;

/// The per-frame driver of the SDK: first the update delegates, then the delayed actions, each in the order added.
/// What is added during a walk is reached by it, and what is removed is not. A delegate that throws is logged and
/// removed. No operation fails towards its caller. Main thread only.
class VelkoUpdateManager : public VelkoComponentManager<VelkoUpdateManager> {
    VELKO_CLASS(VelkoUpdateManager);

public:
    using Node = NodeList<VelkoUpdateDelgate>::Node;

    static Node AddUpdate(VelkoUpdateDelgate update);
    static void RemoveUpdate(const Node& node);

    /// Removes the first equal delegate.
    static void RemoveUpdate(const VelkoUpdateDelgate& update);

    /// The delay is in unscaled time, which runs on during a pause.
    static void RunAction(Core::Action action, float delaySeconds);

    /// Starts the routine that `factory` makes. The result is empty when that fails.
    static Host::Routine RunCoroutine(const Core::Delegate<Host::Routine()>& factory);
    static void RemoveCoroutine(const Host::Routine& routine);

private:
    void OnFrame() override;

    NodeList<VelkoUpdateDelgate> updateList;
    NodeList<std::shared_ptr<Tool::VelkoTask::ITask>> taskList;
};

extern template class VelkoComponentManager<VelkoUpdateManager>;

}  // namespace Velko
