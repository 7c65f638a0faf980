/*
 * Times how fast the event manager dispatches to its handlers and drops them again. For dispatch,
 * a row fills a bus with equal handlers that add to a total, sends one event untimed, and then
 * times the same call over and over, with a sigc++ signal or a minimal bus as the peer. For
 * unregistering, the manager is its own peer: the same number of handlers in long lists against
 * short ones, which shows whether the cost of a removal grows with the list.
 */
#include <random>

#include <sigc++/signal.h>

#include "Bench.h"
#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "host/scene/SceneObject.h"
#include "peer/MinimalBus.h"

namespace {

using Framework::BaseEventArgs;

constexpr int32_t Scored = 100;

struct ScoreArgs : BaseEventArgs {
    void Clear() override { points = 0; }
    int64_t points = 0;
};

/// A bus on an object of its own, which goes with it, so that no row leaves it to the rows after.
struct Bus {
    // The object has to be declared before the component, as members are initialised in that order
    // and the component is added to the object.
    Bus() : object(Host::SceneObject::Create("Bus")), bus(object->AddComponent<Framework::EventSystemManager>()) {}
    // A copy would refer to the same object, and both destructors would destroy it.
    Bus(const Bus&) = delete;
    Bus& operator=(const Bus&) = delete;
    ~Bus() { Host::DestroyNow(object); }

    // Const, yet it gives a manager that can be changed, so that the rows can hold their bus as a
    // const local.
    Framework::EventSystemManager* operator->() const { return bus.Get(); }

    Host::Ref<Host::SceneObject> object;
    Host::Ref<Framework::EventSystemManager> bus;
};

template <int HandlerCount>
void Ours(benchmark::State& state) {
    const Bus bus;
    int64_t total = 0;
    for (int i = 0; i < HandlerCount; ++i) {
        bus->RegisterEvent(Scored, [&total](int32_t, const std::shared_ptr<BaseEventArgs>& args) {
            total += static_cast<ScoreArgs&>(*args).points;
        });
    }
    // A round trip of the arguments: taken from the bus, filled, and moved back into it, so the
    // caller keeps no reference. With 8 handlers and 1 point, each call adds 8 to the total.
    const auto dispatch = [&] {
        auto args = bus->GetEvent<ScoreArgs>();
        args->points = 1;
        bus->DispatchNow(Scored, std::move(args));
    };
    // Goes before the count and the timing, so that what only a first dispatch has to allocate is
    // in neither.
    dispatch();
    const Bench::AllocationCount count(state);
    for (auto _ : state) dispatch();
    benchmark::DoNotOptimize(total);
}

template <int HandlerCount>
void Theirs(benchmark::State& state) {
    sigc::signal<void(int32_t, const ScoreArgs&)> signal;
    int64_t total = 0;
    for (int i = 0; i < HandlerCount; ++i) {
        signal.connect([&total](int32_t, const ScoreArgs& args) { total += args.points; });
    }
    // One object on the stack serves all iterations and is passed by reference, so this side pays
    // for no shared pointer and no fetching of arguments.
    ScoreArgs args;
    for (auto _ : state) {
        args.points = 1;
        signal.emit(Scored, args);
    }
    benchmark::DoNotOptimize(total);
}

const bool added =
    Bench::Add({.name = "event.dispatch", .peer = "sigc::signal", .goal = 1, .ours = Ours<8>, .theirs = Theirs<8>});
const bool addedLong = Bench::Add({.name = "event.dispatch.1000",
                                   .peer = "sigc::signal",
                                   .ours = Ours<1'000>,
                                   .theirs = Theirs<1'000>,
                                   .allocatesNothing = true});
const bool addedLonger = Bench::Add({.name = "event.dispatch.10000",
                                     .peer = "sigc::signal",
                                     .ours = Ours<10'000>,
                                     .theirs = Theirs<10'000>,
                                     .allocatesNothing = true});

/// The same through the least bus of our layout.
template <int HandlerCount>
void Minimal(benchmark::State& state) {
    Bench::MinimalBus bus;
    int64_t total = 0;
    for (int i = 0; i < HandlerCount; ++i) {
        bus.Register(Scored, [&total](int32_t, const std::shared_ptr<BaseEventArgs>& args) {
            total += static_cast<ScoreArgs&>(*args).points;
        });
    }
    const auto dispatch = [&] {
        auto args = bus.GetEvent<ScoreArgs>();
        args->points = 1;
        bus.DispatchNow(Scored, std::move(args));
    };
    dispatch();
    for (auto _ : state) dispatch();
    benchmark::DoNotOptimize(total);
}

// The ratio is the peer's time over ours, so 0.91 lets our bus take about 1.1 times as long: 100
// ns where the minimal one takes 91.
const bool addedLimit = Bench::Add({.name = "event.limit.8",
                                    .peer = "minimal same-layout bus, 8",
                                    .goal = 0.91,
                                    .ours = Ours<8>,
                                    .theirs = Minimal<8>,
                                    .allocatesNothing = true});
const bool addedLimitLonger = Bench::Add({.name = "event.limit.10000",
                                          .peer = "minimal same-layout bus, 10,000",
                                          .goal = 0.91,
                                          .ours = Ours<10'000>,
                                          .theirs = Minimal<10'000>,
                                          .allocatesNothing = true});

/// Each iteration registers 10,000 handlers, as lists of `HandlerCount` under as many ids, and times only their
/// unregistering, in an order of their own.
constexpr int Unregistered = 10'000;

// The division spreads the handlers over the ids: with lists of 1,000, handlers 0 to 999 get id 0
// and the last thousand id 9; with lists of 10 there are 1,000 ids.
template <int HandlerCount>
void Unregister(benchmark::State& state) {
    const Bus bus;
    std::vector<std::pair<int32_t, Framework::HandlerEvent>> handlers;
    for (int i = 0; i < Unregistered; ++i)
        handlers.emplace_back(i / HandlerCount, [](int32_t, const std::shared_ptr<BaseEventArgs>&) {});
    auto order = handlers;
    // The fixed seed gives both sides the same order. Unshuffled, each removal would hit the
    // oldest handler left in its list, which says little about a search through it.
    std::ranges::shuffle(order, std::mt19937(7));
    for (auto _ : state) {
        // The timed part below removes all that is registered here, so each iteration starts from
        // the same state.
        state.PauseTiming();
        for (const auto& [type, handler] : handlers) bus->RegisterEvent(type, handler);
        state.ResumeTiming();
        for (const auto& [type, handler] : order) bus->UnRegisterEvent(type, handler);
    }
}

// A goal of 0.5 allows a removal from a list of 1,000 to take twice as long as one from a list of
// 10.
const bool addedUnregister = Bench::Add({.name = "event.unregister.1000",
                                         .peer = "the same in lists of 10",
                                         .goal = 0.5,
                                         .ours = Unregister<1'000>,
                                         .theirs = Unregister<10>,
                                         .operations = Unregistered});
// Here all handlers share id 0, in a single list.
const bool addedUnregisterMore = Bench::Add({.name = "event.unregister.10000",
                                             .peer = "the same in lists of 10",
                                             .goal = 0.5,
                                             .ours = Unregister<10'000>,
                                             .theirs = Unregister<10>,
                                             .operations = Unregistered});

}  // namespace
