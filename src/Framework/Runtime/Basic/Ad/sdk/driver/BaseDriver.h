#pragma once

#include <memory>
#include <optional>
#include <string>

#include "Framework/Runtime/Basic/Ad/sdk/driver/AdsCallback.h"
#include "Log/Runtime/VLog.h"
#include "core/OrderedMap.h"

namespace Velko::Ads {

/// Loads and shows the ads of one slot. It is called on the main thread; a network's driver may report on any, as long
/// as it stands under a `WrappedDriver`.
class BaseDriver : public AdsDriver {
public:
    /// Keeps the callback as `callback`.
    virtual void Init(CallbackPtr listener) = 0;
    virtual void doRequest() = 0;
    virtual std::string getName() = 0;
    virtual void updateConfig(const std::optional<std::string>& /*config*/) {}

    virtual CallbackPtr getCallback() { return callback; }
    virtual void setCallback(CallbackPtr listener) { callback = std::move(listener); }

    std::string adUnitId;

protected:
    void LogFunc(const auto&... parts) { VLog::Log(getName(), ".", parts...); }

    CallbackPtr callback;
};

/// Drivers by the code of their slot.
using DriverTable = Core::OrderedMap<char, std::shared_ptr<BaseDriver>>;

}  // namespace Velko::Ads
