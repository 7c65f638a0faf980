// The SDK hub's module: what ties the game to its distribution channel and to the SDK's services.

#include "Framework/Runtime/Basic/MailManager/MailManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "host/platform/PlatformBridge.h"
#include "host/system/SystemInfo.h"
#include "sdk/base/DefaultAbility/DefaultChannelAbilities.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/base/native/AndroidNative.h"
#include "sdk/mail/MailManager.h"
#include "sdk/tool/Event/VelkoSDKEventKey.h"
#include "sdk/tool/VelkoSDKManager.h"

namespace Zavuzizu2 {

using namespace Velko::Base;
using VelkoSDK::VelkoNative::Runtime::AndroidNative;
namespace Key = Velko::CustomEvent::VelkoSDKEventKey;

/// Logs in through the native hub, on the other side of the platform bridge.
class HubChannel final : public DefaultIChannelAbility {
    void Login(const std::string& msg, ResultCallback onResult, ResultCallback onError) override {
        AndroidNative::RequestAsyncFuntion("login", msg, std::move(onResult), std::move(onError));
    }
};

/// Points the mail client at its server when the game calls `StartInit`, and at the user whom the game announces.
class MailInitializer final : public Velko::VelkoSDKInitializer {
    VELKO_CLASS(MailInitializer);

    std::vector<std::string> eventList() const override { return {Key::velkoSDK_SetUserId}; }

    void ReceiveEventMessage(const std::string& key, const Core::Value& data) override {
        using Velko::Mail::MailManager;
        if (key == Key::VelkoInitializerStartInit) MailManager::Init({.serverUrl = Framework::GameApp::Mail->Url()});
        if (key == Key::velkoSDK_SetUserId) MailManager::Setting()->userId = data.ToString();
    }
};

VELKO_DESCRIBE(MailInitializer, Velko::VelkoSDKInitializer) {}

/// Found and started at the first SDK login.
class Starter final : public IVelkoAssembleStarter {
    VELKO_CLASS(Starter);

public:
    void Start() override {
        VelkoAblilty::ClientVersion = Framework::Logic::Platform::PlatformHelper::Instance().GetVersion();
        if (!Host::PlatformBridge::TryFindClass(AndroidNative::ANDROID_SDK_API_CLASS)) AddGuestHub();
        AndroidNative::OnCreate();
        VelkoAblilty::SetChannelAbility(std::make_shared<HubChannel>());
        Velko::VelkoSDKManager::RegisterInitializer(std::make_shared<MailInitializer>());
    }

private:
    /// A desktop has no native hub, so the sample brings one that answers with a guest account of this installation.
    static void AddGuestHub() {
        using Object = Host::PlatformObject::Pointer;
        const Object hub = Host::PlatformBridge::RegisterClass(AndroidNative::ANDROID_SDK_API_CLASS);
        hub->Define("setEventHandler", [](const Object& /*listener*/) {});
        hub->Define("requestAsyncFuntion", [](const std::string& api, const std::string&, const Object& handler) {
            if (api != "login") return handler->Call("onError", -1, std::string("not supported"));
            handler->Call("onResult", 0, "guest-" + Host::SystemInfo::DeviceUniqueIdentifier().substr(0, 6));
        });
    }
};

VELKO_DESCRIBE(Starter, IVelkoAssembleStarter) {}

}  // namespace Zavuzizu2
