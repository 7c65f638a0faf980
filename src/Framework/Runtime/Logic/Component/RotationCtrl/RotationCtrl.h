#pragma once

#include "host/display/Camera.h"
#include "host/ui/RectLayout.h"

namespace Framework::Logic::Component {

/// Turns its object about its own axes, by -10 degrees a second for each unit of direction and speed.
class RotationCtrl final : public Host::Component {
    VELKO_CLASS(RotationCtrl);

public:
    Host::Vector3 m_diration{0, 0, 1};
    float m_speed = 10;

private:
    void OnFrame() override;
};

/// Keeps its object turned as the camera is that was the main one when it woke.
class AlwaysRotateToCamera final : public Host::Component {
    VELKO_CLASS(AlwaysRotateToCamera);

    void OnWake() override { _camera = Host::Camera::Main(); }
    void OnLateFrame() override;

    Host::Ref<Host::Camera> _camera;
};

}  // namespace Framework::Logic::Component

class DirToAngle final : public Host::Component {
    VELKO_CLASS(DirToAngle);

public:
    /// Turns `root` so that its x axis points along `Dir`.
    void ToAngle() const;

    Host::Ref<Host::RectLayout> root;
    Host::Vector2 Dir;
};
