#pragma once

#include <memory>

#include "host/scene/SceneObject.h"
#include "host/ui/Animator.h"

namespace Framework {

/// What the boot scene provides for the screens.
class UIPool : public Host::Component {
    VELKO_CLASS(UIPool);

public:
    Host::Ref<Host::SceneObject> m_checkAssetsUI;
    Host::Ref<Host::SceneObject> m_netloadingUI;

    /// For every `CustomButton`. One is packaged as "ui/ButtonAnimation.asset.json".
    std::shared_ptr<Host::AnimatorController> m_buttonAnimatorController;
};

}  // namespace Framework
