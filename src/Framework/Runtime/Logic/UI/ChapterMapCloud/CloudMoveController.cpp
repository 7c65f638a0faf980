/*
 * Creates a number of clouds from randomly chosen originals, moves them each frame and reuses
 * those that drift out. Place serves both the first scattering and the return to the left edge.
 * The two corner transforms bound the area and are read anew each time, so they may move.
 */
#include "Framework/Runtime/Logic/UI/ChapterMapCloud/CloudMoveController.h"

#include <chrono>

#include "host/loop/Time.h"
#include "host/scene/Template.h"

namespace Framework::Logic::UI::ChapterMapCloud {

VELKO_DESCRIBE(CloudMoveController, Host::Component) {
    VELKO_FIELDS(m_prefabs, m_topLeft, m_bottomRight, m_scaleMin, m_scaleMax, m_count, m_speed);
}

void CloudMoveController::OnStart() {
    m_random.seed(static_cast<uint32_t>(std::chrono::system_clock::now().time_since_epoch().count()));
    for (int32_t turn = 0; turn < m_count && !m_prefabs.empty(); ++turn) {
        // The distribution includes both ends, hence the minus one; the loop's check for an empty
        // list keeps that from wrapping round.
        const auto original = m_prefabs[std::uniform_int_distribution<size_t>(0, m_prefabs.size() - 1)(m_random)];
        // An empty entry still uses up its turn, so fewer than m_count clouds may appear.
        if (!original) continue;
        const auto cloud = Host::Instantiate(original, Owner());
        Place(*cloud->GetTransform(), false);
        // A copy of an inactive original is inactive too; it is switched on once it has its place.
        cloud->SetActive(true);
        m_clouds.push_back(cloud);
    }
}

void CloudMoveController::OnFrame() {
    for (const auto& cloud : m_clouds) {
        if (!cloud) continue;
        Host::Transform& transform = *cloud->GetTransform();
        // A speed of 30 moves a cloud 0.3 units in a second.
        const Host::Vector3 position = transform.Position() + m_speed * Host::Time::DeltaTime() / 100.0F;
        transform.SetPosition(position);
        // Without both corners there is no edge to test, and the clouds drift on.
        if (!m_topLeft || !m_bottomRight) continue;
        const Host::Vector3 limit = m_bottomRight->Position();
        if (position.x > limit.x || position.y < limit.y) Place(transform, true);
    }
}

void CloudMoveController::OnDestroy() {
    for (const auto& cloud : std::exchange(m_clouds, {})) Host::Destroy(cloud);
}

// `from` may be the larger one: from 10 to -10, a draw of 0.25 gives 5.
float CloudMoveController::Between(float from, float to) {
    return from + (to - from) * std::uniform_real_distribution<float>()(m_random);
}

void CloudMoveController::Place(Host::Transform& cloud, bool atLeftEdge) {
    // Used as it is when a corner is missing, so clouds then start at the controller.
    Host::Vector3 position = GetTransform()->Position();
    if (m_topLeft && m_bottomRight) {
        const Host::Vector3 topLeft = m_topLeft->Position();
        const Host::Vector3 bottomRight = m_bottomRight->Position();
        position.x = atLeftEdge ? topLeft.x : Between(bottomRight.x, topLeft.x);
        position.y = Between(bottomRight.y, topLeft.y);
        position.z = 0;
    }
    cloud.SetPosition(position);
    cloud.localScale = Host::Vector3(Between(m_scaleMin, m_scaleMax));
}

}  // namespace Framework::Logic::UI::ChapterMapCloud
