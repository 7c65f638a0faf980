/*
 * Passes animation calls to the animator, if there is one, and finds anchors by number. WeaponBody
 * adds only a typed look-up, which casts its enumeration to that number.
 */
#include "Framework/Runtime/Logic/Component/Body/Weapon/WeaponBody.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(WeaponBodyBase, Host::Component) { VELKO_FIELDS(m_center, m_localCenter, m_head, m_tail, m_animator); }
// Has no fields of its own beyond those of the base.
VELKO_DESCRIBE(WeaponBody, WeaponBodyBase) {}

void WeaponBodyBase::PlayAnimation(std::string_view trigger) const {
    if (m_animator && !trigger.empty()) m_animator->SetTrigger(trigger);
}

void WeaponBodyBase::ResetAnimation(std::string_view trigger) const {
    if (m_animator && !trigger.empty()) m_animator->ResetTrigger(trigger);
}

void WeaponBodyBase::SetAnimatorSpeed(float speed) const {
    if (m_animator) m_animator->speed = speed;
}

void WeaponBodyBase::StopAnimation() const {
    if (m_animator) m_animator->StopPlayback();
}

// The cases must follow the order of WeaponBodyPosType: Head is 2 and gives m_head. Zero has no
// case and takes the default.
Host::Ref<Host::Transform> WeaponBodyBase::AnchorAt(int64_t index) const {
    switch (index) {
        case 1: return m_localCenter;
        case 2: return m_head;
        case 3: return m_tail;
        default: return m_center;
    }
}

}  // namespace Framework::Logic::Component
