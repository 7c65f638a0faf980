/*
 * Builds the update server's addresses from a base in the settings, and finds where the app itself
 * is updated. GetCdnUrl supplies that base for the other content addresses and sees to its closing
 * slash, which is why their formats put no separator after it. Settings are read on each call and
 * nothing is kept here.
 */
#include "Framework/Runtime/Basic/Base/PathManager.h"

#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "Log/Runtime/VLog.h"
#include "host/system/Settings.h"
#include "sdk/base/VelkoAblilty.h"

template class Core::Singleton<Framework::PathManager>;

namespace Framework {

std::string PathManager::GetCdnUrl(CdnType cdnType) const {
    // An enum can hold a number that has no enumerator, such as 2 here; without this check it
    // would be taken for a release.
    if (cdnType != CdnType::Debug && cdnType != CdnType::Release) {
        throw Core::OutOfRangeError(Core::Format("cdnType: {0} is no kind of content delivery.", cdnType));
    }
    const std::string base = Host::Settings::Get(cdnType == CdnType::Debug ? "cdn.debug" : "cdn.release");
    return base.ends_with('/') ? base : base + '/';
}

std::string PathManager::GetChannelUrl(CdnType cdnType, std::string_view channelName) const {
    return Core::Format("{0}{1}_{2}", GetCdnUrl(cdnType), channelName, cdnType);
}

std::string PathManager::GetResourcesSeverVersion(CdnType cdnType, std::string_view channelName) const {
    return GetChannelUrl(cdnType, channelName) + "/VersionNew";
}

std::string PathManager::GetContentUrl(CdnType cdnType, std::string_view channelName, std::string_view version) const {
    return Core::Format("{0}{1}_{2}_{3}", GetCdnUrl(cdnType), channelName, version, cdnType);
}

std::string PathManager::GetHotUpdateConfigUrl(CdnType cdnType, std::string_view channelName,
                                               std::string_view version) const {
    // With the switch on, cdnType is not used: channel AppStore and version 1.2.0 give the folder
    // AppStore_1.2.0_Release on the debug server.
    const std::string folder = Logic::Utility::Prefs::GetBool(PreReleaseCdnSwitchKey)
                                   ? Core::Format("{0}{1}_{2}_Release", GetCdnUrl(CdnType::Debug), channelName, version)
                                   : GetContentUrl(cdnType, channelName, version);
    return folder + "/hotUpdateConfig.json";
}

std::string PathManager::GetAppUrl(std::string_view channelName) const {
    // The names must match exactly, as they become part of the setting's name: AppStore_CN reads
    // "store.AppStore_CN".
    if (channelName == "AppStore" || channelName == "AppStore_CN" || channelName == "GoogleStore") {
        try {
            return Host::Settings::Get(Core::Format("store.{0}", channelName));
        } catch (const Host::SettingError& failure) {
            // Only a setting's error ends here, so a missing store address does not stop the
            // caller.
            VLog::LogError(failure.what());
            return "";
        }
    }
    // The remote configuration is asked for this one channel alone, and may have no data, which
    // gives an empty address.
    const auto remote =
        channelName == "Android_CN" ? Velko::Base::VelkoAblilty::CloudConfigAbility()->CloudConfigData() : nullptr;
    return remote ? remote->upgradeURI() : "";
}

}  // namespace Framework
