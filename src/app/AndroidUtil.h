#pragma once

#include <string_view>

#include "core/async/Task.h"

/// Main thread only.
namespace AndroidUtil {

/// The store SDK's bridge, which belongs to the native side of the app.
inline constexpr std::string_view ANDROID_SDK_API_CLASS = "com.velko.taptap.TapTapStaticAPI";

/// Starts the store's in-app update. The first call initialises its SDK with the settings "store.clientId" and
/// "store.clientToken". A failure is logged, and the caller is told nothing.
Core::Task<> UpgradeGame();

void MoveAndroidApplicationToBack();

}  // namespace AndroidUtil
