#include <sigc++/signal.h>

#include "Bench.h"
#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "host/scene/SceneObject.h"

namespace {

using Framework::BaseEventArgs;

constexpr int32_t Scored = 100;
constexpr int HandlerCount = 8;

struct ScoreArgs : BaseEventArgs {
    void Clear() override { points = 0; }
    int64_t points = 0;
};

void Ours(benchmark::State& state) {
    const auto bus = Host::SceneObject::Create("Bus")->AddComponent<Framework::EventSystemManager>();
    int64_t total = 0;
    for (int i = 0; i < HandlerCount; ++i) {
        bus->RegisterEvent(Scored, [&total](int32_t, const std::shared_ptr<BaseEventArgs>& args) {
            total += static_cast<ScoreArgs&>(*args).points;
        });
    }
    const auto dispatch = [&] {
        auto args = bus->GetEvent<ScoreArgs>();
        args->points = 1;
        bus->DispatchNow(Scored, std::move(args));
    };
    dispatch();
    const Bench::AllocationCount count(state);
    for (auto _ : state) dispatch();
    benchmark::DoNotOptimize(total);
}

void Theirs(benchmark::State& state) {
    sigc::signal<void(int32_t, const ScoreArgs&)> signal;
    int64_t total = 0;
    for (int i = 0; i < HandlerCount; ++i) {
        signal.connect([&total](int32_t, const ScoreArgs& args) { total += args.points; });
    }
    ScoreArgs args;
    for (auto _ : state) {
        args.points = 1;
        signal.emit(Scored, args);
    }
    benchmark::DoNotOptimize(total);
}

const bool added =
    Bench::Add({.name = "event.dispatch", .peer = "sigc::signal", .goal = 1, .ours = Ours, .theirs = Theirs});

}  // namespace
