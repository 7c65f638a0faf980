#pragma once

#include <string>
#include <string_view>

#include "sdk/base/AbilityInterface/ResultCallback.h"

/// Drives the native downloader with which some builds update themselves. What it throws reaches the caller. Its
/// answers wait in `Velko::Base::MainThreadTaskQueue` until the game drains that.
namespace VelkoSDK::InAppDownload::Runtime::InAppDownloadUtil {

inline constexpr std::string_view DownloaderClass = "com.velko.appdownload.AppDownloadUtil";

[[nodiscard]] bool IsClassExists(std::string_view className);

/// False when the app has no downloader.
[[nodiscard]] bool IsRunning();

/// Without an address or without a downloader, the result comes at once, with code -1. Either handler may be empty.
void StartDownload(const std::string& downloadUrl, bool showUI, bool isForceGrantUnKnowSource,
                   Velko::Base::ResultCallback downloadResultHandler,
                   Core::Delegate<void(int32_t progress)> downloadProgressHandler);

/// A `Host::PlatformError` when the app has no downloader.
void CleanAllDownload();

}  // namespace VelkoSDK::InAppDownload::Runtime::InAppDownloadUtil
