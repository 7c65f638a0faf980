#pragma once

#include <cstdint>
#include <exception>
#include <memory>

#include "core/Delegate.h"
#include "core/OrderedMap.h"

namespace Core {

/// The points on which timer services differ.
struct TimerRules {
    /// Gets what a timer's action throws. Without it the failure is dropped; a `Cancelled` always passes on.
    void (*onFailure)(const std::exception& failure) = nullptr;
    /// Whether the immediate run of a timer with a count of 1 ends it. If not it stays active, and never runs again.
    bool immediateRunCanBeLast = false;
    /// Whether a timer joins the list after its immediate run, and so after the timers that the run started, which then
    /// also take their steps first. Until it joins, `Cancel` and `SetTimeScale` do not find it.
    bool joinsAfterImmediateRun = false;
};

/// Runs an action a number of times, an interval apart, on time that its owner hands it.
class IntervalTimer {
public:
    explicit IntervalTimer(TimerRules rules) : m_rules(rules) {}

    /// The action gets 1, 2, ... up to `totalCount`; with `runNow` it gets 0 inside this call, and then 2, 3, ...
    void Initialize(Delegate<void(int32_t)> action, float interval, int32_t totalCount, float timeScale, bool runNow);

    /// Tests before it adds: the action runs when the time of earlier steps has reached the interval. Time beyond the
    /// interval is dropped.
    void Step(float deltaTime);

    /// Counts a run when the interval has passed, and tells whether that run is still wanted. It runs nothing.
    bool IntervalStep();

    void Trigger(int32_t count);
    void Cancel();
    void SetTimeScale(float timeScale);

    bool Active = false;
    Delegate<void(int32_t)> OnTrigger;
    int32_t mId = 0;
    float mInterval = 0;
    int32_t mTotalCount = 0;
    int32_t mCount = 0;
    float mTime = 0;
    float mTimeScale = 1;

private:
    TimerRules m_rules;
};

/// Timers by id, stepped in the order they joined the list: that in which they were started, unless
/// `joinsAfterImmediateRun` puts one after those that its immediate run started. An action may start, cancel and clear
/// timers: one started during a pass takes its first step in the next, and one cancelled never runs again. Main thread
/// only.
class IntervalTimers {
public:
    /// A service whose timers are of a class of its own makes each with `make`, whose timer must have the same rules.
    using Maker = std::shared_ptr<IntervalTimer> (*)();
    explicit IntervalTimers(TimerRules rules, Maker make = nullptr) : m_rules(rules), m_make(make) {}

    /// Gives the new timer's id, from 1 upwards; -1, and no timer, for an empty action.
    int32_t Execute(Delegate<void(int32_t)> action, float interval, int32_t count, bool runNow, float timeScale);

    void Cancel(int32_t id);
    void SetTimeScale(int32_t id, float timeScale);
    void Clear();

    /// One pass. It allocates nothing unless timers have started since the last.
    void Loop(float deltaTime);

private:
    using Timers = OrderedMap<int32_t, std::shared_ptr<IntervalTimer>>;

    [[nodiscard]] IntervalTimer* Find(int32_t id) const;

    TimerRules m_rules;
    Maker m_make;
    int32_t mTimerId = 0;
    Timers mTimersDict;
    Timers mTempDict;  ///< Started since the last pass began.
    bool m_looping = false;
};

}  // namespace Core
