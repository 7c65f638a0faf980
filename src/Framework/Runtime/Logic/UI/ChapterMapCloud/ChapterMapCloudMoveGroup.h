#pragma once

#include <vector>

#include "host/ui/RectLayout.h"

namespace Framework::Logic::UI::ChapterMapCloud {

/// Lets given clouds drift, and brings those that leave the screen back in at the other side.
class ChapterMapCloudMoveGroup final : public Host::Component {
    VELKO_CLASS(ChapterMapCloudMoveGroup);

public:
    using Rects = std::vector<Host::Ref<Host::RectLayout>>;

    /// Scatters them, as waking does the authored ones.
    void SetChildList(Rects clouds);
    void ClearChildList() { Clouds.clear(); }
    void RandomPosOffset(const Rects& clouds) const;

    Rects Clouds;
    Host::Vector2 MoveSpeed{30, -5};
    Host::Vector2 RandomPosOffsetMin;
    Host::Vector2 RandomPosOffsetMax;

private:
    void OnWake() override { RandomPosOffset(Clouds); }
    void OnFrame() override;
};

}  // namespace Framework::Logic::UI::ChapterMapCloud
