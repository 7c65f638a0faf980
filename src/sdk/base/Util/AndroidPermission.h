#pragma once

#include <string>

#include "host/platform/PlatformObject.h"

namespace VelkoSDK::VelkoBase::Runtime::Util {

enum class PermissionResult : int32_t { Granted, Denied, DeniedAndDontAskAgain };
VELKO_ENUM(PermissionResult, Granted, Denied, DeniedAndDontAskAgain)

/// Runtime permissions. What the platform throws reaches the caller. Main thread only.
namespace AndroidPermission {

inline constexpr const char* ACCESS_FINE_LOCATION = "android.permission.ACCESS_FINE_LOCATION";
inline constexpr const char* ACCESS_COARSE_LOCATION = "android.permission.ACCESS_COARSE_LOCATION";
inline constexpr const char* CAMERA = "android.permission.CAMERA";
inline constexpr const char* READ_EXTERNAL_STORAGE = "android.permission.READ_EXTERNAL_STORAGE";
inline constexpr const char* WRITE_EXTERNAL_STORAGE = "android.permission.WRITE_EXTERNAL_STORAGE";
inline constexpr const char* READ_PHONE_STATE = "android.permission.READ_PHONE_STATE";
inline constexpr const char* ACCESS_WIFI_STATE = "android.permission.ACCESS_WIFI_STATE";
inline constexpr const char* REQUEST_INSTALL_PACKAGES = "android.permission.REQUEST_INSTALL_PACKAGES";

using Callback = Core::Delegate<void(const std::string& permission, PermissionResult result)>;

/// Fetched once, and kept.
[[nodiscard]] const Host::PlatformObject::Pointer& CurrentActivity();

/// Always true on another platform than Android.
[[nodiscard]] bool IsPermissionGranted(const std::string& permission);

/// There is one callback at a time: the latest gets the answers to earlier requests too.
void RequestPermission(const std::string& permission, Callback callback);

// What the host answers through.
void PermissionCallbacks_PermissionGranted(const std::string& permission);
void PermissionCallbacks_PermissionDenied(const std::string& permission);
void PermissionCallbacks_PermissionDeniedAndDontAskAgain(const std::string& permission);

}  // namespace AndroidPermission
}  // namespace VelkoSDK::VelkoBase::Runtime::Util
