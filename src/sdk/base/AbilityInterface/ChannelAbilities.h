#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/base/AbilityInterface/EVelkoChannel.h"
#include "sdk/base/AbilityInterface/ResultCallback.h"
#include "sdk/base/Data/ChannelRecords.h"

namespace google::protobuf {
template <typename Key, typename T>
class Map;
}

// The abilities through which the game and the SDK of its distribution channel reach each other.
namespace Velko::Base {

class IChannelIdAbility {
public:
    virtual ~IChannelIdAbility() = default;

    /// The number of an `EVelkoChannel`.
    virtual int32_t GetChannelId() = 0;
    virtual std::string GetChannelName() = 0;
};

/// A channel's SDK. Code 0 in `onResult` means success.
class IChannelAbility : public IChannelIdAbility {
public:
    using PayMap = google::protobuf::Map<std::string, std::string>;

    virtual ChannelUserInfo GetChannelUserInfo() = 0;
    virtual bool IsWxInstalled() = 0;
    virtual int32_t GetPayType() = 0;

    virtual void Login(const std::string& msg, ResultCallback onResult, ResultCallback onError) = 0;
    virtual void SendLoginData(const std::string& msg, ResultCallback onResult, ResultCallback onError) = 0;
    virtual void Logout(const std::string& msg, ResultCallback onResult, ResultCallback onError) = 0;

    virtual void PayChoose(const std::vector<std::string>& payList, int32_t price, ResultCallback onResult,
                           ResultCallback onError) = 0;
    virtual void Pay(const std::string& msg, ResultCallback onResult, ResultCallback onError) = 0;
    virtual void ObtainOwnedPurchases(const std::string& msg, ResultCallback onResult, ResultCallback onError) = 0;

    virtual void reportGameEvent(const std::string& eventName, const std::string& msg) = 0;

    virtual void initAds(const std::string& msg, ResultCallback onResult, ResultCallback onError) = 0;
    virtual void loadAd(const std::string& adId, ResultCallback onResult, ResultCallback onError) = 0;
    virtual void checkAndPlay(ResultCallback onResult, ResultCallback onError) = 0;
    virtual void showAd(const std::string& adId, Core::Delegate<void(bool)> onReward, ResultCallback onResult,
                        ResultCallback onError) = 0;
    virtual bool isAdLoaded(const std::string& adId) = 0;

    virtual void openMarket(const std::string& msg) = 0;
    virtual bool canPurchase(double price) = 0;
    virtual void exitGame(ResultCallback onResult, ResultCallback onError) = 0;
    virtual std::shared_ptr<PayMap> getPayMapInfo() = 0;
};

/// The dialogs and account actions that a channel's SDK asks of the game.
class ICPGameAbility {
public:
    virtual ~ICPGameAbility() = default;

    virtual void Logout(Core::Delegate<void(bool)> result) = 0;
    virtual void Unregested(Core::Delegate<void(bool)> result) = 0;
    virtual void ShowPopup(const std::string& title, const std::string& content, bool showClose, Core::Action onOk,
                           Core::Action onCancel) = 0;
    virtual void ShowConfirm(const std::string& content, bool showClose, Core::Action onOk) = 0;
};

/// The channel as the game's server knows it: a `CpEnumPlatformType` and a `CpEnumPayType`.
class ICPChannelIdAbility {
public:
    virtual ~ICPChannelIdAbility() = default;

    virtual uint32_t GetLoginChannel() = 0;
    virtual uint32_t GetPayChannel() = 0;
};

/// Takes what the game knows of its player, for the channels' SDKs.
class ICpGameDataColloctor {
public:
    virtual ~ICpGameDataColloctor() = default;

    virtual void OnGameLogin(std::shared_ptr<CpPlayerData> playerData) = 0;
    virtual void OnInitPaymentInfo(const std::optional<CpPlayerPaymentData>& paymentData) = 0;
    virtual void OnIapSuccess(const std::optional<CpGameIAPData>& iapData) = 0;
    virtual void OnLogout() = 0;
    virtual void OnUserDataUpdate(const std::optional<Core::Value::Map>& userData) = 0;
    virtual std::shared_ptr<CpPlayerData> GetPlayerData() = 0;
};

}  // namespace Velko::Base
