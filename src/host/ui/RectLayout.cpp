/*
 * Works out rectangles from anchors, pivot, anchored position and size delta whenever they are
 * asked for, climbing through the parents each time. Changes of shape pass through Reshaped, which
 * queues the rectangle with the canvases, while a mere move does not. World corners and screen
 * points build on the same rectangle and the world matrix.
 */
#include "host/ui/RectLayout.h"

#include <glm/common.hpp>

#include "host/display/Camera.h"
#include "host/ui/Canvases.h"

namespace Host {

VELKO_DESCRIBE(RectLayout, Transform) {
    // Fields, so that they are cloned: what is read or cloned into a rectangle lands before it runs, and so before the
    // canvases look at it.
    type.Field("anchorMin", &RectLayout::m_anchorMin);
    type.Field("anchorMax", &RectLayout::m_anchorMax);
    type.Field("pivot", &RectLayout::m_pivot);
    type.Field("anchoredPosition", &RectLayout::m_anchoredPosition);
    type.Field("sizeDelta", &RectLayout::m_sizeDelta);
    type.Property("offsetMin", nullptr, &RectLayout::SetOffsetMin);
    type.Property("offsetMax", nullptr, &RectLayout::SetOffsetMax);
    type.Property("stretch", nullptr, &RectLayout::Stretch);
}

Ref<RectLayout> RectLayout::Of(Ref<SceneObject> object) {
    Transform* transform = object ? object->GetTransform().Get() : nullptr;
    // The role check is what makes the static cast valid.
    return transform && transform->GetRole() == Role::RectLayout ? static_cast<RectLayout*>(transform) : nullptr;
}

Rect RectLayout::ParentRect() const {
    const Ref<RectLayout> parent = Of(Owner()->Parent());
    return parent ? parent->GetRect() : Rect();
}

Rect RectLayout::RectWithin(const Rect& parent) const {
    // Anchors 0 and 1 across a parent 200 wide, with a size delta of -20, give a width of 180, and
    // a central pivot then puts x at -90.
    const Vector2 size = (m_anchorMax - m_anchorMin) * parent.Size() + m_sizeDelta;
    return {-m_pivot.x * size.x, -m_pivot.y * size.y, size.x, size.y};
}

Vector3 RectLayout::PositionWithin(const Rect& parent) const {
    const Vector2 anchor = parent.Min() + glm::mix(m_anchorMin, m_anchorMax, m_pivot) * parent.Size();
    return {anchor + m_anchoredPosition, Transform::LocalPosition().z};
}

void RectLayout::SetLocalPosition(Vector3 position) {
    Transform::SetLocalPosition({0, 0, position.z});
    // With the offset at zero, LocalPosition gives the bare anchor point, and the difference from
    // it is the offset wanted: anchor point 30 and position 50 give 20.
    m_anchoredPosition = {};
    m_anchoredPosition = Vector2(position - LocalPosition());
}

void RectLayout::SetOffsets(Vector2 min, Vector2 max) {
    SetSizeDelta(max - min);
    // Relies on the size delta set just above. Offsets 10 and 30 give a size delta of 20 and, with
    // a central pivot, a position of 20.
    m_anchoredPosition = min + m_sizeDelta * m_pivot;
}

void RectLayout::Stretch(Vector4 insets) {
    SetAnchorMin({0, 0});
    SetAnchorMax({1, 1});
    // Right and top insets are negated because those offsets point outwards from the upper-right
    // anchor.
    SetOffsets({insets.x, insets.y}, {-insets.z, -insets.w});
}

void RectLayout::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const auto index = static_cast<int>(axis);
    Vector2 sizeDelta = m_sizeDelta;
    // Takes off what the anchors already span: a size of 150 under a fully stretched parent of 200
    // needs -50.
    sizeDelta[index] = size - ((m_anchorMax - m_anchorMin) * ParentRect().Size())[index];
    SetSizeDelta(sizeDelta);
}

void RectLayout::Reshaped() {
    // While the flag is set, further changes add nothing to the queue. A rectangle that is not
    // running yet is reported by OnEnable instead.
    if (IsRunning() && !queuedForCanvases) queuedForCanvases = Canvases::Reshaped(this);
}

std::array<Vector3, 4> RectLayout::WorldCorners() const {
    const Matrix toWorld = LocalToWorld();
    const Rect rect = GetRect();
    const auto corner = [&](float x, float y) { return Vector3(toWorld * Vector4(x, y, 0, 1)); };
    const Vector2 max = rect.Max();
    return {corner(rect.x, rect.y), corner(rect.x, max.y), corner(max.x, max.y), corner(max.x, rect.y)};
}

std::optional<Vector2> RectLayout::ScreenToLocalPoint(Vector2 screenPoint, Ref<Camera> camera) const {
    // Without a camera, world coordinates are taken as screen coordinates.
    return Unproject(camera ? camera->WorldToScreen() * LocalToWorld() : LocalToWorld(), screenPoint);
}

std::optional<Vector2> Unproject(const Matrix& toScreen, Vector2 screenPoint) {
    // Two linear equations, alongX * x + alongY * y + origin = 0, solved by Cramer's rule.
    const auto column = [&](int index) { return Vector2(toScreen[index]) - screenPoint * toScreen[index].w; };
    const auto cross = [](Vector2 left, Vector2 right) { return left.x * right.y - left.y * right.x; };
    // Column 2 is left out, as z is 0 on the plane. Weighting the screen point by w in each column
    // keeps the equations linear under perspective.
    const Vector2 alongX = column(0);
    const Vector2 alongY = column(1);
    const Vector2 origin = column(3);
    const float determinant = cross(alongX, alongY);
    // The two axes then fall on one line or shrink to nothing, so no single point answers.
    if (determinant == 0) return std::nullopt;
    return Vector2(cross(alongY, origin), cross(origin, alongX)) / determinant;
}

}  // namespace Host
