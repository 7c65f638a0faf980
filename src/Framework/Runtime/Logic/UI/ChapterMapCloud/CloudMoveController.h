#pragma once

#include <random>
#include <vector>

#include "host/scene/SceneObject.h"

namespace Framework::Logic::UI::ChapterMapCloud {

/// Makes clouds between two corners and lets them drift. One that passes the right or the lower edge comes back at the
/// left, at another height and size. They are destroyed with it.
class CloudMoveController final : public Host::Component {
    VELKO_CLASS(CloudMoveController);

public:
    std::vector<Host::Ref<Host::SceneObject>> m_prefabs;  ///< The objects to copy, which may be inactive.
    Host::Ref<Host::Transform> m_topLeft;
    Host::Ref<Host::Transform> m_bottomRight;
    float m_scaleMin = 0.5F;
    float m_scaleMax = 1;
    int32_t m_count = 5;
    Host::Vector3 m_speed{30, -5, 0};  ///< In hundredths of a world unit a second.

private:
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    [[nodiscard]] float Between(float from, float to);

    /// Gives a cloud a random height and size.
    void Place(Host::Transform& cloud, bool atLeftEdge);

    std::vector<Host::Ref<Host::SceneObject>> m_clouds;
    std::minstd_rand m_random;
};

}  // namespace Framework::Logic::UI::ChapterMapCloud
