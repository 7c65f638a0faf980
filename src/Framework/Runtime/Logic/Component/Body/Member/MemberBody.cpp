/*
 * Finds the anchor for a position type: body points come from the component's own fields, and
 * weapon points are passed on to the weapon body of that hand.
 */
#include "Framework/Runtime/Logic/Component/Body/Member/MemberBody.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(MemberBody, Host::Component) {
    VELKO_FIELDS(m_center, m_leftHand, m_rightHand, m_head, m_health, m_headTop, m_bodyMesh);
    VELKO_FIELDS(m_weaponLeftBody, m_weaponRightBody);
}

MemberBody::Anchor MemberBody::GetTransform(MemberBodyPosType type) const {
    using enum MemberBodyPosType;
    switch (type) {
        // Set through SetRoot alone, as it is not a described field.
        case Foot: return m_root;
        case LeftHand: return m_leftHand;
        case RightHand: return m_rightHand;
        case Head: return m_head;
        case Health: return m_health;
        case HeadTop: return m_headTop;
        case RootParent: return GetTransform();
        default: break;
    }
    // The hundreds choose the hand and the rest the point: 203 % 100 = 3, the Tail. Both
    // enumerations must therefore keep the same order.
    const auto ofWeapon = static_cast<WeaponBodyPosType>(static_cast<int32_t>(type) % 100);
    if (type >= WeaponLeftCenter && type <= WeaponLeftTail && m_weaponLeftBody) {
        return m_weaponLeftBody->GetTransform(ofWeapon);
    }
    if (type >= WeaponRightCenter && type <= WeaponRightTail && m_weaponRightBody) {
        return m_weaponRightBody->GetTransform(ofWeapon);
    }
    // Center itself also ends here.
    return m_center;
}

}  // namespace Framework::Logic::Component
