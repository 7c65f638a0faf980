#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "host/scene/Component.h"
#include "host/scene/Transform.h"

namespace Host {

class Scene;

/// Whether a search also looks at objects that are switched off.
enum class Inactive : bool { Skip, Include };

/// What stays the same when an object is given another parent.
enum class Keep : bool { LocalPose, WorldPose };

/// A node of the scene: a name, an ordered list of children, and components. Its parent or its scene owns it, and
/// everyone else holds a `Ref`. Main thread only.
class SceneObject final : public Core::Tracked {
    VELKO_CLASS(SceneObject);

public:
    /// An active object, last below `parent` or else last in the active scene.
    static Ref<SceneObject> Create(std::string name, Ref<SceneObject> parent = {});

    // Activity

    [[nodiscard]] bool ActiveSelf() const { return m_activeSelf; }

    /// Active itself, with every object above it, and not part of a template.
    [[nodiscard]] bool ActiveInHierarchy() const { return m_activeInHierarchy; }

    /// Wakes, enables and disables the components below it before it returns: parents first, in sibling order.
    void SetActive(bool active);

    // Hierarchy

    /// Empty at the top of a scene.
    [[nodiscard]] Ref<SceneObject> Parent() const;
    [[nodiscard]] Ref<SceneObject> Root();
    [[nodiscard]] Scene& GetScene() const;

    /// Makes it the last child, or with no parent the last top object of its scene. Putting an object below itself is
    /// an `ArgumentError`; one that is being destroyed stays where it is.
    void SetParent(Ref<SceneObject> parent, Keep keep = Keep::LocalPose);

    [[nodiscard]] int32_t ChildCount() const { return static_cast<int32_t>(m_children.size()); }
    [[nodiscard]] Ref<SceneObject> Child(int32_t index) const;

    /// A copy, which is safe to walk while the children change.
    [[nodiscard]] std::vector<Ref<SceneObject>> Children() const;

    [[nodiscard]] int32_t SiblingIndex() const;

    /// An index out of range counts as the nearest end.
    void SetSiblingIndex(int32_t index);
    void SetAsLastSibling() { SetSiblingIndex(m_parent->ChildCount()); }

    /// Follows names separated by "/" downwards, through inactive objects too; ".." is the parent, and "." or an empty
    /// path this object. Of siblings with one name the first counts.
    [[nodiscard]] Ref<SceneObject> Find(std::string_view path);

    /// The names from the top of the scene down to here.
    [[nodiscard]] std::string Path() const;

    /// True also for the object itself.
    [[nodiscard]] bool IsBelow(const SceneObject& ancestor) const;

    /// Lets the object at the top of this one's tree survive scene changes.
    void KeepAcrossScenes();

    // Components. `T` may be any base or interface of a component.

    /// On an active object the component has woken by the time this returns.
    template <std::derived_from<Component> T, class... Args>
    Ref<T> AddComponent(Args&&... arguments) {
        static_cast<void>(Core::TypeOf<T>());  // Cloning needs the record, also of a class that is not described.
        const auto component = std::make_shared<T>(std::forward<Args>(arguments)...);
        const Ref<T> added = component.get();
        Attach(component);
        return added;
    }
    Ref<Component> AddComponent(const Core::Type& type);

    template <std::derived_from<Component> T>
    Ref<T> GetOrAddComponent() {
        const Ref<T> found = GetComponent<T>();
        return found ? found : AddComponent<T>();
    }

    [[nodiscard]] Ref<Transform> GetTransform() const { return static_cast<Transform*>(m_components.front().get()); }

    /// The first that is a `T`; empty when there is none.
    template <class T>
    [[nodiscard]] Ref<T> GetComponent() const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) return {found, component.get()};
        }
        return {};
    }
    [[nodiscard]] Ref<Component> GetComponent(const Core::Type& type) const;

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponents() const {
        std::vector<Ref<T>> all;
        CollectOwn(all);
        return all;
    }

    /// Searches this object, active or not, and then those below it, depth first.
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        Ref<T> found = GetComponent<T>();
        for (auto child = m_children.begin(); !found && child != m_children.end(); ++child) {
            if ((*child)->IsSearched(inactive)) found = (*child)->template GetComponentInChildren<T>(inactive);
        }
        return found;
    }

    template <class T>
    [[nodiscard]] std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        std::vector<Ref<T>> all;
        Collect(all, inactive);
        return all;
    }

    /// Searches this object and then those above it, active or not.
    template <class T>
    [[nodiscard]] Ref<T> GetComponentInParent() const {
        const Ref<T> found = GetComponent<T>();
        return found || !m_parent ? found : m_parent->GetComponentInParent<T>();
    }

    /// The components themselves, for a walk that allocates nothing. It must not call code that could add or destroy
    /// one.
    [[nodiscard]] std::span<const std::shared_ptr<Component>> Components() const { return m_components; }

    std::string name;
    std::string tag = "Untagged";
    int32_t layer = 0;
    int32_t hideFlags = 0;  ///< For tools that list the scene; the host does not look at it.

private:
    friend class Scene;
    friend class Stage;

    explicit SceneObject(std::string objectName);

    [[nodiscard]] bool IsSearched(Inactive inactive) const { return m_activeSelf || inactive == Inactive::Include; }

    template <class T>
    void CollectOwn(std::vector<Ref<T>>& all) const {
        for (const auto& component : m_components) {
            if (T* found = dynamic_cast<T*>(component.get())) all.emplace_back(found, component.get());
        }
    }

    template <class T>
    void Collect(std::vector<Ref<T>>& all, Inactive inactive) const {
        CollectOwn(all);
        for (const auto& child : m_children) {
            if (child->IsSearched(inactive)) child->Collect(all, inactive);
        }
    }

    void Attach(std::shared_ptr<Component> component);
    void MoveBelow(SceneObject& parent, Keep keep);
    std::unique_ptr<SceneObject> Detach();
    void RefreshActivity();
    void UpdateActiveFlags(std::vector<Ref<Component>>& affected);
    static void Settle(const std::vector<Ref<Component>>& components);

    void DestroyComponent(Component& component);
    void DestroyTree();
    void RetireTree();
    void ExpireTree();

    SceneObject* m_parent = nullptr;  ///< For a top object, the nameless one that its scene holds them in.
    Scene* m_scene = nullptr;         ///< Set in that nameless object only.
    std::vector<std::unique_ptr<SceneObject>> m_children;
    std::vector<std::shared_ptr<Component>> m_components;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_dying = false;
};

/// Destroys at the end of this frame; until then nothing changes. An empty or dead handle is ignored.
void Destroy(Ref<SceneObject> object);
void Destroy(Ref<Component> component);

/// Runs `OnDisable` and `OnDestroy` for everything below the object, parents first, and then makes the references to it
/// all false. The memory stays until the end of the frame, so a component may destroy itself in its own hook.
void DestroyNow(Ref<SceneObject> object);

/// A transform goes only with its object: `InvalidOperationError`.
void DestroyNow(Ref<Component> component);

}  // namespace Host
