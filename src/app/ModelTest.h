#pragma once

#include "host/ui/Text.h"

/// A developer's viewer for the children of the scene's object "Parent": the arrow keys go through them, dragging turns
/// the current one, and the wheel zooms. Without models it does nothing.
class ModelTest final : public Host::Component {
    VELKO_CLASS(ModelTest);

public:
    static constexpr float XSpeed = 250;
    static constexpr float YSpeed = 120;
    static constexpr float YMinLimit = -180;
    static constexpr float YMaxLimit = 180;

    /// Takes one whole turn off an angle that is beyond one, and then clamps it.
    [[nodiscard]] static float ClampAngle(float angle, float min, float max);

    void ToNextModel() { Step(1); }
    void ToPrevModel() { Step(-1); }

    /// Puts the camera's object where the current model is, and at the top of the scene.
    void UpdateCamera();
    void UpdateText() const;

    Host::Ref<Host::SceneObject> cameraNode;
    Host::Ref<Host::Text> m_textCount;
    Host::Ref<Host::Text> m_textName;

private:
    void OnStart() override;
    void OnFrame() override;

    /// Empty when there is none.
    [[nodiscard]] Host::Ref<Host::SceneObject> CurrentModel() const;
    void Step(int32_t by);
    void FollowDrag();

    Host::Ref<Host::SceneObject> m_parent;
    int32_t m_modelCount = 0;
    int32_t m_index = -1;
    bool m_isStartMouse = false;
    Host::Vector2 m_mouseLastPos;
    float m_currentX = 0;
    float m_currentY = 0;
};
