#include "sdk/tool/VelkoToolRunTimeInterface.h"

#include "core/Console.h"
#include "core/text/Parse.h"
#include "host/net/Http.h"
#include "host/platform/PlatformBridge.h"

namespace Velko {

int32_t VelkoToolRunTimeInterface::GetAppBuildCode() {
    try {
        const auto activity = Host::PlatformBridge::CurrentActivity();
        const auto packageManager = activity->CallObject("getPackageManager");
        const auto info =
            packageManager->CallObject("getPackageInfo", activity->Call<std::string>("getPackageName"), 0);
        const auto code = info->Get<int32_t>("versionCode");
        Core::Console::Log(Core::Format("GetBuildCode = {0}", code));
        return code;
    } catch (...) {
        Core::Console::Error(Core::Describe(Core::CurrentFailure()));
        return 0;
    }
}

void VelkoToolRunTimeInterface::InitProxy() {
    std::string host;
    int32_t port = 0;
    if (!GetSystemProxyAndroid(host, port)) return;
    Core::Console::Log(Core::Format("GetSystemProxy = {0}:{1}", host, port));
    Host::Http::SetProxy(Core::Format("http://{0}:{1}", host, port));
}

bool VelkoToolRunTimeInterface::GetSystemProxyAndroid(std::string& host, int32_t& port) {
    const auto system = Host::PlatformBridge::FindClass("java.lang.System");
    host = system->Call<std::string>("getProperty", "http.proxyHost");
    port = Core::ParseNumber<int32_t>(system->Call<std::string>("getProperty", "http.proxyPort")).value_or(-1);
    return !host.empty() && port > 0;
}

int32_t Tool::VelkoSystemInfo::GetBuildCode() {
    static const int32_t buildCode = VelkoToolRunTimeInterface::GetAppBuildCode();
    return buildCode;
}

}  // namespace Velko
