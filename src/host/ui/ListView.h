#pragma once

#include "host/ui/RectLayout.h"

namespace Host {

/// Marks a row of a list view.
class ListItem final : public Component {
    VELKO_CLASS(ListItem);
};

enum class ItemCorner : int32_t { LeftBottom, LeftTop, RightTop, RightBottom };

/// The window through which a list's rows are seen. Whoever owns the rows places and moves them.
class ListView final : public Component {
    VELKO_CLASS(ListView);

public:
    /// `viewport`, or else its own rectangle; empty when there is neither.
    [[nodiscard]] Ref<RectLayout> Viewport() const { return viewport ? viewport : RectLayout::Of(Owner()); }

    /// Along the direction in which it scrolls.
    [[nodiscard]] float ViewportSize() const { return Viewport()->GetRect().Size()[vertical ? 1 : 0]; }

    /// In the viewport's units, from its upper-left corner: what lies below its top edge has a negative y.
    [[nodiscard]] Vector2 ItemCornerInViewport(const ListItem& item, ItemCorner corner) const;

    Ref<RectLayout> viewport;
    bool vertical = true;
};

}  // namespace Host
