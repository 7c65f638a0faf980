#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/async/Task.h"
#include "sdk/adapters/GamePlayEvents.h"
#include "sdk/adapters/ReYunModule.h"
#include "sdk/adapters/ReYunRecords.h"

namespace Velko::Adapters {

/// Turns the collector's events into reports to `Host::Attribution`, and mirrors most of them in the analytics.
///
/// It listens once "ReYunConfig.json" has loaded with a key for this app, and takes the SDK for ready 10 s after it has
/// initialised it. Until then events wait in the encrypted preferences, also from one run to the next.
/// It must be owned by a `shared_ptr`. Main thread only.
class ReYunAndroidAndiOSImplment final : public IReYunAPI,
                                         public std::enable_shared_from_this<ReYunAndroidAndiOSImplment> {
public:
    static constexpr const char* KEY_SAVED_EVENTS = "savedChannelEvents";
    static constexpr const char* EVENT_REYUN_IAP = "ry_iap";
    static constexpr const char* KEY_RY_TID = "ryTID";
    static constexpr const char* KEY_RY_TYPE = "ryType";
    static constexpr const char* KEY_RY_CNY = "CNY";
    static constexpr const char* KEY_RY_TEMP = "tempParams";
    static constexpr const char* KEY_TRACK_DAYCOUNT = "track_login-day";
    static constexpr const char* KEY_IAP_LEVEL_6 = "iap_over_6";
    static constexpr const char* KEY_IAP_LEVEL_12 = "iap_over_12";
    static constexpr const char* KEY_IAP_LEVEL_48 = "iap_over_48";
    static constexpr const char* KEY_IAP_LEVEL_68 = "iap_over_68";

    void Create() override { StartUp(); }
    [[nodiscard]] bool IfEnable() const override { return _config && _config->IsConfigExist(); }

    /// Sends the event after its delay, or queues it until the SDK is ready.
    void PostEvent(const ReYunEvent& event);
    static void SendEvent(const ReYunEvent& event);

    /// Sends the queue in order, without the delays. An event that fails is logged, and stays for the next run.
    void FlushEventQueue();
    void SaveEvents() const;
    void LoadEvents();

    static void OnAttibutionCallback(const std::string& result, int32_t status);
    static void OnReyunOnOaidReady(const std::string& oaid);
    static void OnDeeplinkCallback(const std::string& message);

    /// Tells the analytics the SDK's device id, as "tio_id".
    static void RefreshTgaSuperProperty();

private:
    Core::Task<> StartUp();
    bool ReadConfig(const std::string& text);
    void OnSdkReady(int32_t count);

    void OnGameLogin(const std::string& eventName, const Core::Value& data);
    void OnGameIapSuccess(const std::string& eventName, const Core::Value& data);
    void OnPlayAd(const std::string& eventName, const Core::Value& data);
    void PostThresholds(const GameUserPurchaseSuccesData& purchase);

    std::vector<ReYunEvent> eventCaches;
    bool sdkReady = false;
    std::optional<ReYunConfigData> _config;
};

}  // namespace Velko::Adapters
