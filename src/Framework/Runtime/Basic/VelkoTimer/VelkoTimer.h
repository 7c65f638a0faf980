#pragma once

#include "host/scene/Component.h"

namespace Framework::VelkoTimerManager {

/// The framework's timers, on scaled time. `Core::IntervalTimer` has the rules of a step. They outlive the component
/// that drives them, and a restart. What an action throws is dropped. Main thread only.
class VelkoTimer : public Host::Component {
    VELKO_CLASS(VelkoTimer);

public:
    /// The first read starts the service.
    [[nodiscard]] static Host::Ref<VelkoTimer> Instance();

    /// Gives the timer's id, from 1 upwards, or -1 for an empty action. The action gets 1, 2, ... up to `count`; with
    /// `runNow` it gets 0 inside this call, and then 2, 3, ...
    int32_t Execute(Core::Delegate<void(int32_t)> action, float interval, int32_t count = 1, bool runNow = false,
                    float timeScale = 1);

    /// An id that no active timer has is ignored.
    static void Cancel(int32_t id);
    static void SetTimeScale(int32_t id, float scale);
    static void Clear();

private:
    void OnFrame() override;
};

}  // namespace Framework::VelkoTimerManager
