#pragma once

#include "host/math/AnimationCurve.h"
#include "host/scene/Component.h"

/// Scrolls the main texture of each material of the renderer on its object.
class RevarUvAnimation final : public Host::Component {
    VELKO_CLASS(RevarUvAnimation);

public:
    /// Switched off, it disables itself in its next frame, and keeps its offset.
    [[nodiscard]] bool isEnable() const { return _isEnable; }
    void SetIsEnable(bool enable);

    /// One step, as each frame makes.
    void UpdateFrame();

    float fTilingX = 1;
    float fTilingY = 1;
    float fStartOffsetX = 0;
    float fStartOffsetY = 0;
    float fScrollSpeedX = 0;
    float fScrollSpeedY = 0;

    /// With 0 the speed is for each second. Otherwise it is for each step, times the curve at the host's time over
    /// this.
    float fDurationTime = 0;
    Host::AnimationCurve scrollCurve = Host::AnimationCurve::Linear(0, 0, 1, 1);

private:
    void OnWake() override;
    void OnFrame() override;

    float offsetX = 0;
    float offsetY = 0;
    bool _isEnable = true;
};
