/*
 * Sets rotations in three ways: a steady spin each frame, a copy of the camera's rotation late in
 * the frame, and an angle on request.
 */
#include "Framework/Runtime/Logic/Component/RotationCtrl/RotationCtrl.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "host/loop/Time.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(RotationCtrl, Host::Component) { VELKO_FIELDS(m_diration, m_speed); }
VELKO_DESCRIBE(AlwaysRotateToCamera, Host::Component) {}

// The defaults give -100 degrees a second about z.
void RotationCtrl::OnFrame() { GetTransform()->Rotate(m_diration * m_speed * Host::Time::DeltaTime() * -10.0F); }

void AlwaysRotateToCamera::OnLateFrame() {
    if (_camera) GetTransform()->SetRotation(_camera->GetTransform()->Rotation());
}

}  // namespace Framework::Logic::Component

VELKO_DESCRIBE(DirToAngle, Host::Component) { VELKO_FIELDS(root, Dir); }

void DirToAngle::ToAngle() const {
    // A `Dir` of (0, 1) gives 90 degrees.
    if (root) root->SetLocalEulerAngles({0, 0, glm::degrees(std::atan2(Dir.y, Dir.x))});
}
