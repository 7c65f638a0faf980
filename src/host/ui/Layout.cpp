/*
 * Sizes and places rectangles through controllers that sit in one shared list while they are
 * enabled. ApplyAll goes through that list from the deepest object up, so that a parent measures
 * children whose own controllers have already run, and ApplyBelow does so for one subtree at once.
 * A RowLayout is also a layout element, so a SizeFitter on its object can ask it for the room its
 * children need.
 */
#include "host/ui/Layout.h"

#include <algorithm>

namespace Host {
namespace {

/// The running controllers, the deepest first once sorted.
struct Controllers {
    std::vector<Ref<LayoutController>> running;
    // Cleared when a controller is added or its ancestry changes. Removing one leaves the others
    // in order, so OnDisable need not touch it.
    bool sorted = true;
};

Controllers& TheControllers() {
    static auto& controllers = *new Controllers;
    return controllers;
}

// Counts the object and its ancestors: 0 for an empty reference, 1 for a root, 2 for its child.
int32_t DepthOf(Ref<SceneObject> object) { return object ? 1 + DepthOf(object->Parent()) : 0; }

template <class Visitor>
void ForEachActiveChild(const SceneObject& object, Visitor visit) {
    for (int32_t index = 0; index < object.ChildCount(); ++index) {
        const Ref<RectLayout> child = RectLayout::Of(object.Child(index));
        if (child && child->Owner()->ActiveSelf()) visit(*child);
    }
}

}  // namespace

VELKO_DESCRIBE(LayoutController, Component) {}
VELKO_DESCRIBE(SizeFitter, LayoutController) { VELKO_FIELDS(fitWidth, fitHeight); }
VELKO_DESCRIBE(RowLayout, LayoutController) { VELKO_FIELDS(spacing, padding); }

void LayoutController::OnEnable() {
    TheControllers().running.emplace_back(this);
    TheControllers().sorted = false;
}

void LayoutController::OnDisable() { std::erase(TheControllers().running, this); }
void LayoutController::OnParentChanged() { TheControllers().sorted = false; }

void LayoutController::ApplyBelow(Ref<SceneObject> object) {
    const auto controllers = object->GetComponentsInChildren<LayoutController>();
    for (auto each = controllers.rbegin(); each != controllers.rend(); ++each) {
        const Ref<RectLayout> rect = RectLayout::Of((*each)->Owner());
        if (rect && (*each)->IsRunning()) (*each)->Apply(*rect);
    }
}

void LayoutController::ApplyAll() {
    Controllers& controllers = TheControllers();
    if (!std::exchange(controllers.sorted, true)) {
        std::ranges::sort(controllers.running, std::greater(), [](const auto& each) { return DepthOf(each->Owner()); });
    }
    for (const Ref<LayoutController>& controller : controllers.running) {
        if (const Ref<RectLayout> rect = RectLayout::Of(controller->Owner())) controller->Apply(*rect);
    }
}

void SizeFitter::Apply(RectLayout& rect) {
    for (const auto& component : Owner()->Components()) {
        auto* element = dynamic_cast<ILayoutElement*>(component.get());
        if (!element || !component->IsRunning()) continue;
        // Width goes first, because the preferred height is the one at the current width.
        if (fitWidth) rect.SetSizeWithCurrentAnchors(RectLayout::Axis::Horizontal, element->PreferredWidth());
        if (fitHeight) rect.SetSizeWithCurrentAnchors(RectLayout::Axis::Vertical, element->PreferredHeight());
        return;
    }
}

Vector2 RowLayout::ContentSize() const {
    Vector2 size;
    float gap = 0;
    ForEachActiveChild(*Owner(), [&](const RectLayout& child) {
        const Rect rect = child.GetRect();
        // The gap is zero for the first child and the spacing after it: widths 30 and 50 with
        // spacing 10 make 30 + 60 = 90.
        size = {size.x + std::exchange(gap, spacing) + rect.width, std::max(size.y, rect.height)};
    });
    return size;
}

void RowLayout::Apply(RectLayout& /*rect*/) {
    float left = -ContentSize().x / 2;
    ForEachActiveChild(*Owner(), [&](RectLayout& child) {
        // Read before the anchors change, since a stretched child's size depends on them. With
        // both anchors in one point, the size delta is the whole size.
        const Rect rect = child.GetRect();
        child.SetAnchorMin({0.5F, 0.5F});
        child.SetAnchorMax({0.5F, 0.5F});
        child.SetSizeDelta(rect.Size());
        // Subtracting rect.x turns a left edge into a pivot position. For the row of 90, left
        // starts at -45, and a child 30 wide with a central pivot has rect.x -15, so it lands at
        // -30.
        child.SetAnchoredPosition({left - rect.x, -rect.Center().y});
        left += rect.width + spacing;
    });
}

}  // namespace Host
