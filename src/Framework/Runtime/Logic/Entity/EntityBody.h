#pragma once

#include "Framework/Runtime/Logic/Component/Body/Weapon/WeaponBody.h"

enum class WeaponBodyPosType : int32_t { BulletNode, Center, LocalCenter, Head, Tail };
VELKO_ENUM(WeaponBodyPosType, BulletNode, Center, LocalCenter, Head, Tail)

/// The weapon of an `EntityBody`, which also has a point for bullets to start from.
class WeaponBody final : public Framework::Logic::Component::WeaponBodyBase {
    VELKO_CLASS(WeaponBody);

public:
    using WeaponBodyBase::GetTransform;

    [[nodiscard]] Host::Ref<Host::Transform> GetTransform(WeaponBodyPosType type) const {
        return type == WeaponBodyPosType::BulletNode ? m_bulletNode : AnchorAt(static_cast<int64_t>(type) - 1);
    }

    Host::Ref<Host::Transform> m_bulletNode;
};

/// The points of a battle's entity to which effects and bars are attached.
class EntityBody final : public Host::Component {
    VELKO_CLASS(EntityBody);

public:
    using Anchor = Host::Ref<Host::Transform>;

    Anchor m_center;
    Anchor m_centerStay;  ///< Unless authored, it is made on waking: where the centre is, but beside the foot.
    Anchor m_back;
    Anchor m_centerFront;
    Anchor m_foot;
    Anchor m_head;
    Anchor m_leftHand;
    Anchor m_rightHand;
    Anchor m_health;
    Host::Ref<WeaponBody> m_weaponLeftBody;
    Host::Ref<WeaponBody> m_weaponRightBody;
    Anchor m_footOut;
    Anchor m_centerView;

private:
    void OnWake() override;
};
