#pragma once

#include "sdk/base/AbilityInterface/PlatformAbilities.h"
#include "sdk/base/DefaultAbility/NotInstalled.h"

namespace Velko::Base {

/// What the host says of the app and the device.
class DefaultSystemInfoAblility : public ISystemInfoAblility {
public:
    /// The host has no editor, and does not run in a browser.
    bool IsEditor() override { return false; }
    bool IsWebGL() override { return false; }

    bool IsAndroid() override;
    bool IsIOS() override;
    bool IsOpenHarmeny() override { return false; }
    std::string GetDeviceID() override;
    std::string PackageName() override;
    std::string VersionName() override;
    int32_t VersionCode() override { return 0; }
    int32_t OsCode() override { return 2; }
    std::string Platform() override { return "Android"; }

    /// For a language without a known tag, the host's name of it.
    std::string Language() override;
};

class DefaultINativeAbility : public INativeAbiliby {
public:
    std::string CallApiReturnString(const std::string&) override { NotInstalled(); }
    int32_t CallApiReturnInt(const std::string&) override { NotInstalled(); }
    bool CallApiReturnBool(const std::string&) override { NotInstalled(); }
    void CallApiReturnStringWithSafe(const std::string&, Core::Delegate<void(const std::string&)>) override {
        NotInstalled();
    }
    void CallApiReturnIntWithSafe(const std::string&, Core::Delegate<void(int32_t)>) override { NotInstalled(); }
    void CallApiReturnBoolWithSafe(const std::string&, Core::Delegate<void(bool)>) override { NotInstalled(); }
    void RequestAsyncFuntion(const std::string&, const std::string&, ResultCallback, ResultCallback) override {
        NotInstalled();
    }
    void Log(const std::string&) override { NotInstalled(); }
    void Restart() override { NotInstalled(); }
};

/// Reports nothing, and asks the analytics SDK, if there is one, for its state and its ids.
class DefaultReportAbility : public IReportAbility {
public:
    bool IsInit() override;
    void Track(const std::string&, const Core::Value::Map&) override {}
    void SetSuperProperties(const Core::Value::Map&) override {}
    void UserSet(const Core::Value::Map&) override {}
    void TrackFirst(const std::string&, const Core::Value::Map&) override {}
    std::string GetDeviceId() override;
    std::string GetDistinctId() override;
};

/// Shares nothing, and says at once that it has.
class DefaultShareAbility : public IShareAbility {
public:
    void Share(AppShareType, const std::string&, const std::string&, const std::string&, std::shared_ptr<Host::Texture>,
               Core::Delegate<void(bool)> onComplete) override {
        if (onComplete) onComplete(true);
    }
    bool IsQQInstalled() override { return false; }
    bool IsWechatInstalled() override { return false; }
    bool IsWeiboInstalled() override { return false; }
};

}  // namespace Velko::Base
