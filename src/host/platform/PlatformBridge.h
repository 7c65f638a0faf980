#pragma once

#include <string>
#include <string_view>

#include "host/platform/PlatformObject.h"

/// The way to the classes of the platform and of the native SDKs that live beside the app.
///
/// On the desktop they are a registry in this process. It begins with what every phone has (see `SystemClasses`);
/// whoever stands in for a native SDK adds that SDK's classes. For any thread, unless said otherwise.
namespace Host::PlatformBridge {

/// Its static field "currentActivity" is the running activity.
inline constexpr std::string_view PlayerClass = "com.velko.player.VelkoPlayer";

/// The name under which a class defines the method that makes its objects.
inline constexpr const char* Constructor = "<init>";

/// A `PlatformError` when there is no such class.
[[nodiscard]] PlatformObject::Pointer FindClass(std::string_view name);

/// Null when there is no such class.
[[nodiscard]] PlatformObject::Pointer TryFindClass(std::string_view name);

/// Gives a new class without members, which takes the place of any other of that name.
PlatformObject::Pointer RegisterClass(std::string name);
void UnregisterClass(std::string_view name);

template <class... Args>
[[nodiscard]] PlatformObject::Pointer New(std::string_view className, Args... arguments) {
    return FindClass(className)->CallObject(Constructor, std::move(arguments)...);
}

/// A `NullReferenceError` when no activity runs.
[[nodiscard]] PlatformObject::Pointer CurrentActivity();

/// Each is called with the name of the permission, and may be empty.
struct PermissionCallbacks {
    Core::Delegate<void(const std::string&)> granted;
    Core::Delegate<void(const std::string&)> denied;
    Core::Delegate<void(const std::string&)> deniedAndDontAskAgain;
};

/// Asks the user, whose answer comes in a later frame, on the main thread. On the desktop the setting "permission.NAME"
/// answers: "denied", "never" or, by default, "granted".
void RequestPermission(std::string permission, PermissionCallbacks callbacks);

/// Whether a request for it has been granted.
[[nodiscard]] bool HasPermission(std::string_view permission);

}  // namespace Host::PlatformBridge
