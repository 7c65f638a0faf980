#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/assets/Asset.h"
#include "host/delivery/Operation.h"

namespace Host {

struct DownloadStatus {
    int64_t totalBytes = 0;  ///< Only what this operation has to fetch: not what is cached, nor what a try before got.
    int64_t downloadedBytes = 0;
    bool isDone = false;
};

/// An operation of the asset delivery, which ends in a later frame and must be released. Main thread only.
///
/// Copies are the one handle, and releasing it makes them all invalid. A failure is a status, and `co_await` does not
/// throw it. Releasing an operation that still runs calls it off, and with it the coroutines that wait for it.
class OperationHandle {
public:
    /// An invalid handle.
    OperationHandle() = default;
    explicit OperationHandle(std::shared_ptr<Operation> operation) : m_operation(std::move(operation)) {}

    [[nodiscard]] bool IsValid() const { return m_operation && !m_operation->released; }

    /// Also true for an invalid handle, for which there is nothing to wait for.
    [[nodiscard]] bool IsDone() const { return !IsValid() || Status() != OperationStatus::None; }

    // How it ended can still be asked after the release.
    [[nodiscard]] OperationStatus Status() const { return m_operation ? m_operation->status : OperationStatus::None; }
    [[nodiscard]] bool Succeeded() const { return Status() == OperationStatus::Succeeded; }
    [[nodiscard]] std::string Failure() const { return m_operation ? m_operation->failure : ""; }

    /// Whether it failed for want of room on the disk, so that it may succeed once there is some.
    [[nodiscard]] bool LackedRoom() const { return m_operation && m_operation->lackedRoom; }

    /// The bytes are counted for a download and for the load of one asset.
    [[nodiscard]] DownloadStatus GetDownloadStatus() const;

    /// Calls back when the operation ends, or at once when it has; never when it is called off.
    void OnCompleted(Core::Action callback) const;

    [[nodiscard]] Core::Task<> ToWaitable() const { return Valid().ended.GetTask(); }

    bool operator==(const OperationHandle&) const = default;

protected:
    /// Throws `InvalidOperationError` for an invalid handle.
    [[nodiscard]] Operation& Valid() const;

private:
    friend class AssetDelivery;

    std::shared_ptr<Operation> m_operation;
};

namespace Detail {

/// An operation holds assets as `Asset`, whichever kind was asked for.
template <class T>
T ReadResult(const std::any& result, std::type_identity<T>) {
    return std::any_cast<T>(result);
}

template <std::derived_from<Asset> T>
std::shared_ptr<T> ReadResult(const std::any& result, std::type_identity<std::shared_ptr<T>>) {
    return std::static_pointer_cast<T>(std::any_cast<std::shared_ptr<Asset>>(result));
}

template <std::derived_from<Asset> T>
std::vector<std::shared_ptr<T>> ReadResult(const std::any& result,
                                           std::type_identity<std::vector<std::shared_ptr<T>>>) {
    std::vector<std::shared_ptr<T>> assets;
    for (const auto& asset : std::any_cast<const std::vector<std::shared_ptr<Asset>>&>(result)) {
        assets.push_back(std::static_pointer_cast<T>(asset));
    }
    return assets;
}

}  // namespace Detail

/// The handle of an operation that gives a `T`, which is also what `co_await` gives.
template <class T>
class Handle : public OperationHandle {
public:
    Handle() = default;
    explicit Handle(std::shared_ptr<Operation> operation) : OperationHandle(std::move(operation)) {}
    explicit Handle(OperationHandle untyped) : OperationHandle(std::move(untyped)) {}

    /// Empty until the operation has succeeded. Throws `InvalidOperationError` for an invalid handle.
    [[nodiscard]] T Result() const {
        const std::any& result = Valid().result;
        return result.has_value() ? Detail::ReadResult(result, std::type_identity<T>()) : T();
    }

    [[nodiscard]] auto ToWaitable() const {
        struct Waiting {
            Handle handle;
            Core::Task<> ended;

            [[nodiscard]] bool IsDone() const { return ended.IsDone(); }
            void Notify(Core::Resumer resumer) const { ended.Notify(std::move(resumer)); }

            /// Whoever heard of the end first may have released the handle already.
            T Result() const {
                ended.Result();
                return handle.IsValid() ? handle.Result() : T();
            }
        };
        return Waiting{*this, OperationHandle::ToWaitable()};
    }
};

template <class T>
using AssetHandle = Handle<std::shared_ptr<T>>;

template <class T>
using AssetListHandle = Handle<std::vector<std::shared_ptr<T>>>;

}  // namespace Host
