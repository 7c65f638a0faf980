/*
 * Describes Listen by name, so that it can be found by reflection, and fetches an object's
 * listener, adding one on first request.
 */
#include "Framework/Runtime/Logic/Component/AnimatorListen/AnimatorListen.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(AnimatorListen, Host::Component) { type.Method("Listen", &AnimatorListen::Listen); }

Host::Ref<AnimatorListen> AnimatorListen::Get(Host::Ref<Host::SceneObject> object) {
    return object ? object->GetOrAddComponent<AnimatorListen>() : nullptr;
}

}  // namespace Framework::Logic::Component
