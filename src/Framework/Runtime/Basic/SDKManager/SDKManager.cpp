/*
 * Builds the parts through which the game reaches the outside SDKs, then installs the framework's
 * abilities in the SDK and fetches the remote configuration. `Init` makes the parts;
 * `InitVelkoSDK` takes its addresses from `GameApp::NetWork` and ends in `InitCloudConfig`. The
 * last two join `m_starting`, which `Init` cancels before anything else, so that an earlier
 * start-up does not go on among the new parts.
 */
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"

#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/SDKManager/FrameworkAbilities.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"
#include "host/loop/Wait.h"
#include "host/scene/Scene.h"
#include "host/services/CrashReporter.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/cloud_config/VelkoCloudConfigModule.h"

namespace Framework {
namespace {

using namespace std::chrono_literals;
using Velko::Base::VelkoAblilty;

// The first component whose object has the name. It throws rather than return null, so callers use
// the result unchecked.
template <class T>
Host::Ref<T> ComponentOn(std::string_view objectName) {
    for (const Host::Ref<T>& component : Host::FindComponents<T>()) {
        if (component->Name() == objectName) return component;
    }
    throw Core::NullReferenceError(Core::Format("No object \"{0}\" has a {1}.", objectName, Core::TypeOf<T>().Name()));
}

}  // namespace

VELKO_DESCRIBE(SDKManager, Host::Component) { VELKO_FIELDS(IsRelease, m_EditorChannel); }

Core::Task<> SDKManager::Init() {
    m_starting.Cancel();
    InitATT();
    Analytics = std::make_shared<SDKAnalytics>(this);
    FBSDK = std::make_shared<SDKFaceBook>();
    AppsFlyerSDK = std::make_shared<SDKAppsFlyer>();
    Login = std::make_shared<SDKLogin>();
    Pay = std::make_shared<SDKPay>();
    FirebaseSDK = std::make_shared<SDKFirebase>();
    // Dereferences `Analytics`, so it must come after that part is made.
    InitAnalytics();
    // The task is not awaited, so its delay does not hold up the parts below.
    InitFaceBook();
    Ads = std::make_shared<SDKAds>();
    WebView = std::make_shared<SDKWebView>();
    co_return;
}

Core::Task<bool> SDKManager::InitVelkoSDK() {
    co_await m_starting.Join();
    // Installed before the rest, since the channel is read back below for the report properties.
    VelkoAblilty::SetVelkoChannelIdAbility(std::make_shared<GameChannelId>());
    VelkoAblilty::SetSystemInfoAblility(std::make_shared<CpDeviceProvider>());
    const std::string accountUrl = GameApp::NetWork->AccountCnHttpUrl();
    VLog::Log("#InitVelkoAccountUrl:", accountUrl);
    VelkoAblilty::VelkoAccountServerUrl = accountUrl;
    Velko::Base::SDKModuleMananger::Instance().GetOrCreateModule<VelkoSDK::CloudConfig::VelkoCloudConfigModule>(
        GameApp::NetWork->MailHttpUrl());
    VelkoAblilty::SetReportAbility(std::make_shared<CpReporter>());
    co_await Host::Delay(10ms);

    const auto channel = VelkoAblilty::VelkoChannelIdAbility();
    const Core::Value::Map properties{{"channel_id", channel->GetChannelId()},
                                      {"channel_name", channel->GetChannelName()}};
    VelkoAblilty::ReportAbility()->SetSuperProperties(properties);
    VelkoAblilty::ReportAbility()->UserSet(properties);
    // A throw from the request is logged and becomes false. A throw from the steps above leaves
    // through the task instead.
    try {
        co_return co_await InitCloudConfig();
    } catch (...) {
        Core::Console::Log(Core::Describe(Core::CurrentFailure()));
        co_return false;
    }
}

Core::Task<bool> SDKManager::InitCloudConfig() {
    // Joined here too, because this method can also be called on its own.
    co_await m_starting.Join();
    const bool fetched = co_await VelkoAblilty::CloudConfigAbility()->RequestCloudConfig();
    // Every type but 1 counts as a release server: 1 gives false, 2 gives true. The event goes out
    // even when the fetch answered false, but not when it threw.
    const bool isReleaseServer = GameApp::Config->GetInt(GameAppConfigNames::ServerType) != 1;
    if (Analytics) Analytics->Track("RequestCloudConfig", {{"CloudConfig_IsReleaseServer", isReleaseServer}});
    co_return fetched;
}

void SDKManager::OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {
    // The copy keeps the object alive if its update leads to `InitATT`, which replaces
    // `AttManager`. Before the first `InitATT` there is nothing to update.
    if (const auto consent = AttManager) consent->OnUpdate();
}

void SDKManager::InitATT() {
    AttManager = std::make_shared<ATTManager>();
    AttManager->OnInit();
}

Core::Task<> SDKManager::InitFaceBook() { co_await Host::Delay(1ms); }

void SDKManager::InitCrashReporter() const {
    ComponentOn<Host::CrashReporterClient>("SDK")->attributes.Set("attribute", "attribute value");
    // The result is not needed: the look-up serves as a check, since it throws when the object is
    // absent.
    ComponentOn<Host::CrashReporterDatabase>("manager name");
}

}  // namespace Framework
