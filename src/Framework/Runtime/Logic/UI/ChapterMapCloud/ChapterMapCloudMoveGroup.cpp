/*
 * Scatters a list of clouds by random offsets and moves them every frame; the list can be authored
 * or replaced while running.
 */
#include "Framework/Runtime/Logic/UI/ChapterMapCloud/ChapterMapCloudMoveGroup.h"

#include "Framework/Runtime/Logic/Utility/UI.h"
#include "host/loop/Time.h"
#include "host/math/Random.h"

namespace Framework::Logic::UI::ChapterMapCloud {

VELKO_DESCRIBE(ChapterMapCloudMoveGroup, Host::Component) {
    VELKO_FIELDS(Clouds, MoveSpeed, RandomPosOffsetMin, RandomPosOffsetMax);
}

void ChapterMapCloudMoveGroup::SetChildList(Rects clouds) {
    Clouds = std::move(clouds);
    RandomPosOffset(Clouds);
}

// Adds the offset to the current position, so a second call on the same clouds shifts them
// further. Empty references are skipped.
void ChapterMapCloudMoveGroup::RandomPosOffset(const Rects& clouds) const {
    for (const auto& cloud : clouds) {
        if (!cloud) continue;
        Host::Vector2 position = cloud->AnchoredPosition();
        position.x += Host::Random::Range(RandomPosOffsetMin.x, RandomPosOffsetMax.x);
        position.y += Host::Random::Range(RandomPosOffsetMin.y, RandomPosOffsetMax.y);
        cloud->SetAnchoredPosition(position);
    }
}

void ChapterMapCloudMoveGroup::OnFrame() {
    for (const auto& cloud : Clouds) {
        // Scaling by the frame time makes MoveSpeed a distance per second, whatever the frame
        // rate.
        if (cloud) Utility::UI::MoveUIInScreen(cloud, MoveSpeed * Host::Time::DeltaTime());
    }
}

}  // namespace Framework::Logic::UI::ChapterMapCloud
