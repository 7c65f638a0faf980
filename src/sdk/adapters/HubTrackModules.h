#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/base/Module/IModule.h"

namespace Velko::Adapters {

/// The hub reads these by their spelling, and expects every member, with null for a missing text.
struct JsonRangerTrackEvent {
    std::optional<std::string> actionName;
    std::optional<std::string> trackEventName;
    std::optional<std::string> channelName;
    bool isRegesterSuccess = false;
    std::optional<std::string> purchaseItemType;
    std::optional<std::string> purchaseItemName;
    bool isPaySucess = false;
    int32_t price = 0;
    std::optional<std::string> purchaseItemId;
    int32_t purchaseItemCount = 0;
    std::optional<std::string> storeName;
    std::optional<std::string> currencyType;
    std::optional<std::string> uid;
    std::optional<std::string> customMsg;
};
VELKO_RECORD(JsonRangerTrackEvent, actionName, trackEventName, channelName, isRegesterSuccess, purchaseItemType,
             purchaseItemName, isPaySucess, price, purchaseItemId, purchaseItemCount, storeName, currencyType, uid,
             customMsg)

struct JsonyoulianghuiTrackEvent : JsonRangerTrackEvent {
    std::optional<std::string> loginType;
};
VELKO_RECORD(JsonyoulianghuiTrackEvent, actionName, trackEventName, channelName, loginType, isRegesterSuccess,
             purchaseItemType, purchaseItemName, isPaySucess, price, purchaseItemId, purchaseItemCount, storeName,
             currencyType, uid, customMsg)

/// Passes logins, purchases and logouts on to a service behind the native hub, and mirrors them in the analytics.
/// Each step does nothing while `IfEnable` is false. Main thread only.
class HubTrackModule : public Base::IModule, public std::enable_shared_from_this<HubTrackModule> {
    VELKO_CLASS(HubTrackModule);

public:
    /// When enabled, subscribes to the collector's events, for good.
    void Create(const Core::Value& moduleParameter) override;
    void Destroy() override {}

    [[nodiscard]] virtual bool IfEnable() const = 0;

    /// Never fails. The other three throw while there is no native ability.
    void Login(const std::string& id) const;
    void NewUser(bool isSuccess, const std::string& channelName) const;
    void Logout() const;
    void PurchaseResult(bool isSuccess, int32_t price, const std::string& productId, int32_t count,
                        const std::string& storeName) const;

protected:
    /// How a service is addressed.
    struct Dialect {
        const char* function;
        const char* createdLog;
        const char* stepLog;
        const char* loginEvent;  ///< Null for none.
        const char* newUserEvent;
        const char* purchaseEvent;
    };

    explicit HubTrackModule(const Dialect& dialect) : m_dialect(dialect) {}

    [[nodiscard]] virtual std::string Payload(const JsonRangerTrackEvent& event) const = 0;

private:
    void OnGameLogin(const std::string& eventName, const Core::Value& data);
    void OnGameIapSuccess(const std::string& eventName, const Core::Value& data);
    void OnLogout(const std::string& /*eventName*/, const Core::Value& /*data*/) { Logout(); }

    const Dialect m_dialect;
    bool initialized = false;
};

/// Analytics, on the official channels of Android.
class RangerModule final : public HubTrackModule {
    VELKO_CLASS(RangerModule);

public:
    static constexpr const char* TRACK_EVENT_NAME = "funtion.ranger.track";

    RangerModule();
    [[nodiscard]] bool IfEnable() const override;

private:
    [[nodiscard]] std::string Payload(const JsonRangerTrackEvent& event) const override;
};

/// An ad network's attribution, on its own channel.
class YouLiangHuiModule final : public HubTrackModule {
    VELKO_CLASS(YouLiangHuiModule);

public:
    static constexpr const char* TRACK_EVENT_NAME = "funtion.youlianghui.track";

    YouLiangHuiModule();
    [[nodiscard]] bool IfEnable() const override;

private:
    [[nodiscard]] std::string Payload(const JsonRangerTrackEvent& event) const override;
};

}  // namespace Velko::Adapters
