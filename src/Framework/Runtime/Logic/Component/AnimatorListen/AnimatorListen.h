#pragma once

#include <string>

#include "core/Event.h"
#include "host/scene/SceneObject.h"

namespace Framework::Logic::Component {

/// Passes on the animation events of its object that name the method "Listen".
class AnimatorListen final : public Host::Component {
    VELKO_CLASS(AnimatorListen);

public:
    using ListenEvent = Core::Event<Host::Ref<Host::SceneObject>, const std::string&>;

    /// The object's, which is added if need be; empty for no object.
    [[nodiscard]] static Host::Ref<AnimatorListen> Get(Host::Ref<Host::SceneObject> object);

    void Listen(const std::string& text) const { onListen(Owner(), text); }

    ListenEvent onListen;
};

}  // namespace Framework::Logic::Component
