#include "app/ModelTest.h"

#include <algorithm>

#include "host/input/Input.h"
#include "host/scene/Scene.h"

namespace Input = Host::Input;

namespace {

Host::Ref<Host::SceneObject> FindActiveObject(std::string_view name) {
    for (const auto& transform : Host::FindComponents<Host::Transform>()) {
        if (transform->Name() == name) return transform->Owner();
    }
    return {};
}

void FollowWheel() {
    const float notches = Input::MouseScrollDelta().y;
    const auto camera = notches != 0 ? Host::Camera::Main() : nullptr;
    if (!camera) return;
    if (notches < 0 && camera->fieldOfView <= 120) camera->fieldOfView += 2;
    if (notches > 0 && camera->fieldOfView > 30) camera->fieldOfView -= 2;
}

}  // namespace

VELKO_DESCRIBE(ModelTest, Host::Component) { VELKO_FIELDS(cameraNode, m_textCount, m_textName); }

float ModelTest::ClampAngle(float angle, float min, float max) {
    if (angle < -360) angle += 360;
    if (angle > 360) angle -= 360;
    return angle < min ? min : std::min(angle, max);
}

void ModelTest::UpdateCamera() {
    m_currentX = m_currentY = 0;
    if (!cameraNode || !CurrentModel()) return;
    cameraNode->SetParent(CurrentModel());
    Host::Transform& pose = *cameraNode->GetTransform();
    pose.SetLocalPosition({});
    pose.SetLocalEulerAngles({});
    pose.localScale = Host::Vector3(1);
    cameraNode->SetParent({}, Host::Keep::WorldPose);
}

void ModelTest::UpdateText() const {
    if (m_modelCount == 0) return;
    if (m_textCount) m_textCount->SetText(Core::Format("{0}/{1}", m_index, m_modelCount));
    if (m_textName) m_textName->SetText(CurrentModel() ? CurrentModel()->name : "");
}

void ModelTest::OnStart() {
    m_index = 0;
    m_parent = FindActiveObject("Parent");
    m_modelCount = m_parent ? m_parent->ChildCount() : 0;
    Step(0);
}

void ModelTest::OnFrame() {
    if (m_modelCount == 0) return;
    if (Input::GetKeyDown(Host::Key::UpArrow)) ToPrevModel();
    if (Input::GetKeyDown(Host::Key::DownArrow)) ToNextModel();
    FollowDrag();
    FollowWheel();
}

Host::Ref<Host::SceneObject> ModelTest::CurrentModel() const {
    return m_parent && m_index >= 0 && m_index < m_parent->ChildCount() ? m_parent->Child(m_index) : nullptr;
}

void ModelTest::Step(int32_t by) {
    if (m_modelCount == 0) return;
    m_index = (m_index + by + m_modelCount) % m_modelCount;
    UpdateCamera();
    UpdateText();
}

void ModelTest::FollowDrag() {
    if (Input::GetMouseButtonDown(Host::MouseButton::Left)) {
        m_isStartMouse = true;
        m_mouseLastPos = Input::MousePosition();
    }
    if (!Input::GetMouseButton(Host::MouseButton::Left)) m_isStartMouse = false;
    if (!m_isStartMouse) return;

    const Host::Vector2 motion = Input::MousePosition() - std::exchange(m_mouseLastPos, Input::MousePosition());
    m_currentX += motion.x * XSpeed * 0.02F;
    m_currentY = ClampAngle(m_currentY + motion.y * -YSpeed * 0.02F, YMinLimit, YMaxLimit);
    if (CurrentModel()) CurrentModel()->GetTransform()->SetRotation(Host::FromEulerAngles({m_currentY, m_currentX, 0}));
}
