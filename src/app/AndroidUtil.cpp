#include "app/AndroidUtil.h"

#include "core/Console.h"
#include "host/loop/Wait.h"
#include "host/platform/PlatformBridge.h"
#include "host/system/Settings.h"

namespace AndroidUtil {

Core::Task<> UpgradeGame() {
    static bool isInit = false;
    try {
        const auto apiClass = Host::PlatformBridge::FindClass(ANDROID_SDK_API_CLASS);
        if (!isInit) {
            const std::string clientId = Host::Settings::Get("store.clientId");
            apiClass->Call("Init", clientId, Host::Settings::GetSecret("store.clientToken"));
            isInit = true;
        }
        co_await Host::Delay(std::chrono::milliseconds(10));
        apiClass->Call("UpdataGame");
    } catch (...) {
        Core::Console::Exception(Core::CurrentFailure());
    }
}

void MoveAndroidApplicationToBack() { Host::PlatformBridge::CurrentActivity()->Call("moveTaskToBack", true); }

}  // namespace AndroidUtil
