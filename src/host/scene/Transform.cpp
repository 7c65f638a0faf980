/*
 * Works out world poses by recursing through the parents, with nothing cached, so the cost of each
 * call grows with the depth. Setters convert a world value into the parent's space and store only
 * the local one.
 */
#include "host/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include "host/scene/SceneObject.h"

namespace Host {
namespace {

// A zero scale gives 0 instead of a division by zero: (6, 4, 5) by (2, 0, 1) is (3, 0, 5).
Vector3 Unscaled(Vector3 value, Vector3 scale) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

}  // namespace

VELKO_DESCRIBE(Transform, Component) {
    type.Field("localPosition", &Transform::m_localPosition);
    VELKO_FIELDS(localRotation, localScale);
    type.Property("localEulerAngles", nullptr, &Transform::SetLocalEulerAngles);
}

Ref<Transform> Transform::Parent() const {
    const Ref<SceneObject> parent = Owner()->Parent();
    return parent ? parent->GetTransform() : nullptr;
}

void Transform::Rotate(Vector3 degrees) { localRotation = glm::normalize(localRotation * FromEulerAngles(degrees)); }

Vector3 Transform::Position() const { return TransformPoint({}); }

void Transform::SetPosition(Vector3 position) {
    // Under an unturned parent at x = 10 with scale 2, world x = 16 becomes local x = 3.
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const { return Parent() ? Parent()->Rotation() * localRotation : localRotation; }

void Transform::SetRotation(Quaternion rotation) {
    localRotation = Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation;
}

Vector3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * localScale : localScale; }

void Transform::SetWorldScale(Vector3 scale) {
    const Vector3 outer = Parent() ? Parent()->WorldScale() : Vector3(1);
    // If any outer axis is 0, no local scale could give the wanted one, and the old scale stays.
    if (outer.x != 0 && outer.y != 0 && outer.z != 0) localScale = scale / outer;
}

Matrix Transform::LocalToParent() const {
    Matrix matrix = glm::mat4_cast(localRotation);
    // Scaling the columns applies the scale before the rotation; column 3 then adds the position.
    for (int axis = 0; axis < 3; ++axis) matrix[axis] *= localScale[axis];
    matrix[3] = Vector4(LocalPosition(), 1);
    return matrix;
}

Matrix Transform::LocalToWorld() const {
    return Parent() ? Parent()->LocalToWorld() * LocalToParent() : LocalToParent();
}

Vector3 Transform::TransformPoint(Vector3 local) const { return LocalToWorld() * Vector4(local, 1); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
    // Undoes the chain from the top down, step by step, because a matrix with a zero scale has no
    // inverse.
    const Vector3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    return Unscaled(glm::inverse(localRotation) * (inParent - LocalPosition()), localScale);
}

}  // namespace Host
