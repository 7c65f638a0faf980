/*
 * Builds the platform classes that the bridge starts with, from plain objects whose methods read
 * the app's settings and paths. The player class holds the activity, which leads on to the package
 * manager, the folders and the manifest's data. Permission checks and requests go back to
 * `PlatformBridge`, but only once a method is called, not while the classes are being built.
 */
#include "host/platform/SystemClasses.h"

#include "host/platform/PlatformBridge.h"
#include "host/system/Application.h"
#include "host/system/DeclaredSetting.h"

namespace Host {
namespace {

using Pointer = PlatformObject::Pointer;

Pointer Make(std::string_view className) { return std::make_shared<PlatformObject>(std::string(className)); }

Pointer Folder(const Core::Path& path) {
    const Pointer file = Make("java.io.File");
    // Resolved at the call, not when the object is made; `canonical` throws if the folder does not
    // exist by then.
    file->Define("getCanonicalPath", [path] { return std::filesystem::canonical(path).string(); });
    return file;
}

// Each getter reads the settings anew under a prefix, so the key "level" stands for the setting
// "manifest.level". A missing number reads as 0 and a missing flag as false.
Pointer MetaData() {
    const Pointer bundle = Make("android.os.Bundle");
    bundle->Define("containsKey", [](const std::string& key) { return Settings::Has("manifest." + key); });
    bundle->Define("getString", [](const std::string& key) { return Settings::Find("manifest." + key); });
    bundle->Define("getInt", [](const std::string& key) { return Settings::GetOr("manifest." + key, 0); });
    bundle->Define("getBoolean", [](const std::string& key) { return Settings::GetOr("manifest." + key, false); });
    bundle->Define("getFloat", [](const std::string& key) { return Settings::GetOr("manifest." + key, 0.0F); });
    return bundle;
}

// Only the app's own identifier is known here, so a lookup of another package ends in an error
// instead of a null.
void RequireOwnPackage(const std::string& name) {
    if (name != Application::Identifier()) throw PlatformError(Core::Format("The package {0} was not found.", name));
}

Pointer PackageManager() {
    const Pointer manager = Make("android.content.pm.PackageManager");
    manager->Define("getApplicationInfo", [](const std::string& name, int32_t flags) {
        constexpr int32_t withMetaData = 128;
        RequireOwnPackage(name);
        const Pointer info = Make("android.content.pm.ApplicationInfo");
        // Without the flag the field is there but null, so `Get` gives an empty pointer and
        // `GetObject` throws a `NullReferenceError`.
        info->SetField("metaData", (flags & withMetaData) != 0 ? MetaData() : nullptr);
        return info;
    });
    // The unused parameter has to stay: `Define` counts the parameters, and a call with two
    // arguments would not find a method that takes one.
    manager->Define("getPackageInfo", [](const std::string& name, int32_t /*flags*/) {
        RequireOwnPackage(name);
        const Pointer info = Make("android.content.pm.PackageInfo");
        info->SetField("versionCode", Settings::GetDeclared<int32_t>("app.versionCode"));
        return info;
    });
    return manager;
}

/// The desktop has one storage, so the external folders are the internal ones.
Pointer Activity() {
    const Pointer activity = Make("android.app.Activity");
    // Passed as a function, not as its result, so each call asks `Application` again.
    activity->Define("getPackageName", &Application::Identifier);
    activity->Define("getPackageManager", &PackageManager);
    activity->Define("getFilesDir", [] { return Folder(Application::PersistentDataPath()); });
    activity->Define("getCacheDir", [] { return Folder(Application::TemporaryCachePath()); });
    activity->Define("getExternalFilesDir",
                     [](const Core::Value& /*type*/) { return Folder(Application::PersistentDataPath()); });
    activity->Define("getExternalCacheDir", [] { return Folder(Application::TemporaryCachePath()); });
    activity->Define("moveTaskToBack", [](bool /*nonRoot*/) { return false; });  // A desktop has no stack of tasks.
    return activity;
}

}  // namespace

std::vector<Pointer> SystemClasses() {
    const Pointer player = Make(PlatformBridge::PlayerClass);
    // This one activity is handed out each time, while its folders and package manager are made
    // anew at each call.
    player->SetField("currentActivity", Activity());

    const Pointer system = Make("java.lang.System");
    system->Define("getProperty", [](const std::string& key) { return Settings::Find("property." + key); });

    const Pointer context = Make("androidx.core.content.ContextCompat");
    context->Define("checkSelfPermission", [](const Pointer& /*activity*/, const std::string& permission) {
        // A permission that was never requested gives -1 too, since only a granted request is on
        // record.
        return PlatformBridge::HasPermission(permission) ? 0 : -1;
    });

    const Pointer requests = Make("androidx.core.app.ActivityCompat");
    requests->Define("requestPermissions",
                     [](const Pointer& /*activity*/, const std::vector<std::string>& permissions, int32_t /*code*/) {
                         // Without callbacks, the caller learns the outcome through
                         // `checkSelfPermission`. The answers come in a later frame, so a check on
                         // the main thread right after a first request still gives -1.
                         for (const std::string& name : permissions) PlatformBridge::RequestPermission(name, {});
                     });
    return {player, system, context, requests};
}

}  // namespace Host
