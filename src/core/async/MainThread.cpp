/*
 * Holds the main thread's id and the queue of actions posted to it, which the host drains with
 * `RunPosted`.
 */
#include "core/async/MainThread.h"

#include <atomic>
#include <thread>

#include "core/Console.h"
#include "core/async/ActionQueue.h"

namespace Core::MainThread {
namespace {

struct State {
    std::atomic<std::thread::id> id = std::this_thread::get_id();
    ActionQueue posted;
};

State& TheState() {
    // Never deleted, so it can still be used while other statics are destroyed.
    static auto& state = *new State;
    return state;
}

// Forces creation at load; otherwise the first caller's thread would become the main one.
[[maybe_unused]] const State& madeByTheLoadingThread = TheState();

}  // namespace

bool IsCurrent() { return TheState().id.load() == std::this_thread::get_id(); }

void Post(Action action) { TheState().posted.Enqueue(std::move(action)); }

void Run(Action action) { IsCurrent() ? action() : Post(std::move(action)); }

void Claim() { TheState().id = std::this_thread::get_id(); }

void RunPosted() { TheState().posted.Drain(Console::Exception); }

void DropPosted() { TheState().posted.Clear(); }

}  // namespace Core::MainThread
