#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/async/Task.h"
#include "host/scene/SceneObject.h"

namespace Host {

class SceneAsset;

enum class LoadSceneMode : int32_t {
    Single,    ///< The loaded scenes are unloaded first, and the new one becomes the active scene.
    Additive,  ///< The new scene joins them.
};
VELKO_ENUM(LoadSceneMode, Single, Additive)

/// A list of top objects that come and go together. Main thread only.
class Scene final : public Core::Tracked {
public:
    /// The objects of a dormant scene are never active, and so never wake. A template lives in one.
    enum class Activity : bool { Dormant, Live };

    Scene(std::string name, Activity activity);

    /// Destroys its objects.
    ~Scene() override;

    [[nodiscard]] const std::string& Name() const { return m_name; }
    [[nodiscard]] std::vector<Ref<SceneObject>> Roots() const { return m_top->Children(); }

    /// Follows a path that begins with the name of a top object.
    [[nodiscard]] Ref<SceneObject> Find(std::string_view path) const { return m_top->Find(path); }

    /// A new object, last below `parent` or else last at the top.
    Ref<SceneObject> CreateObject(std::string name, Ref<SceneObject> parent = {});

    /// Moves a top object of another scene to the end of this one.
    void Adopt(Ref<SceneObject> root);

    /// Where new objects go.
    [[nodiscard]] static Scene& Active();

    /// Holds the objects that survive scene changes.
    [[nodiscard]] static Scene& Persistent();

    /// The persistent scene, then the loaded ones.
    [[nodiscard]] static std::vector<Ref<Scene>> All();

    /// Puts a copy of the asset's objects into a new scene. They are all in place before the first of them wakes.
    static Ref<Scene> Load(const SceneAsset& asset, LoadSceneMode mode);
    static void Unload(Ref<Scene> scene);

    /// Destroys every object, the persistent ones last. For the engine.
    static void DestroyEverything();

private:
    friend class SceneObject;

    [[nodiscard]] SceneObject& Top() const { return *m_top; }
    void Wake();
    void Clear();

    std::string m_name;
    std::unique_ptr<SceneObject> m_top;
};

/// Loads the packaged scene "scenes/NAME.scene.json" in the next frame.
Core::Task<> LoadScene(std::string name, LoadSceneMode mode = LoadSceneMode::Single);

/// The components of all scenes that are a `T`.
template <class T>
[[nodiscard]] std::vector<Ref<T>> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<Ref<T>> all;
    for (const Ref<Scene>& scene : Scene::All()) {
        for (const Ref<SceneObject>& root : scene->Roots()) {
            if (!root->ActiveSelf() && inactive == Inactive::Skip) continue;
            const auto found = root->GetComponentsInChildren<T>(inactive);
            all.insert(all.end(), found.begin(), found.end());
        }
    }
    return all;
}

/// The first of them; empty when there is none.
template <class T>
[[nodiscard]] Ref<T> FindComponent(Inactive inactive = Inactive::Skip) {
    const auto all = FindComponents<T>(inactive);
    return all.empty() ? nullptr : all.front();
}

/// Makes an object that is named after `T` and survives scene changes, and adds a `T` to it. `held` has the component
/// before it wakes, so that its hooks can reach it there. This is how a service comes by a component of its own.
template <std::derived_from<Component> T>
void CreatePersistent(Ref<T>& held) {
    const Ref<SceneObject> object = Scene::Persistent().CreateObject(Core::TypeOf<T>().Name());
    object->SetActive(false);
    held = object->AddComponent<T>();
    object->SetActive(true);
}

}  // namespace Host
