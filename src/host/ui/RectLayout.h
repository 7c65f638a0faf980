#pragma once

#include <array>
#include <optional>

#include "host/scene/SceneObject.h"

namespace Host {

class Camera;

/// The transform of a user-interface object: a rectangle that follows its parent's. Nothing is cached, so every answer
/// is up to date at once.
///
/// The anchors are two points of the parent's rectangle, as fractions of it. The rectangle is as large as the space
/// between them plus `sizeDelta`, and its pivot lies `anchoredPosition` away from the same fraction of that space.
/// Of an authored "localPosition" only z counts; "offsetMin", "offsetMax" and "stretch" can be authored too.
class RectLayout final : public Transform {
    VELKO_CLASS(RectLayout);

public:
    enum class Axis : int32_t { Horizontal, Vertical };

    RectLayout() : Transform(Role::RectLayout) {}

    /// Empty for an object with a plain transform.
    [[nodiscard]] static Ref<RectLayout> Of(Ref<SceneObject> object);

    /// The rectangle in its own space, whose origin is the pivot.
    [[nodiscard]] Rect GetRect() const { return RectWithin(ParentRect()); }

    /// Where the pivot lies in the parent's space.
    [[nodiscard]] Vector3 LocalPosition() const override { return PositionWithin(ParentRect()); }
    void SetLocalPosition(Vector3 position) override;

    /// The same two, for a walk from the top that has the parent's rectangle at hand.
    [[nodiscard]] Rect RectWithin(const Rect& parent) const;
    [[nodiscard]] Vector3 PositionWithin(const Rect& parent) const;

    /// The lower-left corner from the lower-left anchor, and the upper-right one from the other. Setting one leaves the
    /// other where it is.
    [[nodiscard]] Vector2 OffsetMin() const { return anchoredPosition - sizeDelta * pivot; }
    [[nodiscard]] Vector2 OffsetMax() const { return OffsetMin() + sizeDelta; }
    void SetOffsetMin(Vector2 offset) { SetOffsets(offset, OffsetMax()); }
    void SetOffsetMax(Vector2 offset) { SetOffsets(OffsetMin(), offset); }

    /// Anchors it to the whole parent, inset at the left, bottom, right and top.
    void Stretch(Vector4 insets = {});

    void SetSizeWithCurrentAnchors(Axis axis, float size);

    /// Bottom left, top left, top right, bottom right.
    [[nodiscard]] std::array<Vector3, 4> WorldCorners() const;

    /// The point of its plane that is seen at a point of the screen; none when the plane is seen edge on or has no
    /// size. `camera` is the one that draws it, and empty for an overlay.
    [[nodiscard]] std::optional<Vector2> ScreenToLocalPoint(Vector2 screenPoint, Ref<Camera> camera = {}) const;

    Vector2 anchorMin{0.5F, 0.5F};
    Vector2 anchorMax{0.5F, 0.5F};
    Vector2 pivot{0.5F, 0.5F};
    Vector2 anchoredPosition;
    Vector2 sizeDelta{100, 100};

private:
    [[nodiscard]] Rect ParentRect() const;
    void SetOffsets(Vector2 min, Vector2 max);
};

/// The point of the plane z = 0 that `toScreen` maps to `screenPoint`, if there is just one.
[[nodiscard]] std::optional<Vector2> Unproject(const Matrix& toScreen, Vector2 screenPoint);

}  // namespace Host
