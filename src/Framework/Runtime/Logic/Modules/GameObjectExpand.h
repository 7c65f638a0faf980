#pragma once

#include <span>

#include "host/scene/SceneObject.h"

namespace Framework::Logic::Modules::GameObjectExpand {

/// With `children`, also for the active objects below it.
void SetLayer(Host::Ref<Host::SceneObject> object, int32_t layer, bool children = false);

/// For each that still exists.
void SetLayer(std::span<const Host::Ref<Host::SceneObject>> objects, int32_t layer);
void SetLayer(std::span<const Host::Ref<Host::Transform>> transforms, int32_t layer);

template <class T>
Host::Ref<T> GetOrAddComponent(Host::Ref<Host::SceneObject> object) {
    return object->GetOrAddComponent<T>();
}

}  // namespace Framework::Logic::Modules::GameObjectExpand
