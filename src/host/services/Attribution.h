#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/reflection/Value.h"

namespace Host {

/// An attribution SDK, which ties what players do to the campaign that brought them. Main thread only, as are its
/// callbacks.
class IAttribution {
public:
    using Parameters = Core::Value::Map;

    /// Any of them may be empty.
    struct Callbacks {
        Core::Delegate<void(const std::string& result, int32_t status)> onAttribution;
        Core::Delegate<void(const std::string& oaid)> onOaidReady;
        Core::Delegate<void(const std::string& message)> onDeferredDeepLink;
    };

    struct Launch {
        std::string appKey;
        std::string channel;
        std::optional<std::string> oaid;
        Parameters startupParameters;
        Parameters installParameters;
    };

    virtual ~IAttribution() = default;

    virtual void SetLogging(bool enabled) = 0;
    virtual void SetCallbacks(Callbacks callbacks) = 0;
    virtual void PreInitialize(const std::string& appKey) = 0;
    virtual void Initialize(const Launch& launch) = 0;

    virtual void ReportRegistration(const std::string& account, const Parameters& parameters) = 0;
    virtual void ReportLogin(const std::string& account, const std::string& serverId, const Parameters& parameters) = 0;
    virtual void ReportPayment(const std::string& orderId, const std::string& paymentType, const std::string& currency,
                               float amount, const Parameters& parameters) = 0;
    virtual void ReportEvent(const std::string& name, const Parameters& parameters) = 0;
    virtual void ReportDuration(int64_t duration, const Parameters& parameters) = 0;

    [[nodiscard]] virtual std::string DeviceId() const = 0;
};

namespace Attribution {

/// On the desktop, an `AttributionLog`.
[[nodiscard]] std::shared_ptr<IAttribution> Service();
void SetService(std::shared_ptr<IAttribution> service);

}  // namespace Attribution
}  // namespace Host
