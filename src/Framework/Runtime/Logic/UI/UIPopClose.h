#pragma once

#include <vector>

#include "host/ui/Canvases.h"

namespace Framework::Logic::UI {

/// Deactivates its object when a finger or the left mouse button comes down on anything outside it.
class UIPopClose final : public Host::Component {
    VELKO_CLASS(UIPopClose);

    void OnFrame() override;
    void CloseIfOutside(Host::Vector2 screenPoint);

    std::vector<Host::RaycastHit> _cacheList;
};

}  // namespace Framework::Logic::UI
