#pragma once

#include "core/async/IntervalTimers.h"

namespace VelkoBase::Runtime {

/// One timer with the SDK's rules, as the service makes each: what its action throws is a warning, an immediate run can
/// be its last, and it joins the service's list after that run.
class VelkoTimerLoopItem : public Core::IntervalTimer {
public:
    VelkoTimerLoopItem();
};

/// The SDK's timers, stepped on scaled time before any component has its frame. `Core::IntervalTimer` has the rules of
/// a step. Main thread only.
class VelkoTimer {
public:
    /// The first read starts the service.
    [[nodiscard]] static VelkoTimer& Instance();

    /// Joins the registry's `FrameLooper`, once however often it is called.
    void StartLoop();
    void Update();

    /// Gives the timer's id, from 1 upwards, or -1 for an empty action. The action gets 1, 2, ... up to `count`; with
    /// `executeNow` it gets 0 inside this call, and then 2, 3, ...
    int32_t Execute(Core::Delegate<void(int32_t)> action, float interval, int32_t count = 1, bool executeNow = false,
                    float timeScale = 1);

    /// An id that no active timer has is ignored.
    static void Cancel(int32_t id);
    static void SetTimeScale(int32_t id, float timeScale);
    static void Clear();
    static void Loop(float deltaTime);

private:
    VelkoTimer() { StartLoop(); }
};

}  // namespace VelkoBase::Runtime
