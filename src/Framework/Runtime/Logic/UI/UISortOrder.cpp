/*
 * Copies the sorting layer and the offset order of a followed canvas to its followers. `OnStart`
 * finds the canvas and applies the order once; `OnFrame` applies it again when the sum differs
 * from the cached `_cur_order`.
 */
#include "Framework/Runtime/Logic/UI/UISortOrder.h"

#include "host/rendering/Renderer.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(UISortOrder, Host::Component) { VELKO_FIELDS(target, particleParent, canvas, orderOffset); }

int32_t UISortOrder::curOrder() {
    if (_cur_order < 0 && TargetCanvas()) _cur_order = TargetCanvas()->sortingOrder + orderOffset;
    return _cur_order;
}

void UISortOrder::UpdateSortOrder() {
    const auto followed = TargetCanvas();
    if (!followed) return;
    const auto sort = [layer = followed->sortingLayer, order = curOrder()](auto& follower) {
        follower.sortingLayer = layer;
        follower.sortingOrder = order;
    };
    if (target && particleParent) {
        for (const auto& renderer : particleParent->GetComponentsInChildren<Host::Renderer>()) sort(*renderer);
    }
    if (canvas) {
        canvas->overrideSorting = true;
        sort(*canvas);
    }
}

void UISortOrder::OnStart() {
    // The search starts at the parent, so that a canvas on this object itself is not the one
    // found.
    if (!target && Owner()->Parent()) parentCanvas = Owner()->Parent()->GetComponentInParent<Host::Canvas>();
    UpdateSortOrder();
}

void UISortOrder::OnFrame() {
    // A canvas that followed itself would rise without end.
    const auto followed = TargetCanvas();
    if (!followed || followed == canvas || _cur_order == followed->sortingOrder + orderOffset) return;
    // Has to come first, as `UpdateSortOrder` reads the cached order: with offset 2, a followed
    // canvas going from 5 to 8 moves it from 7 to 10.
    _cur_order = followed->sortingOrder + orderOffset;
    UpdateSortOrder();
}

}  // namespace Framework::Logic::UI
