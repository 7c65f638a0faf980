/*
 * Builds an instance in a dormant scene, so that it does not wake before its pose is set, then
 * moves it under its parent or into the active scene.
 */
#include "host/delivery/InstanceProvider.h"

#include "host/delivery/ContentCatalog.h"

namespace Host {

Ref<SceneObject> InstanceProvider::ProvideInstance(const Template& original,
                                                   const InstantiationParameters& parameters) const {
    const auto& [parent, inWorldSpace, position, rotation] = parameters;
    // An id whose reference tests false is a parent that has gone; id 0 means that none was asked
    // for.
    if (parent.InstanceId() != 0 && !parent) {
        throw DeliveryError(Core::Format("The parent for \"{0}\" was destroyed while it loaded.", original.name));
    }
    Scene workshop("", Scene::Activity::Dormant);
    const Ref<SceneObject> instance = Instantiate(original, workshop.CreateObject(""));
    if (position) instance->GetTransform()->SetPosition(*position);
    if (rotation) instance->GetTransform()->SetRotation(*rotation);

    const Keep keep = inWorldSpace || position || rotation ? Keep::WorldPose : Keep::LocalPose;
    parent ? instance->SetParent(parent, keep) : Scene::Active().Adopt(instance);
    return instance;
}

}  // namespace Host
