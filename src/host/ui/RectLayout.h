#pragma once

#include <array>
#include <optional>
#include <utility>

#include "host/scene/SceneObject.h"

namespace Host {

class Camera;

/// The transform of a user-interface object: a rectangle that follows its parent's. Nothing is cached, so every answer
/// is up to date at once. A setter that changes the rectangle's size or shape tells the canvases, which then look again
/// at the meshes at and below it, and only there.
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
    [[nodiscard]] Vector2 OffsetMin() const { return m_anchoredPosition - m_sizeDelta * m_pivot; }
    [[nodiscard]] Vector2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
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

    [[nodiscard]] Vector2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vector2 anchor) { Reshape(m_anchorMin, anchor); }
    [[nodiscard]] Vector2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vector2 anchor) { Reshape(m_anchorMax, anchor); }
    [[nodiscard]] Vector2 Pivot() const { return m_pivot; }
    void SetPivot(Vector2 pivot) { Reshape(m_pivot, pivot); }

    /// Moves it without changing its shape, so that no mesh is built again.
    [[nodiscard]] Vector2 AnchoredPosition() const { return m_anchoredPosition; }
    void SetAnchoredPosition(Vector2 position) { m_anchoredPosition = position; }

    [[nodiscard]] Vector2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vector2 size) { Reshape(m_sizeDelta, size); }

    /// For `Canvases`: set while a change to its shape waits for them to look at the meshes at and below it.
    bool queuedForCanvases = false;

private:
    void OnEnable() override { Reshaped(); }
    void OnParentChanged() override { Reshaped(); }

    [[nodiscard]] Rect ParentRect() const;
    void SetOffsets(Vector2 min, Vector2 max);
    void Reshape(Vector2& field, Vector2 value) {
        if (std::exchange(field, value) != value) Reshaped();
    }
    void Reshaped();

    Vector2 m_anchorMin{0.5F, 0.5F};
    Vector2 m_anchorMax{0.5F, 0.5F};
    Vector2 m_pivot{0.5F, 0.5F};
    Vector2 m_anchoredPosition;
    Vector2 m_sizeDelta{100, 100};
};

/// The point of the plane z = 0 that `toScreen` maps to `screenPoint`, if there is just one.
[[nodiscard]] std::optional<Vector2> Unproject(const Matrix& toScreen, Vector2 screenPoint);

}  // namespace Host
