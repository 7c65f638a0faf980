#pragma once

#include <vector>

#include "host/platform/PlatformObject.h"

namespace Host {

/// What the desktop has of a phone's own classes: the player with its activity (folders, package name and package
/// manager), the system properties, and the two permission helpers.
///
/// They answer from the settings at each call: "manifest.KEY" is a meta-data entry of the manifest, "property.KEY" a
/// system property, and "app.versionCode" (1 by default) the package's version code.
[[nodiscard]] std::vector<PlatformObject::Pointer> SystemClasses();

}  // namespace Host
