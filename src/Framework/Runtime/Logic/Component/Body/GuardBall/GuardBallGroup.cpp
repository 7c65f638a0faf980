/*
 * Sets the active children on a circle and turns the owner every frame, which carries them round.
 * A layout is done on request, through the flag or a direct call, so a change of children or
 * radius does not show until then.
 */
#include "Framework/Runtime/Logic/Component/Body/GuardBall/GuardBallGroup.h"

#include <cmath>

#include <glm/trigonometric.hpp>

#include "host/loop/Time.h"

namespace Framework::Logic::Component {

VELKO_DESCRIBE(GuardBallGroup, Host::Component) { VELKO_FIELDS(m_rotationSpeed, m_isPause, m_radius, debuglayout); }

void GuardBallGroup::LayoutChildren() const {
    auto balls = Owner()->Children();
    // Inactive children go before the count is taken, so they leave no gaps.
    std::erase_if(balls, [](const auto& ball) { return !ball->ActiveSelf(); });
    for (size_t index = 0; index < balls.size(); ++index) {
        // With four balls, index 1 gives 90 degrees, which lies on the z axis.
        const float angle = glm::radians(360 * static_cast<float>(index) / static_cast<float>(balls.size()));
        balls[index]->GetTransform()->SetLocalPosition(Host::Vector3(std::cos(angle), 0, std::sin(angle)) * m_radius);
    }
}

void GuardBallGroup::OnFrame() {
    if (m_isPause) return;
    // Clears the flag as it reads it; during a pause the request waits.
    if (std::exchange(debuglayout, false)) LayoutChildren();
    GetTransform()->Rotate({0, m_rotationSpeed * Host::Time::DeltaTime(), 0});
}

}  // namespace Framework::Logic::Component
