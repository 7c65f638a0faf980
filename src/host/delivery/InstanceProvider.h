#pragma once

#include <optional>

#include "host/scene/Template.h"

namespace Host {

/// Where a new instance goes.
struct InstantiationParameters {
    Ref<SceneObject> parent;
    bool inWorldSpace = false;  ///< The template's pose counts in the world, and not relative to the parent.

    // In the world. Either implies `inWorldSpace`.
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
};

/// Makes and destroys the instances of loaded templates.
class InstanceProvider {
public:
    /// The instance wakes in its place and pose. A parent that has been destroyed is a `DeliveryError`.
    [[nodiscard]] Ref<SceneObject> ProvideInstance(const Template& original,
                                                   const InstantiationParameters& parameters) const;
    void ReleaseInstance(Ref<SceneObject> instance) const { Destroy(instance); }
};

}  // namespace Host
