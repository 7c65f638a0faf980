/*
 * Answers questions about the app and the device from the host, and takes device and analytics ids
 * from DeviceIdHelper. Language turns the host's name of the system language into a tag by way of
 * a table. No result is kept here, so each call asks again.
 */
#include "sdk/base/DefaultAbility/DefaultPlatformAbilities.h"

#include "host/system/Application.h"
#include "host/system/SystemInfo.h"
#include "sdk/base/Util/DeviceIdHelper.h"

namespace Velko::Base {

using Host::Application;

bool DefaultSystemInfoAblility::IsAndroid() { return Application::Platform() == Host::RuntimePlatform::Android; }
bool DefaultSystemInfoAblility::IsIOS() { return Application::Platform() == Host::RuntimePlatform::IOS; }
std::string DefaultSystemInfoAblility::GetDeviceID() { return DeviceIdHelper::GetDeviceId(); }
std::string DefaultSystemInfoAblility::PackageName() { return Application::Identifier(); }
std::string DefaultSystemInfoAblility::VersionName() { return Application::Version(); }

std::string DefaultSystemInfoAblility::Language() {
    // Names are matched exactly, case included. "Chinese" without a script counts as simplified
    // and gives "zh-CN".
    constexpr std::pair<std::string_view, const char*> tags[] = {
        {"Arabic", "ar"},
        {"Chinese", "zh-CN"},
        {"ChineseSimplified", "zh-CN"},
        {"ChineseTraditional", "zh-TW"},
        {"English", "en"},
        {"French", "fr"},
        {"German", "de"},
        {"Indonesian", "id"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Portuguese", "pt"},
        {"Russian", "ru"},
        {"Spanish", "es"},
        {"Thai", "th"},
        {"Vietnamese", "vi"},
    };
    std::string language = Host::SystemInfo::SystemLanguage();
    for (const auto& [name, tag] : tags) {
        if (name == language) return tag;
    }
    // "Dutch" has no row, for instance, and comes back as "Dutch", so a caller cannot count on a
    // short tag.
    return language;
}

bool DefaultReportAbility::IsInit() { return AnalyticsReflectionHelper::IsAnalyticsInitialized(); }
std::string DefaultReportAbility::GetDeviceId() { return DeviceIdHelper::GetAnalyticsDeviceId(); }
std::string DefaultReportAbility::GetDistinctId() { return DeviceIdHelper::GetAnalyticsDistinctId(); }

}  // namespace Velko::Base
