/*
 * Runs one piece of work from the next frame on and records how it ended, telling the handlers
 * before those who wait on `ended`.
 */
#include "host/delivery/Operation.h"

#include "core/text/Format.h"
#include "host/loop/Wait.h"

namespace Host {

Core::Task<> Operation::Run(Routine work, bool autoRelease) {
    co_await m_running.Join();
    try {
        co_await NextFrame();
        co_await work;
        status = OperationStatus::Succeeded;
    } catch (const Core::Cancelled&) {
        // Work that is called off tells no handler; whoever waits on `ended` gets the
        // cancellation.
        onCompleted.Clear();
        ended.SetFailure(std::current_exception());
        throw;
    } catch (...) {
        status = OperationStatus::Failed;
        failure = Core::CurrentFailure().what();
        Core::Console::Warning(Core::Format("AssetDelivery: {0}", failure));
    }
    std::exchange(onCompleted, {}).RaiseGuarded();
    ended.SetResult();
    if (autoRelease) Release();
}

void Operation::Release() {
    if (std::exchange(released, true)) return;
    // A handler below may drop the last other reference to this operation.
    const auto pinned = shared_from_this();
    m_running.Cancel();
    std::exchange(onRelease, {}).RaiseGuarded();
    result.reset();
}

}  // namespace Host
