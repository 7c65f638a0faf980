#pragma once

#include "host/scene/SceneObject.h"

namespace Framework::Logic::Component {

/// A ring of objects that turns about its y axis.
class GuardBallGroup final : public Host::Component {
    VELKO_CLASS(GuardBallGroup);

public:
    /// Spreads its active children evenly round the ring, from the x axis towards the z axis.
    void LayoutChildren() const;

    float m_rotationSpeed = 0;  ///< Degrees a second.
    bool m_isPause = false;
    float m_radius = 1;
    bool debuglayout = false;  ///< Has the next frame lay the children out.

private:
    void OnFrame() override;
};

}  // namespace Framework::Logic::Component
