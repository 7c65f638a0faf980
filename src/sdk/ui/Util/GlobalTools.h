#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/DateTime.h"
#include "core/io/File.h"
#include "host/graphics/Sprite.h"
#include "host/scene/Scene.h"
#include "host/ui/RectLayout.h"

/// Small operations on the scene, for screens. A search that finds nothing gives an empty handle, and one that fills a
/// list empties it first. Main thread only.
namespace Velko::UI::CN::GlobalTools {

using Object = Host::Ref<Host::SceneObject>;

/// A scene object, given as itself or by one of its components.
struct Node : Object {
    Node(Object object) : Object(object) {}

    template <std::derived_from<Host::Component> C>
    Node(Host::Ref<C> component) : Object(component->Owner()) {}
};

/// Of the loaded scenes, which leaves out the objects that survive scene changes. The list may be null.
void GetRootObjectsInAllScene(std::vector<Object>* list);

[[nodiscard]] inline Host::Ref<Host::RectLayout> rectLayout(Node node) { return Host::RectLayout::Of(node); }

/// Follows the path from the object's parent. For a top object, finds the one of that name in the active scene.
[[nodiscard]] Object FindBrother(Node node, std::string_view name);

[[nodiscard]] inline Object FindChildren(Node node, std::string_view name) { return node->Find(name); }

template <class T>
[[nodiscard]] Host::Ref<T> GetComponentByChild(Node node, std::string_view name) {
    const Object child = FindChildren(node, name);
    return child ? child->GetComponent<T>() : nullptr;
}

/// The first `T` of each direct child.
template <class T>
void GetComponentsInSons(Node node, std::vector<Host::Ref<T>>& list, bool includeInactive = false) {
    list.clear();
    for (const Object& child : node->Children()) {
        const auto component = child->GetComponent<T>();
        if (component && (includeInactive || child->ActiveSelf())) list.push_back(component);
    }
}

/// Every `T` of the active scene, also on inactive objects.
template <class T>
void FindObjectsOfType(std::vector<Host::Ref<T>>& list) {
    list.clear();
    for (const Object& root : Host::Scene::Active().Roots()) {
        const auto found = root->GetComponentsInChildren<T>(Host::Inactive::Include);
        list.insert(list.end(), found.begin(), found.end());
    }
}

inline void SetActiveInverse(Object object) { object->SetActive(!object->ActiveSelf()); }

[[nodiscard]] inline std::string FullName(Node node) { return node->Path(); }

// These two reach the object and all below it, active or not.

void SetLayerIncludeChildren(Object object, int32_t layer);
void ActivateCollider(Object object, bool active);

template <class T, class From>
[[nodiscard]] Host::Ref<T> Cast(const Host::Ref<From>& object) {
    return object.template As<T>();
}

template <class T, class From>
[[nodiscard]] std::shared_ptr<T> Cast(const std::shared_ptr<From>& object) {
    return std::dynamic_pointer_cast<T>(object);
}

/// As "2024/03/09 17:05:00".
[[nodiscard]] std::string ToDefaultDateString(Core::DateTime time);

/// Of the first network interface that has one.
[[nodiscard]] std::optional<std::string> GetMacAddress();

/// "#rrggbbaa", each channel cut and not rounded.
[[nodiscard]] std::string ToHexSystemString(Host::Color color);

/// A sprite of a PNG or JPEG file, with its pivot at the lower left. Null when there is no such file; a bad one throws.
[[nodiscard]] std::shared_ptr<Host::Sprite> LoadSprite(const Core::Path& path);

}  // namespace Velko::UI::CN::GlobalTools
