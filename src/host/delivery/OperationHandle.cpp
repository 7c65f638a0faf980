/*
 * Reads a shared operation through one check, which throws for an empty or released handle.
 */
#include "host/delivery/OperationHandle.h"

namespace Host {

DownloadStatus OperationHandle::GetDownloadStatus() const {
    DownloadStatus status{.isDone = IsDone()};
    for (const auto& transfer : Valid().transfers) {
        status.totalBytes += transfer->total;
        status.downloadedBytes += transfer->downloaded;
    }
    return status;
}

void OperationHandle::OnCompleted(Core::Action callback) const {
    Operation& operation = Valid();
    // The check above comes first, so an invalid handle throws even for an empty callback.
    if (!callback) return;
    IsDone() ? callback() : operation.onCompleted.Add(std::move(callback));
}

Operation& OperationHandle::Valid() const {
    if (!IsValid()) throw Core::InvalidOperationError("The handle is empty, or has been released.");
    return *m_operation;
}

}  // namespace Host
