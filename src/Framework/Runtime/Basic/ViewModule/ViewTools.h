#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Runtime/Logic/Component/ComponentRegister/ComponentRegister.h"

/// How screen code finds its parts. What is not found is empty.
namespace Framework::ViewTools {

using Object = Host::Ref<Host::SceneObject>;
using Register = Host::Ref<Logic::Component::ComponentRegister>;

/// The root and all below it, active or not, depth first. In the map, of two with one name the later counts.
[[nodiscard]] std::vector<Object> GetAllGameObjects(Object root);
[[nodiscard]] Core::OrderedMap<std::string, Object> CollectAllGameObjects(Object root);

/// Follows names separated by "/". An empty path gives the transform itself.
[[nodiscard]] Host::Ref<Host::Transform> GetFindChild(Host::Ref<Host::Transform> transform, std::string_view path);

template <class T>
[[nodiscard]] Host::Ref<T> GetChildComponent(Object object, std::string_view path) {
    const auto child = object ? GetFindChild(object->GetTransform(), path) : nullptr;
    return child ? child->Owner()->template GetComponent<T>() : nullptr;
}

/// No register, or an empty name, is logged as an error.
[[nodiscard]] Object GetRegedGameObject(Register componentRegister, std::string_view name);

template <class T>
[[nodiscard]] Host::Ref<T> GetRegComponent(Register componentRegister, std::string_view name) {
    const Object object = GetRegedGameObject(componentRegister, name);
    return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace Framework::ViewTools
