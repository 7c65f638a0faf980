#pragma once

#include <vector>

#include "host/rendering/Renderer.h"
#include "host/ui/Animator.h"

namespace Framework::Logic::Component {

/// The pieces of a dropped item, for the code that shows it.
class DropItemRefBinder final : public Host::Component {
    VELKO_CLASS(DropItemRefBinder);

public:
    std::vector<Host::Ref<Host::SceneObject>> WithModel;
    std::vector<Host::Ref<Host::SceneObject>> WithTrail;
    Host::Ref<Host::SpriteRenderer> ItemIcon;
    Host::Ref<Host::Animator> Animator;
};

}  // namespace Framework::Logic::Component
