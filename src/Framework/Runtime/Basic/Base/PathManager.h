#pragma once

#include <string>
#include <string_view>

#include "Framework/Runtime/Basic/Base/Singleton.h"
#include "core/Enum.h"

namespace Framework {

enum class CdnType : int32_t { Debug = 1, Release = 3 };
VELKO_ENUM(CdnType, Debug, Release)

/// The addresses of the update server, which all derive from the settings "cdn.debug" and "cdn.release". A kind that is
/// no enumerator is an `OutOfRangeError`, and a missing setting a `SettingError`.
class PathManager : public Singleton<PathManager> {
public:
    /// While this preference is set, a release build takes its content from the debug server.
    static constexpr std::string_view PreReleaseCdnSwitchKey = "PreReleaseCdnSwitchKey";

    /// Ends in "/".
    [[nodiscard]] std::string GetCdnUrl(CdnType cdnType) const;

    /// Of the channel's folder, which holds the version file and gives the folders of each version their names.
    [[nodiscard]] std::string GetChannelUrl(CdnType cdnType, std::string_view channelName) const;

    /// Of the file that names the newest version of the app.
    [[nodiscard]] std::string GetResourcesSeverVersion(CdnType cdnType, std::string_view channelName) const;

    /// Of the folder with this version's catalog and bundles, before any rewriting.
    [[nodiscard]] std::string GetContentUrl(CdnType cdnType, std::string_view channelName,
                                            std::string_view version) const;

    /// Of the list of what this version downloads before it starts.
    [[nodiscard]] std::string GetHotUpdateConfigUrl(CdnType cdnType, std::string_view channelName,
                                                    std::string_view version) const;

    /// Where the app is updated: the setting "store.CHANNEL" for the three stores, the remote configuration's address
    /// for "Android_CN", and empty for any other channel. A store's missing setting is logged, and gives empty too.
    [[nodiscard]] std::string GetAppUrl(std::string_view channelName) const;
};

}  // namespace Framework

extern template class Core::Singleton<Framework::PathManager>;
