#include "sdk/base/Util/DeviceIdHelper.h"

#include "core/Console.h"
#include "core/Guid.h"
#include "host/platform/PlatformBridge.h"
#include "host/system/SystemInfo.h"

namespace Velko::Base {
namespace {

std::string AskAnalytics(std::string_view method, auto... arguments) {
    try {
        const auto api = AnalyticsReflectionHelper::GetAnalyticsApiType();
        return api ? api->Call<std::string>(method, arguments...) : "";
    } catch (...) {
        static_cast<void>(Core::CurrentFailure());
        return "";
    }
}

}  // namespace

Host::PlatformObject::Pointer AnalyticsReflectionHelper::GetAnalyticsApiType() {
    return Host::PlatformBridge::TryFindClass(AnalyticsApiClass);
}

bool AnalyticsReflectionHelper::IsAnalyticsExists() { return GetAnalyticsApiType() != nullptr; }

bool AnalyticsReflectionHelper::IsAnalyticsInitialized() {
    const auto api = GetAnalyticsApiType();
    if (!api) return false;
    try {
        const bool enabled = api->Get<bool>("tracking_enabled");
        Core::Console::Print(Core::LogKind::Log, Core::Format("tracking_enabled: {0}", enabled));
        return enabled;
    } catch (...) {
        static_cast<void>(Core::CurrentFailure());
        Core::Console::Print(Core::LogKind::Log, "Field 'tracking_enabled' not found.");
        return false;
    }
}

std::string DeviceIdHelper::GetDeviceId() {
    std::string id = GetAnalyticsDeviceId();
    if (id.empty()) id = Host::SystemInfo::DeviceUniqueIdentifier();
    return id.empty() ? Core::Guid::New().ToString() : id;
}

std::string DeviceIdHelper::GetAnalyticsDeviceId() { return AskAnalytics("GetDeviceId"); }
std::string DeviceIdHelper::GetAnalyticsDistinctId() { return AskAnalytics("GetDistinctId", ""); }

}  // namespace Velko::Base
