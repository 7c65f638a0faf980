/*
 * Projects world points to pixels or viewport fractions, and draws a camera's canvases into its
 * target texture.
 */
#include "host/display/Camera.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "host/display/Painter.h"
#include "host/display/Screen.h"
#include "host/scene/Scene.h"
#include "host/ui/Canvases.h"

namespace Host {

VELKO_DESCRIBE(Camera, Component) {
    VELKO_FIELDS(orthographic, orthographicSize, fieldOfView, depthTexture, backgroundColor, targetTexture);
}

Ref<Camera> Camera::Main() {
    for (const Ref<Camera>& camera : FindComponents<Camera>()) {
        if (camera->IsRunning() && camera->Owner()->tag == "MainCamera") return camera;
    }
    return {};
}

Vector2 Camera::PixelSize() const { return targetTexture ? targetTexture->Size() : Screen::Size(); }

float Camera::ViewHeightAt(float distance) const {
    // At 60 degrees and distance 10 this is 2 * 10 * tan(30°), about 11.5 units; an orthographic
    // size of 5 gives 10 at any distance.
    return 2 * (orthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2));
}

Matrix Camera::WorldToScreen() const {
    const Matrix view =
        glm::translate(glm::mat4_cast(glm::inverse(GetTransform()->Rotation())), -GetTransform()->Position());
    Matrix projection(0);
    projection[0].x = projection[1].y = PixelSize().y / ViewHeightAt(1);
    // In perspective the centre sits in the z column, so w becomes z and the later division
    // cancels it. This overwrites that whole column, so its z is set afterwards.
    projection[orthographic ? 3 : 2] = Vector4(PixelSize() / 2.0F, 0, 1);
    projection[2].z = 1;
    return projection * view;
}

Vector3 Camera::WorldToScreenPoint(Vector3 world) const {
    const Vector4 point = WorldToScreen() * Vector4(world, 1);
    // A perspective point in the camera's own plane has w = 0, and gets x and y of 0 instead of a
    // division by zero.
    return {point.w == 0 ? Vector2() : Vector2(point) / point.w, point.z};
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    return WorldToScreenPoint(world) / Vector3(PixelSize(), 1);
}

void Camera::Render() {
    const std::shared_ptr<RenderTexture> target = targetTexture;
    if (!target) return;
    DrawList list;
    Canvases::Update();
    Canvases::Draw(list, this);
    Painter::PaintInto(*target, list);
}

}  // namespace Host
