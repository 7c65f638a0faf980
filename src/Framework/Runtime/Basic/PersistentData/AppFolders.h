#pragma once

#include "core/io/File.h"

namespace Framework {

/// The app's folders, as canonical paths.
struct AppFolders {
    /// Throws when one of them cannot be found.
    [[nodiscard]] static AppFolders Query();

    Core::Path filesDir;
    Core::Path cacheDir;
    Core::Path externalFilesDir;
    Core::Path externalCacheDir;
};

}  // namespace Framework
