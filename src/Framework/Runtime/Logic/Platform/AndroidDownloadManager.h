#pragma once

#include <string>

#include "Framework/Runtime/Basic/Tools/Singleton/Singleton.h"

namespace Framework::Logic::Platform {

/// Has the platform's downloader fetch and install a new package of the app. Nothing here ever runs one.
class AndroidDownloadManager : public ::Singleton<AndroidDownloadManager> {
public:
    /// Without an address it takes the channel's: from the setting "package.host", or for the Toutiao channel from
    /// "package.toutiaoHost" and "package.toutiaoId".
    void StartDownloadAPk(const std::string& url) const;
};

}  // namespace Framework::Logic::Platform

extern template class Core::Singleton<Framework::Logic::Platform::AndroidDownloadManager>;
