#pragma once

#include <memory>
#include <string>

#include "core/async/Task.h"
#include "host/assets/Asset.h"
#include "sdk/base/Data/VelkoCloudConfigData.h"

// The abilities that the SDK's own parts run on.
namespace Velko::Base {

/// Timers, with the arguments of `VelkoBase::Runtime::VelkoTimer`.
class ITimerAbility {
public:
    virtual ~ITimerAbility() = default;

    virtual int32_t Execute(Core::Delegate<void(int32_t)> TimerAction, float aInterval, int32_t aCount,
                            bool aExecuteNow, float aTimeScale) = 0;
    virtual void Cancel(int32_t aTimerId) = 0;
};

/// Actions that run in every frame.
class ILoopAbility {
public:
    virtual ~ILoopAbility() = default;

    virtual void AddFrameLoop(Core::Action action) = 0;

    /// Tells whether it was there.
    virtual bool RemoveFrameLoop(const Core::Action& action) = 0;
};

/// The remote configuration.
class ICloudConfigAbility {
public:
    virtual ~ICloudConfigAbility() = default;

    /// Tells whether it was fetched.
    virtual Core::Task<bool> RequestCloudConfig() = 0;

    template <class T>
    [[nodiscard]] T Get(std::string_view key, T defaultValue = {}) {
        T value{};
        return Read(key, Core::Slot::Of(value)) ? value : defaultValue;
    }

    /// May be null.
    virtual std::shared_ptr<VelkoCloudConfigData> CloudConfigData() = 0;
    virtual bool IsReady() = 0;

protected:
    /// Fills the slot, or answers false for the caller's default, as `DataBlackBoard::Read` does.
    virtual bool Read(std::string_view key, Core::Slot to) = 0;
};

/// Where the SDK gets its assets. It never releases them.
class IGameAssetAblility {
public:
    virtual ~IGameAssetAblility() = default;

    /// The result is null when the asset is missing or is no `T`.
    template <std::derived_from<Host::Asset> T>
    Core::Task<std::shared_ptr<T>> LoadAssetAsync(std::string resPath) {
        co_return std::dynamic_pointer_cast<T>(co_await LoadAnyAssetAsync(std::move(resPath), &Core::TypeOf<T>()));
    }

    virtual std::string GetAssetPath(const std::string& resName) = 0;

protected:
    virtual Core::Task<std::shared_ptr<Host::Asset>> LoadAnyAssetAsync(std::string resPath,
                                                                       const Core::Type* wanted) = 0;
};

/// Installs abilities. At the first SDK login one object is made of each described class of the SDK hub's module that
/// implements this, and started.
class IVelkoAssembleStarter {
    VELKO_CLASS(IVelkoAssembleStarter);

public:
    virtual ~IVelkoAssembleStarter() = default;
    virtual void Start() = 0;
};

}  // namespace Velko::Base
