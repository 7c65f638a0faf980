#pragma once

#include "host/math/Geometry.h"
#include "host/scene/Component.h"

namespace Host {

/// Where an object is. Every object has exactly one: adding a subclass replaces it, and takes over its pose.
/// "Local" is relative to the parent; the rest is in the world, worked out on each call from the chain of parents.
class Transform : public Component {
    VELKO_CLASS(Transform);

public:
    Transform() = default;

    /// The transform of the parent object; empty at the top.
    [[nodiscard]] Ref<Transform> Parent() const;

    [[nodiscard]] virtual Vector3 LocalPosition() const { return m_localPosition; }
    virtual void SetLocalPosition(Vector3 position) { m_localPosition = position; }

    [[nodiscard]] Vector3 LocalEulerAngles() const { return ToEulerAngles(localRotation); }
    void SetLocalEulerAngles(Vector3 degrees) { localRotation = FromEulerAngles(degrees); }

    /// Turns it further, about its own axes.
    void Rotate(Vector3 degrees);

    [[nodiscard]] Vector3 Position() const;
    void SetPosition(Vector3 position);
    [[nodiscard]] Quaternion Rotation() const;
    void SetRotation(Quaternion rotation);

    /// The product of the scales down to here, which is the true scale unless a parent is both turned and stretched.
    [[nodiscard]] Vector3 WorldScale() const;

    [[nodiscard]] Matrix LocalToParent() const;
    [[nodiscard]] Matrix LocalToWorld() const;
    [[nodiscard]] Vector3 TransformPoint(Vector3 local) const;

    /// Along an axis that is scaled to nothing, the answer is 0.
    [[nodiscard]] Vector3 InverseTransformPoint(Vector3 world) const;

    Quaternion localRotation{1, 0, 0, 0};
    Vector3 localScale{1, 1, 1};

protected:
    explicit Transform(Role role) : Component(role) {}

private:
    friend class SceneObject;

    void SetWorldScale(Vector3 scale);

    Vector3 m_localPosition;
};

}  // namespace Host
