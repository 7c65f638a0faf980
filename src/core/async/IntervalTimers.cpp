/*
 * Runs delegates repeatedly on the time passed to `Loop`. `Execute` puts a new timer in a waiting
 * map; `Loop` moves waiting timers to the main map, steps the active ones and then drops the
 * inactive. Cancelling only marks a timer, so the main map changes size nowhere but in `Loop`,
 * outside its iteration.
 */
#include "core/async/IntervalTimers.h"

#include "core/Numbers.h"
#include "core/ScopeExit.h"

namespace Core {

void IntervalTimer::Initialize(Delegate<void(int32_t)> action, float interval, int32_t totalCount, float timeScale,
                               bool runNow) {
    OnTrigger = std::move(action);
    Active = true;
    mInterval = interval;
    mTotalCount = totalCount;
    mCount = 0;
    mTime = 0;
    mTimeScale = timeScale;
    if (!runNow) return;

    Trigger(0);
    mCount = 1;
    if (m_rules.immediateRunCanBeLast && mCount >= mTotalCount) Cancel();
}

void IntervalTimer::Step(float deltaTime) {
    if (IntervalStep()) Trigger(mCount);
    mTime += mTimeScale * deltaTime;
}

bool IntervalTimer::IntervalStep() {
    // With an interval of 1 and steps of 0.5, the first run comes in the third step, and later
    // ones in every second step, because `Step` adds its time after this reset.
    if (!(mTime >= mInterval)) return false;
    mCount = WrappingAdd(mCount, 1);
    mTime = 0;
    return mCount <= mTotalCount;
}

void IntervalTimer::Trigger(int32_t count) {
    try {
        if (OnTrigger) OnTrigger(count);
    } catch (...) {
        const std::exception& failure = Core::CurrentFailure();
        if (m_rules.onFailure) m_rules.onFailure(failure);
    }
    // Tests `mCount`, not the argument: during the immediate run it is still 0, so a total of 1
    // does not end here.
    if (mCount >= mTotalCount) Cancel();
}

void IntervalTimer::Cancel() {
    Active = false;
    // The member is already empty when the old action, with what it captured, is destroyed.
    std::exchange(OnTrigger, {});
}

void IntervalTimer::SetTimeScale(float timeScale) {
    if (Active) mTimeScale = timeScale;
}

int32_t IntervalTimers::Execute(Delegate<void(int32_t)> action, float interval, int32_t count, bool runNow,
                                float timeScale) {
    if (!action) return -1;
    const auto timer = m_make ? m_make() : std::make_shared<IntervalTimer>(m_rules);
    timer->mId = ++mTimerId;
    if (!m_rules.joinsAfterImmediateRun) mTempDict.Add(timer->mId, timer);
    timer->Initialize(std::move(action), interval, count, timeScale, runNow);
    if (m_rules.joinsAfterImmediateRun) mTempDict.Add(timer->mId, timer);
    return timer->mId;
}

void IntervalTimers::Cancel(int32_t id) {
    if (IntervalTimer* timer = Find(id)) timer->Cancel();
}

void IntervalTimers::SetTimeScale(int32_t id, float timeScale) {
    if (IntervalTimer* timer = Find(id)) timer->SetTimeScale(timeScale);
}

void IntervalTimers::Clear() {
    // Nothing is erased here, since an action may call this while `Loop` iterates the map.
    for (const auto& [id, timer] : mTimersDict) timer->Cancel();
    for (const auto& [id, timer] : std::exchange(mTempDict, {})) timer->Cancel();
}

void IntervalTimers::Loop(float deltaTime) {
    if (std::exchange(m_looping, true)) return;
    // Resets the flag also when an exception leaves the pass; a nested call has returned before
    // this.
    const ScopeExit done([this] { m_looping = false; });

    for (auto& [id, timer] : std::exchange(mTempDict, {})) mTimersDict.Add(id, std::move(timer));
    for (const auto& [id, timer] : mTimersDict) {
        if (timer->Active) timer->Step(deltaTime);
    }
    mTimersDict.RemoveIf([](const auto& entry) { return !entry.second->Active; });
}

IntervalTimer* IntervalTimers::Find(int32_t id) const {
    const auto* timer = mTimersDict.Find(id);
    if (!timer) timer = mTempDict.Find(id);
    return timer ? timer->get() : nullptr;
}

}  // namespace Core
