/*
 * Completes the set of anchors on waking, by making the resting centre point if it can.
 */
#include "Framework/Runtime/Logic/Entity/EntityBody.h"

#include "Log/Runtime/VLog.h"
#include "host/scene/SceneObject.h"

VELKO_DESCRIBE(WeaponBody, Framework::Logic::Component::WeaponBodyBase) { VELKO_FIELDS(m_bulletNode); }

VELKO_DESCRIBE(EntityBody, Host::Component) {
    VELKO_FIELDS(m_center, m_centerStay, m_back, m_centerFront, m_foot, m_head, m_leftHand, m_rightHand, m_health);
    VELKO_FIELDS(m_weaponLeftBody, m_weaponRightBody, m_footOut, m_centerView);
}

void EntityBody::OnWake() {
    if (m_centerStay || !m_center) return;
    // The new point needs the foot's parent to hang below, so a missing foot is logged and nothing
    // is made.
    if (!m_foot) return VLog::LogError("脚挂点为空", Name());
    m_centerStay = Host::SceneObject::Create("CenterStay", m_foot->Owner()->Parent())->GetTransform();
    // The position is copied once, not tied to the centre.
    m_centerStay->SetPosition(m_center->Position());
}
