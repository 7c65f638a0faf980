/*
 * Registers the list components and finds a row's corner within the viewport by way of world
 * space.
 */
#include "host/ui/ListView.h"

namespace Host {

VELKO_DESCRIBE(ListItem, Component) {}
VELKO_DESCRIBE(ListView, Component) { VELKO_FIELDS(viewport, vertical); }

Vector2 ListView::ItemCornerInViewport(const ListItem& item, ItemCorner corner) const {
    const Vector3 world = RectLayout::Of(item.Owner())->WorldCorners().at(static_cast<size_t>(corner));
    const Rect window = Viewport()->GetRect();
    // In a window whose top is at y 100, a corner at y 70 gives -30.
    return Vector2(Viewport()->InverseTransformPoint(world)) - Vector2(window.x, window.Max().y);
}

}  // namespace Host
