#include "host/net/SocketThread.h"

#include <mutex>
#include <optional>
#include <thread>

#include <boost/asio/executor_work_guard.hpp>
#include <boost/asio/io_context.hpp>
#include <boost/asio/post.hpp>

#include "host/system/Application.h"

namespace Host::Detail::SocketThread {
namespace {

struct State {
    std::mutex lock;
    std::optional<boost::asio::io_context> context;
    std::thread thread;
    bool stopped = false;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

void Run() {
    boost::asio::io_context& context = *TheState().context;
    const auto busy = make_work_guard(context);
    while (!context.stopped()) Core::Guarded([&] { context.run(); });
}

void Stop() {
    State& state = TheState();
    {
        const std::scoped_lock lock(state.lock);
        state.stopped = true;
    }
    if (!state.context) return;
    // Behind what is posted already, so that a close asked for while quitting still goes out.
    boost::asio::post(*state.context, [&state] { state.context->stop(); });
    state.thread.join();
    state.context.reset();
}

// Arranged at load, since the first connection may come from any thread.
[[maybe_unused]] const bool stopsWithTheHost = Application::RunAtLoad([] { Application::AtShutdown(Stop); });

}  // namespace

void Post(Core::Delegate<void(boost::asio::io_context&)> step) {
    State& state = TheState();
    const std::scoped_lock lock(state.lock);
    if (state.stopped) return;
    if (!state.context) {
        state.context.emplace(1);
        state.thread = std::thread(Run);
    }
    boost::asio::post(*state.context, [&state, posted = std::move(step)] { posted(*state.context); });
}

}  // namespace Host::Detail::SocketThread
