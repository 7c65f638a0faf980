#pragma once

#include <memory>
#include <optional>
#include <string>

#include "sdk/adapters/GamePlayEvents.h"
#include "sdk/base/AbilityInterface/ChannelAbilities.h"
#include "sdk/base/Module/IModule.h"

namespace Velko::Adapters {

/// The one place where the game reports logins and purchases. It keeps the player's totals, and publishes each fact
/// under `GamePlayEventNames` for the adapters. Money comes in hundredths, and is kept in whole units.
/// Main thread only.
class GamePlayDataCollectorModule final : public Base::IModule,
                                          public Base::ICpGameDataColloctor,
                                          public std::enable_shared_from_this<GamePlayDataCollectorModule> {
    VELKO_CLASS(GamePlayDataCollectorModule);

public:
    using Texts = Core::OrderedMap<std::string, std::string>;

    /// The first call installs it as the collector ability.
    void Create(const Core::Value& moduleParameter) override;
    void Destroy() override {}

    /// Keeps that very record, and updates it from now on. A registration time sets its `loginDays`, in UTC days.
    void OnGameLogin(std::shared_ptr<Base::CpPlayerData> playerData) override;
    void OnInitPaymentInfo(const std::optional<Base::CpPlayerPaymentData>& paymentData) override;

    /// Without an order id, or a price above 0 that fits 32 bits, it logs an error and counts nothing.
    void OnIapSuccess(const std::optional<Base::CpGameIAPData>& iapData) override;
    void OnLogout() override;

    /// Each value must have exactly its field's type. One that has not is an `InvalidCastError`, and ends it there.
    void OnUserDataUpdate(const std::optional<Core::Value::Map>& update) override;

    /// Never null.
    std::shared_ptr<Base::CpPlayerData> GetPlayerData() override { return userData; }

    /// Listens for a web game's launch and user data, each a map of texts.
    void InitWebGame();
    [[nodiscard]] const std::optional<Texts>& LauncherParam() const { return _launcherParam; }
    [[nodiscard]] const std::string& Openid() const { return _openid; }
    [[nodiscard]] const std::string& UnionId() const { return _unionId; }
    [[nodiscard]] const std::string& SDKName() const { return _sdkName; }

private:
    void OnWebGameLaunchData(const std::string& eventName, const Core::Value& data);
    void OnWebGameUserData(const std::string& eventName, const Core::Value& data);

    std::shared_ptr<Base::CpPlayerData> userData = std::make_shared<Base::CpPlayerData>();
    bool isInited = false;
    std::optional<Texts> _launcherParam;
    std::string _openid;
    std::string _unionId;
    std::string _sdkName;
};

}  // namespace Velko::Adapters
