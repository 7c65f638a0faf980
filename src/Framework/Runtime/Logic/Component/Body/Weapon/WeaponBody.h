#pragma once

#include <string_view>

#include "host/scene/Transform.h"
#include "host/ui/Animator.h"

namespace Framework::Logic::Component {

/// The anchors and the animator that every kind of weapon has. Without an animator, or with an empty trigger name, the
/// calls do nothing.
class WeaponBodyBase : public Host::Component {
    VELKO_CLASS(WeaponBodyBase);

public:
    using Host::Component::GetTransform;

    void PlayAnimation(std::string_view trigger) const;
    void ResetAnimation(std::string_view trigger) const;
    void SetAnimatorSpeed(float speed) const;
    void StopAnimation() const;

    Host::Ref<Host::Transform> m_center;
    Host::Ref<Host::Transform> m_localCenter;
    Host::Ref<Host::Transform> m_head;
    Host::Ref<Host::Transform> m_tail;
    Host::Ref<Host::Animator> m_animator;

protected:
    /// 0 to 3 are the anchors in the order above, and any other number is the centre.
    [[nodiscard]] Host::Ref<Host::Transform> AnchorAt(int64_t index) const;
};

enum class WeaponBodyPosType : int32_t { Center, LocalCenter, Head, Tail };
VELKO_ENUM(WeaponBodyPosType, Center, LocalCenter, Head, Tail)

/// The weapon of a `MemberBody`.
class WeaponBody final : public WeaponBodyBase {
    VELKO_CLASS(WeaponBody);

public:
    using WeaponBodyBase::GetTransform;

    [[nodiscard]] Host::Ref<Host::Transform> GetTransform(WeaponBodyPosType type) const {
        return AnchorAt(static_cast<int64_t>(type));
    }
};

}  // namespace Framework::Logic::Component
