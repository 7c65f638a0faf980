#pragma once

#include "host/ui/RectLayout.h"

namespace Host {

/// A component that knows how large its object would like to be.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;

    [[nodiscard]] virtual float PreferredWidth() = 0;

    /// At the width that it has now.
    [[nodiscard]] virtual float PreferredHeight() = 0;
};

/// A component that sizes or places rectangles. The frame applies all that run, before it builds meshes.
class LayoutController : public Component {
    VELKO_CLASS(LayoutController);

public:
    /// Applies those at and below an object now, the innermost first.
    static void ApplyBelow(Ref<SceneObject> object);

    /// For `Canvases`. They are sorted by depth again only when one starts or an object above one moves.
    static void ApplyAll();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnParentChanged() override;

    /// Must not add, move or destroy objects.
    virtual void Apply(RectLayout& rect) = 0;
};

/// Gives its object the size that the object's first running layout element prefers.
class SizeFitter final : public LayoutController {
    VELKO_CLASS(SizeFitter);

public:
    bool fitWidth = true;
    bool fitHeight = false;

private:
    void Apply(RectLayout& rect) override;
};

/// Puts its active children side by side at their own sizes, centred in its rectangle, and prefers just the room that
/// they need.
class RowLayout final : public LayoutController, public ILayoutElement {
    VELKO_CLASS(RowLayout);

public:
    [[nodiscard]] float PreferredWidth() override { return ContentSize().x + 2 * padding.x; }
    [[nodiscard]] float PreferredHeight() override { return ContentSize().y + 2 * padding.y; }

    float spacing = 0;
    Vector2 padding;  ///< On each side.

private:
    void Apply(RectLayout& rect) override;
    [[nodiscard]] Vector2 ContentSize() const;
};

}  // namespace Host
