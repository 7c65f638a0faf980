/*
 * Sets the layer of scene objects; the overload for one object reaches those below it through the
 * overload for transforms.
 */
#include "Framework/Runtime/Logic/Modules/GameObjectExpand.h"

namespace Framework::Logic::Modules::GameObjectExpand {

void SetLayer(Host::Ref<Host::SceneObject> object, int32_t layer, bool children) {
    object->layer = layer;
    if (children) SetLayer(object->GetComponentsInChildren<Host::Transform>(), layer);
}

void SetLayer(std::span<const Host::Ref<Host::SceneObject>> objects, int32_t layer) {
    for (const auto& object : objects) {
        // A reference whose object is gone is skipped, so the rest of the list still gets the
        // layer.
        if (object) object->layer = layer;
    }
}

void SetLayer(std::span<const Host::Ref<Host::Transform>> transforms, int32_t layer) {
    for (const auto& transform : transforms) {
        if (transform) transform->Owner()->layer = layer;
    }
}

}  // namespace Framework::Logic::Modules::GameObjectExpand
