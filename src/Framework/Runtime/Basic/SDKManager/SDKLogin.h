#pragma once

#include <memory>
#include <string>

#include "sdk/base/AbilityInterface/RuntimeAbilities.h"

namespace Framework {

/// Gives the SDK its assets out of the game's content, below "Assets/_Resources/VelkoSDK/".
class CpAssetProvider final : public Velko::Base::IGameAssetAblility {
public:
    /// A name that ends in ".json" lies in the folder "Config".
    std::string GetAssetPath(const std::string& resName) override;

private:
    Core::Task<std::shared_ptr<Host::Asset>> LoadAnyAssetAsync(std::string resPath, const Core::Type* wanted) override;
};

/// Finishes the SDK's set-up once the game has logged in, and logs in with the channel. Main thread only.
class SDKLogin : public std::enable_shared_from_this<SDKLogin> {
public:
    using Callback = Core::Delegate<void(const std::string& account)>;

    static constexpr bool IsLoginViaSDK = true;

    /// The first call creates the collector and the channel's adapters, starts every `IVelkoAssembleStarter` of the
    /// module "Zavuzizu2", and gives the mail client the channel. What a starter throws reaches the caller.
    ///
    /// Every call logs in through the channel ability. Only a success calls back, and then the latest callback.
    void OnSDKLogin(Callback callback);
    void Reset();

    [[nodiscard]] std::string m_deviceId() const { return channel_login_get_deviceid(); }
    [[nodiscard]] static std::string channel_login_get_deviceid();

    std::string m_account;  ///< What the channel answered.
    std::string m_account2;
    bool IsInitOver = false;
    bool IsInitSuccess = false;

private:
    void SetUp();
    void OnChannelResult(int32_t code, const std::string& msg);

    Callback m_callback;
    bool m_isSetUp = false;
};

}  // namespace Framework
