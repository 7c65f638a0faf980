/*
 * Asks the current Android activity for the app's folders and turns each answer into a canonical
 * path.
 */
#include "Framework/Runtime/Basic/PersistentData/AppFolders.h"

#include "host/platform/PlatformBridge.h"

namespace Framework {

AppFolders AppFolders::Query() {
    const auto activity = Host::PlatformBridge::CurrentActivity();
    const auto ask = [&](std::string_view query, auto... arguments) {
        return activity->CallObject(query, arguments...)->template Call<std::string>("getCanonicalPath");
    };
    // The null for `getExternalFilesDir` asks for the root folder instead of one for a type of
    // media.
    return {.filesDir = ask("getFilesDir"),
            .cacheDir = ask("getCacheDir"),
            .externalFilesDir = ask("getExternalFilesDir", nullptr),
            .externalCacheDir = ask("getExternalCacheDir")};
}

}  // namespace Framework
