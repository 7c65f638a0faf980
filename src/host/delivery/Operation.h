#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/Event.h"
#include "core/async/Completion.h"
#include "host/loop/Routine.h"

namespace Host {

/// `None` until the operation has ended.
enum class OperationStatus : int32_t { None, Succeeded, Failed };
VELKO_ENUM(OperationStatus, None, Succeeded, Failed)

/// How far one bundle has come, of what was missing when its transfer began.
struct TransferProgress {
    int64_t total = 0;
    std::atomic<int64_t> downloaded = 0;
};

/// One piece of work of the asset delivery, as its handles share it. Game code sees only the handles.
class Operation : public std::enable_shared_from_this<Operation> {
public:
    /// Starts `work(operation, arguments...)` in the next frame. What it throws fails the operation, and is written as
    /// a warning.
    template <class Work, class... Args>
    static std::shared_ptr<Operation> Start(bool autoRelease, Work work, Args... arguments) {
        auto operation = std::make_shared<Operation>();
        operation->Run(work(operation, std::move(arguments)...), autoRelease);
        return operation;
    }

    /// Calls the work off if it still runs, and lets go of the result. Does nothing the second time.
    void Release();

    OperationStatus status = OperationStatus::None;
    std::string failure;
    bool lackedRoom = false;  ///< It failed on a full disk.
    std::any result;
    bool released = false;
    std::vector<std::shared_ptr<const TransferProgress>> transfers;

    Core::Event<> onCompleted;
    Core::Event<> onRelease;  ///< How the work gives back what it has taken.
    Core::Completion<> ended;

private:
    Core::Task<> Run(Routine work, bool autoRelease);

    Core::Scope m_running;
};

}  // namespace Host
