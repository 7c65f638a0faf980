#pragma once

#include "host/scene/SceneObject.h"

namespace Framework::Logic::Component {

/// Lets its object survive scene changes.
class DontDestory final : public Host::Component {
    VELKO_CLASS(DontDestory);

    void OnWake() override { Owner()->KeepAcrossScenes(); }
};

}  // namespace Framework::Logic::Component
