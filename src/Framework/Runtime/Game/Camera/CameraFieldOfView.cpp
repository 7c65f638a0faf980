/*
 * Adjusts the camera once, on waking: the depth texture goes off on every screen, the wider view
 * is for the longer ones.
 */
#include "Framework/Runtime/Game/Camera/CameraFieldOfView.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "host/display/Camera.h"
#include "host/display/Screen.h"

VELKO_DESCRIBE(CameraFieldOfView, Host::Component) {}

void CameraFieldOfView::OnWake() {
    const auto camera = Owner()->GetComponentInChildren<Host::Camera>();
    if (!camera) return;
    camera->depthTexture = false;

    // In 32-bit floats, exactly 16:9 equals this constant.
    const float ratio = Host::Screen::Size().y / Host::Screen::Size().x;
    if (ratio <= 1.7777778F) return;
    const float widening = 0.5625F * ratio;
    if (camera->orthographic) {
        camera->orthographicSize *= widening;
    } else {
        // The visible extent grows with the tangent of half the angle, not with the angle: at a
        // ratio of 2, `widening` is 1.125, and 60 degrees become about 66.
        camera->fieldOfView = 2 * glm::degrees(std::atan(std::tan(glm::radians(camera->fieldOfView) / 2) * widening));
    }
}
