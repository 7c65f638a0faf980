#pragma once

#include "Framework/Runtime/Logic/Component/Body/Weapon/WeaponBody.h"
#include "host/rendering/Renderer.h"

namespace Framework::Logic::Component {

// clang-format off
enum class MemberBodyPosType : int32_t {
    Foot, Center, LeftHand, RightHand, Head, Health, HeadTop, RootParent,
    WeaponLeftCenter = 100, WeaponLeftLocalCenter, WeaponLeftHead, WeaponLeftTail,
    WeaponRightCenter = 200, WeaponRightLocalCenter, WeaponRightHead, WeaponRightTail,
};
// clang-format on
VELKO_ENUM(MemberBodyPosType, Foot, Center, LeftHand, RightHand, Head, Health, HeadTop, RootParent, WeaponLeftCenter,
           WeaponLeftLocalCenter, WeaponLeftHead, WeaponLeftTail, WeaponRightCenter, WeaponRightLocalCenter,
           WeaponRightHead, WeaponRightTail)

/// The points of a character to which effects and bars are attached.
class MemberBody final : public Host::Component {
    VELKO_CLASS(MemberBody);

public:
    using Anchor = Host::Ref<Host::Transform>;
    using Host::Component::GetTransform;

    /// The centre for a point of a weapon that it lacks, and for an unknown value.
    [[nodiscard]] Anchor GetTransform(MemberBodyPosType type) const;

    /// What stands for `Foot`.
    void SetRoot(Anchor root) { m_root = root; }

    Anchor m_center;
    Anchor m_leftHand;
    Anchor m_rightHand;
    Anchor m_head;
    Anchor m_health;
    Anchor m_headTop;
    Host::Ref<Host::SkinnedMeshRenderer> m_bodyMesh;
    Host::Ref<WeaponBody> m_weaponLeftBody;
    Host::Ref<WeaponBody> m_weaponRightBody;

private:
    Anchor m_root;
};

}  // namespace Framework::Logic::Component
