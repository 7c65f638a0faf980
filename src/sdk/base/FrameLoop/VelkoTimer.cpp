#include "sdk/base/FrameLoop/VelkoTimer.h"

#include "core/Console.h"
#include "host/loop/Time.h"
#include "sdk/base/VelkoAblilty.h"

namespace VelkoBase::Runtime {
namespace {

constexpr Core::TimerRules Rules{
    .onFailure = [](const std::exception& failure) { Core::Console::Warning(Core::Describe(failure)); },
    .immediateRunCanBeLast = true,
    .joinsAfterImmediateRun = true};

Core::IntervalTimers& Timers() {
    static auto& timers = *new Core::IntervalTimers(
        Rules, []() -> std::shared_ptr<Core::IntervalTimer> { return std::make_shared<VelkoTimerLoopItem>(); });
    return timers;
}

}  // namespace

VelkoTimerLoopItem::VelkoTimerLoopItem() : IntervalTimer(Rules) {}

VelkoTimer& VelkoTimer::Instance() {
    static VelkoTimer instance;
    return instance;
}

void VelkoTimer::StartLoop() {
    const auto looper = Velko::Base::VelkoAblilty::FrameLooper();
    looper->RemoveFrameLoop(Core::Bind(this, &VelkoTimer::Update));
    looper->AddFrameLoop(Core::Bind(this, &VelkoTimer::Update));
}

void VelkoTimer::Update() { Loop(Host::Time::DeltaTime()); }

int32_t VelkoTimer::Execute(Core::Delegate<void(int32_t)> action, float interval, int32_t count, bool executeNow,
                            float timeScale) {
    return Timers().Execute(std::move(action), interval, count, executeNow, timeScale);
}

void VelkoTimer::Cancel(int32_t id) { Timers().Cancel(id); }
void VelkoTimer::SetTimeScale(int32_t id, float timeScale) { Timers().SetTimeScale(id, timeScale); }
void VelkoTimer::Clear() { Timers().Clear(); }
void VelkoTimer::Loop(float deltaTime) { Timers().Loop(deltaTime); }

}  // namespace VelkoBase::Runtime
