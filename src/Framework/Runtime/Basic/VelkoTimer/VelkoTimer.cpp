/*
 * Passes timer calls on to one shared set of interval timers and drives it from the frame of a
 * persistent component. Execute, Cancel and the rest reach that set directly, but time moves in it
 * only through OnFrame, so the component must exist for timers to fire.
 */
#include "Framework/Runtime/Basic/VelkoTimer/VelkoTimer.h"

#include "Framework/Runtime/Basic/VelkoTimer/MainThreadTaskQueue.h"
#include "core/async/IntervalTimers.h"
#include "host/loop/Time.h"
#include "host/scene/Scene.h"

namespace Framework::VelkoTimerManager {
namespace {

Core::IntervalTimers& Timers() {
    // Allocated and never deleted, so it can still be used while other statics are destroyed.
    static auto& timers = *new Core::IntervalTimers({.onFailure = nullptr, .immediateRunCanBeLast = false});
    return timers;
}

}  // namespace

VELKO_DESCRIBE(VelkoTimer, Host::Component) {}

Host::Ref<VelkoTimer> VelkoTimer::Instance() {
    static Host::Ref<VelkoTimer> instance;
    // Looks again whenever the reference is empty, and creates a component only if the scene has
    // none.
    if (!instance) instance = Host::FindComponent<VelkoTimer>();
    if (!instance) Host::CreatePersistent(instance);
    return instance;
}

int32_t VelkoTimer::Execute(Core::Delegate<void(int32_t)> action, float interval, int32_t count, bool runNow,
                            float timeScale) {
    return Timers().Execute(std::move(action), interval, count, runNow, timeScale);
}

void VelkoTimer::Cancel(int32_t id) { Timers().Cancel(id); }
void VelkoTimer::SetTimeScale(int32_t id, float scale) { Timers().SetTimeScale(id, scale); }
void VelkoTimer::Clear() { Timers().Clear(); }

void VelkoTimer::OnFrame() {
    Timers().Loop(Host::Time::DeltaTime());
    MainThreadTaskQueue::ExecuteTasks();
}

}  // namespace Framework::VelkoTimerManager
