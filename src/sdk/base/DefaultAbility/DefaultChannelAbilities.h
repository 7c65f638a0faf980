#pragma once

#include "sdk/base/AbilityInterface/ChannelAbilities.h"
#include "sdk/base/DefaultAbility/NotInstalled.h"

namespace Velko::Base {

/// The manifest's entries "CHANNEL_ID" and "CHANNEL_NAME", read at each call; 0 and "unknown" without them.
class DefaultVelkoChannelIdAbility : public IChannelIdAbility {
public:
    int32_t GetChannelId() override;
    std::string GetChannelName() override;

    /// A meta-data entry of the manifest, as a text, an `int32_t`, a bool or a float. A missing entry gives the
    /// default, and so, with a log line, does any failure.
    template <class T>
    [[nodiscard]] static T GetMetaDataValue(const std::string& key, T defaultValue) {
        ReadMetaData(key, Core::Slot::Of(defaultValue));
        return defaultValue;
    }

private:
    static void ReadMetaData(const std::string& key, Core::Slot to);
};

/// No channel SDK: it knows the registry's channel, and fails whatever needs the SDK itself.
class DefaultIChannelAbility : public IChannelAbility {
public:
    int32_t GetChannelId() override;
    std::string GetChannelName() override;
    ChannelUserInfo GetChannelUserInfo() override { return {}; }
    bool IsWxInstalled() override { return false; }
    bool canPurchase(double) override { return true; }

    int32_t GetPayType() override { NotInstalled(); }
    void Login(const std::string&, ResultCallback, ResultCallback) override { NotInstalled(); }
    void SendLoginData(const std::string&, ResultCallback, ResultCallback) override { NotInstalled(); }
    void Logout(const std::string&, ResultCallback, ResultCallback) override { NotInstalled(); }
    void PayChoose(const std::vector<std::string>&, int32_t, ResultCallback, ResultCallback) override {
        NotInstalled();
    }
    void Pay(const std::string&, ResultCallback, ResultCallback) override { NotInstalled(); }
    void ObtainOwnedPurchases(const std::string&, ResultCallback, ResultCallback) override { NotInstalled(); }
    void reportGameEvent(const std::string&, const std::string&) override { NotInstalled(); }
    void initAds(const std::string&, ResultCallback, ResultCallback) override { NotInstalled(); }
    void loadAd(const std::string&, ResultCallback, ResultCallback) override { NotInstalled(); }
    void checkAndPlay(ResultCallback, ResultCallback) override { NotInstalled(); }
    void showAd(const std::string&, Core::Delegate<void(bool)>, ResultCallback, ResultCallback) override {
        NotInstalled();
    }
    bool isAdLoaded(const std::string&) override { NotInstalled(); }
    void openMarket(const std::string&) override { NotInstalled(); }
    void exitGame(ResultCallback, ResultCallback) override { NotInstalled(); }
    std::shared_ptr<PayMap> getPayMapInfo() override { NotInstalled(); }
};

/// Shows nothing, and agrees to everything 10 ms later.
class DefaultCPGameAbility : public ICPGameAbility {
public:
    void Logout(Core::Delegate<void(bool)> result) override;
    void Unregested(Core::Delegate<void(bool)> result) override;
    void ShowPopup(const std::string& title, const std::string& content, bool showClose, Core::Action onOk,
                   Core::Action onCancel) override;
    void ShowConfirm(const std::string& content, bool showClose, Core::Action onOk) override;
};

/// The codes of the registry's channel, or 0 where it has none.
class DefaultCPChannelIdAbility : public ICPChannelIdAbility {
public:
    uint32_t GetLoginChannel() override;
    uint32_t GetPayChannel() override;

    [[nodiscard]] static uint32_t TransChannelToPayChannel(uint32_t channel);
};

class DefaultCpGameColloctor : public ICpGameDataColloctor {
public:
    void OnGameLogin(std::shared_ptr<CpPlayerData>) override { NotInstalled(); }
    void OnInitPaymentInfo(const std::optional<CpPlayerPaymentData>&) override { NotInstalled(); }
    void OnIapSuccess(const std::optional<CpGameIAPData>&) override { NotInstalled(); }
    void OnLogout() override { NotInstalled(); }
    void OnUserDataUpdate(const std::optional<Core::Value::Map>&) override { NotInstalled(); }
    std::shared_ptr<CpPlayerData> GetPlayerData() override { NotInstalled(); }
};

}  // namespace Velko::Base
