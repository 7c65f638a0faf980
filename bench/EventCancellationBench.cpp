#include "Bench.h"
#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "host/scene/SceneObject.h"

namespace {

using Framework::BaseEventArgs;

constexpr int32_t Called = 1;
constexpr int32_t Scored = 2;
constexpr int HandlerCount = 8;

/// Cancellations that pass out of a delivery, each with the array it was lent, and then a delivery: more than the two
/// smallest buckets hold between them, so that an array not given back shows as an allocation.
constexpr int Cancellations = 40;

void Deliver(benchmark::State& state, bool cancelling) {
    const auto owner = Host::SceneObject::Create("Bus");
    const auto bus = owner->AddComponent<Framework::EventSystemManager>();
    int64_t total = 0;
    for (int i = 0; i < HandlerCount; ++i) {
        bus->RegisterEvent(Scored, [&total](int32_t, const std::shared_ptr<BaseEventArgs>&) { ++total; });
        bus->RegisterEvent(Called, [&total, cancelling](int32_t, const std::shared_ptr<BaseEventArgs>&) {
            if (cancelling) throw Core::Cancelled();
            ++total;
        });
    }
    const auto run = [&] {
        for (int i = 0; i < Cancellations; ++i) {
            try {
                bus->DispatchNow(Called, nullptr);
            } catch (const Core::Cancelled&) {
                ++total;
            }
        }
        bus->DispatchNow(Scored, nullptr);
    };
    run();
    {
        const Bench::AllocationCount count(state);
        for (auto _ : state) run();
    }
    benchmark::DoNotOptimize(total);
    Host::DestroyNow(owner);
}

const bool added = Bench::Add({.name = "event.cancelled",
                               .peer = "no cancellation",
                               .ours = [](benchmark::State& state) { Deliver(state, true); },
                               .theirs = [](benchmark::State& state) { Deliver(state, false); },
                               .operations = Cancellations + 1,
                               .allocatesNothing = true});

}  // namespace
