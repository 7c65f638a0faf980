/*
 * Prepares the start of the app: a stored number decides whether the cache is cleared, and then a
 * coroutine opens the update screen.
 */
#include "Framework/Runtime/Logic/Modules/CheckAssets/CheckAssetsState.h"

#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"
#include "host/delivery/AssetDelivery.h"
#include "host/system/Preferences.h"

namespace Framework {

void CheckAssetsState::OnEnter() {
    constexpr std::string_view clearedKey = "clear_cache_flag_rqv";
    constexpr int32_t cleared = 18;
    if (Host::Preferences::GetInt(clearedKey) != cleared) {
        Host::Preferences::SetInt(clearedKey, cleared);
        Host::Preferences::Save();  // Or an app that is killed during its first download would begin it anew each time.
        VLog::Log("clear cache!");
        // Tries a second time if the first fails. After that the start goes on regardless, and the
        // stored number keeps later starts from trying again.
        if (!Host::AssetDelivery::ClearCache()) Host::AssetDelivery::ClearCache();
    }
    OpenScreen();
}

Core::Task<> CheckAssetsState::OpenScreen() {
    co_await m_entering.Join();
    // The view is opened only once the scene has loaded.
    co_await Host::LoadScene("CheckAssets");
    GameApp::View->OpenView(ViewName::CheckAssetsViewModule);
}

}  // namespace Framework
