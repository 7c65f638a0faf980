#pragma once

#include <memory>
#include <optional>
#include <string>

#include "core/async/Task.h"
#include "sdk/base/Module/IModule.h"

namespace Velko::Adapters {

namespace TouTiaoDefine {
inline constexpr const char* EVENT_TOUTIAO_TRACK = "event.toutiao.track";
inline constexpr const char* KEY_CLICK_ID = "key.toutiao.clickid";
}  // namespace TouTiaoDefine

/// The hub reads it by its spelling, and expects every member. The price is in hundredths.
struct JsonTouTiaoAttributionEvent {
    std::optional<std::string> actionName;
    bool isRegesterSuccess = false;
    bool enableIdfa = false;
    std::optional<std::string> purchaseItemName;
    bool isPaySucess = false;
    int32_t price = 0;
    std::optional<std::string> purchaseItemId;
    std::optional<std::string> currencyType;
    std::optional<std::string> uid;
};
VELKO_RECORD(JsonTouTiaoAttributionEvent, actionName, isRegesterSuccess, enableIdfa, purchaseItemName, isPaySucess,
             price, purchaseItemId, currencyType, uid)

/// Passes logins and purchases on to an ad network's attribution behind the native hub, on iOS. A call that the hub
/// fails is dropped. Main thread only.
class TouTiaoAttributionModule final : public Base::IModule,
                                       public std::enable_shared_from_this<TouTiaoAttributionModule> {
    VELKO_CLASS(TouTiaoAttributionModule);

public:
    static constexpr const char* API_TOUTIAO_TRACK = TouTiaoDefine::EVENT_TOUTIAO_TRACK;
    static constexpr const char* API_TOUTIAO_KEY_CLICK_ID = TouTiaoDefine::KEY_CLICK_ID;

    /// When enabled, subscribes to the collector's events, for good: `Destroy` is a `NotImplementedError`.
    void Create(const Core::Value& moduleParameter) override;
    void Destroy() override;

    [[nodiscard]] bool IfEnable() const;

    /// Asks the hub, which gives it under `API_TOUTIAO_TRACK`.
    [[nodiscard]] static std::string ClickId();

    /// Makes a click id that is not empty the super property "tt_click_id".
    void RefreshClickId() const;
    void SendStart(bool idfaEnable) const;

    /// A listener for the answer on tracking consent, which it takes once. The game subscribes it, if it wants to.
    void OnIdfaResult(const std::string& eventName, const Core::Value& data);

private:
    Core::Task<> OnGameLogin(std::string eventName, Core::Value data);
    void OnGameIapSuccess(const std::string& eventName, const Core::Value& data);

    bool initialized = false;
};

}  // namespace Velko::Adapters
