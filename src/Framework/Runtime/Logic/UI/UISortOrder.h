#pragma once

#include "host/ui/Graphic.h"

namespace Framework::Logic::UI {

/// Keeps a nested canvas and some renderers `orderOffset` above another canvas, also when that one's order changes.
class UISortOrder final : public Host::Component {
    VELKO_CLASS(UISortOrder);

public:
    /// -1 while there has been no canvas to follow.
    [[nodiscard]] int32_t curOrder();
    void UpdateSortOrder();

    Host::Ref<Host::Graphic> target;  ///< Its canvas is followed; without it, the first one above this object.
    Host::Ref<Host::SceneObject> particleParent;  ///< The renderers below it follow, if there is a `target`.
    Host::Ref<Host::Canvas> canvas;
    int32_t orderOffset = 0;

private:
    void OnStart() override;
    void OnFrame() override;

    [[nodiscard]] Host::Ref<Host::Canvas> TargetCanvas() const { return target ? target->GetCanvas() : parentCanvas; }

    int32_t _cur_order = -1;
    Host::Ref<Host::Canvas> parentCanvas;
};

}  // namespace Framework::Logic::UI
