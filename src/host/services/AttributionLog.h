#pragma once

#include "core/io/File.h"
#include "host/services/Attribution.h"

namespace Host {

/// The desktop's attribution. It sends nothing, and appends each call to a file as one line of JSON with the members
/// "call", "time", "arguments" and "parameters". The app key is left out.
class AttributionLog : public IAttribution {
public:
    /// "attribution.jsonl" in the app's persistent folder.
    [[nodiscard]] static Core::Path FilePath();

    void SetLogging(bool /*enabled*/) override {}
    void SetCallbacks(Callbacks given) override { callbacks = std::move(given); }
    void PreInitialize(const std::string& appKey) override;
    void Initialize(const Launch& launch) override;

    void ReportRegistration(const std::string& account, const Parameters& parameters) override;
    void ReportLogin(const std::string& account, const std::string& serverId, const Parameters& parameters) override;
    void ReportPayment(const std::string& orderId, const std::string& paymentType, const std::string& currency,
                       float amount, const Parameters& parameters) override;
    void ReportEvent(const std::string& name, const Parameters& parameters) override;
    void ReportDuration(int64_t duration, const Parameters& parameters) override;

    [[nodiscard]] std::string DeviceId() const override;

    Callbacks callbacks;  ///< No campaign leads to a desktop, so these are for whoever plays the service.

protected:
    virtual void Record(std::string_view call, const Core::Value::List& arguments, const Parameters& parameters);
};

}  // namespace Host
