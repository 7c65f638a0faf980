/*
 * Logs in through the channel ability, and on the first login finishes the SDK's set-up: assets,
 * server address, modules, starters and mail fields. `OnSDKLogin` clears the old answer and stores
 * the callback before it asks the channel. `OnChannelResult` then fills in the account, raises
 * both flags and calls back; any code but 0 leaves them as they are.
 */
#include "Framework/Runtime/Basic/SDKManager/SDKLogin.h"

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "sdk/adapters/GamePlayDataCollectorModule.h"
#include "sdk/adapters/HubTrackModules.h"
#include "sdk/adapters/ReYunModule.h"
#include "sdk/adapters/TouTiaoAttributionModule.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/base/Util/ReflectionUtil.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/mail/MailManager.h"

namespace Framework {
namespace {

using Velko::Base::VelkoAblilty;

void CreateAdapters() {
    using namespace Velko::Adapters;
    auto& modules = Velko::Base::SDKModuleMananger::Instance();
    modules.GetOrCreateModule<GamePlayDataCollectorModule>();
    if (VelkoAblilty::IsOfficial()) {
        modules.GetOrCreateModule<RangerModule>();
        modules.GetOrCreateModule<ReYunModule>();
        if (VelkoAblilty::IsYouLiangHui()) modules.GetOrCreateModule<YouLiangHuiModule>();
    }
    // Stands apart from the official branch, so an iOS device gets this module on any channel.
    if (VelkoAblilty::SystemInfoAblility()->IsIOS()) modules.GetOrCreateModule<TouTiaoAttributionModule>();
}

}  // namespace

// "a.json" gives "Assets/_Resources/VelkoSDK/Config/a.json", and "a.png" gives
// "Assets/_Resources/VelkoSDK/a.png". The ending is compared exactly, so "a.JSON" stays out of
// "Config".
std::string CpAssetProvider::GetAssetPath(const std::string& resName) {
    return (resName.ends_with(".json") ? "Assets/_Resources/VelkoSDK/Config/" : "Assets/_Resources/VelkoSDK/") +
           resName;
}

Core::Task<std::shared_ptr<Host::Asset>> CpAssetProvider::LoadAnyAssetAsync(std::string resPath,
                                                                            const Core::Type* wanted) {
    co_return co_await GameApp::Resources->LoadAssetAsync(resPath, *wanted);
}

void SDKLogin::OnSDKLogin(Callback callback) {
    // Keeps the object alive should a starter or the callback drop the last outside reference. It
    // throws unless a `shared_ptr` owns the object.
    const auto pinned = shared_from_this();
    if (!m_isSetUp) SetUp();
    // Cleared before the request, since the channel may answer within `Login`, and clearing later
    // would wipe that answer.
    m_account.clear();
    IsInitOver = IsInitSuccess = false;
    m_callback = std::move(callback);
    VelkoAblilty::ChannelAbility()->Login("login", Core::Bind(this, &SDKLogin::OnChannelResult),
                                          [](int32_t /*code*/, const std::string& /*msg*/) {});
}

// Leaves `m_isSetUp` alone, so the next login does not repeat the set-up.
void SDKLogin::Reset() {
    m_account.clear();
    m_account2.clear();
    IsInitOver = IsInitSuccess = false;
}

std::string SDKLogin::channel_login_get_deviceid() { return Logic::Platform::PlatformHelper::GetUUID(); }

void SDKLogin::SetUp() {
    VelkoAblilty::SetGameAsset(std::make_shared<CpAssetProvider>());
    VelkoAblilty::VelkoServerUrl = GameApp::NetWork->Url();
    CreateAdapters();
    // Raised before the starters run, so that a starter which logs in does not enter the set-up
    // again.
    m_isSetUp = true;

    using Starter = Velko::Base::IVelkoAssembleStarter;
    for (const auto& starter : Velko::Base::ReflectionUtil::GetImplementationsOfInterface<Starter>("Zavuzizu2")) {
        starter->Start();
    }
    Velko::Mail::MailManager::SetCustomField("channelId", VelkoAblilty::VelkoChannelIdAbility()->GetChannelId());
    Velko::Mail::MailManager::SetCustomField("os", VelkoAblilty::SystemInfoAblility()->OsCode());
}

void SDKLogin::OnChannelResult(int32_t code, const std::string& msg) {
    if (code != 0) return;
    m_account = msg;
    IsInitOver = IsInitSuccess = true;
    if (m_callback) m_callback(msg);
}

}  // namespace Framework
