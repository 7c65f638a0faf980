#pragma once

#include "host/rendering/Renderer.h"

namespace Framework::Logic::Component {

/// Gives a renderer its order each time it is enabled or disabled.
class SortingOrderController final : public Host::Component {
    VELKO_CLASS(SortingOrderController);

public:
    int32_t m_sortingOrder = 10000;
    Host::Ref<Host::Renderer> m_render;

private:
    void OnEnable() override { Sort(); }
    void OnDisable() override { Sort(); }
    void Sort() const;
};

}  // namespace Framework::Logic::Component
