#include "host/loop/Time.h"

#include <algorithm>

namespace Host {
namespace {

using std::chrono::nanoseconds;

struct State {
    Clock clock;
    nanoseconds start{};
    float longestFrame = 0;
    float scale = 1;
    int64_t frameCount = 0;
    int64_t fixedStepCount = 0;
    nanoseconds unscaled{};
    double scaled = 0;
    float deltaTime = 0;
    float unscaledDeltaTime = 0;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

float InSeconds(nanoseconds time) { return static_cast<float>(std::chrono::duration<double>(time).count()); }

}  // namespace

float Time::DeltaTime() { return TheState().deltaTime; }
float Time::UnscaledDeltaTime() { return TheState().unscaledDeltaTime; }
float Time::Scaled() { return static_cast<float>(ScaledAsDouble()); }
double Time::ScaledAsDouble() { return TheState().scaled; }
float Time::Unscaled() { return InSeconds(TheState().unscaled); }
float Time::RealTime() { return InSeconds(Now()); }
int64_t Time::FrameCount() { return TheState().frameCount; }
float Time::TimeScale() { return TheState().scale; }
void Time::SetTimeScale(float scale) { TheState().scale = std::max(0.0F, scale); }

nanoseconds Time::Now() {
    const State& state = TheState();
    return state.clock ? state.clock() - state.start : state.unscaled;
}

void Time::Start(Clock clock, float longestFrame) {
    State& state = TheState();
    state.start = clock();
    state.clock = std::move(clock);
    state.longestFrame = longestFrame;
}

void Time::BeginFrame() {
    State& state = TheState();
    const nanoseconds now = Now();
    state.unscaledDeltaTime = InSeconds(now - std::exchange(state.unscaled, now));
    state.deltaTime = std::min(state.unscaledDeltaTime, state.longestFrame) * state.scale;
    state.scaled += state.deltaTime;
    ++state.frameCount;
}

bool Time::TakeFixedStep() {
    State& state = TheState();
    if (static_cast<double>(state.fixedStepCount + 1) * FixedDeltaTime > state.scaled) return false;
    ++state.fixedStepCount;
    return true;
}

}  // namespace Host
