#include "Framework/Runtime/Basic/PersistentData/AppFolders.h"

#include "host/system/Application.h"

namespace Framework {

AppFolders AppFolders::Query() {
    const Core::Path files = std::filesystem::canonical(Host::Application::PersistentDataPath());
    const Core::Path cache = std::filesystem::canonical(Host::Application::TemporaryCachePath());
    return {.filesDir = files, .cacheDir = cache, .externalFilesDir = files, .externalCacheDir = cache};
}

}  // namespace Framework
