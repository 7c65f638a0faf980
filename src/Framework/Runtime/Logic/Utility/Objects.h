#pragma once

#include <string_view>
#include <vector>

#include "host/scene/SceneObject.h"

namespace Framework::Logic::Utility {

/// Searches breadth first below `parent`; of siblings with the name only the first counts. With `onlyActive`, objects
/// that are not active in the scene are neither found nor looked into.
[[nodiscard]] Host::Ref<Host::SceneObject> FindDeepChild(Host::Ref<Host::SceneObject> parent, std::string_view name,
                                                         bool onlyActive = false);
[[nodiscard]] std::vector<Host::Ref<Host::SceneObject>> FindDeepChildren(Host::Ref<Host::SceneObject> parent,
                                                                         std::string_view name,
                                                                         bool onlyActive = false);

}  // namespace Framework::Logic::Utility
