#pragma once

#include <memory>

#include "core/async/Task.h"
#include "host/assets/Asset.h"
#include "host/scene/Scene.h"

namespace Host {

/// An authored tree of objects, there to be copied. Its own objects never wake, and go when it does.
/// `ReadSceneObjects` has the format of its file.
class Template final : public Asset {
    VELKO_CLASS(Template);

public:
    explicit Template(const AssetSource& source);

    [[nodiscard]] Ref<SceneObject> Root() const { return m_root; }

private:
    Scene m_objects{"", Scene::Activity::Dormant};
    Ref<SceneObject> m_root;
};

/// The same for a whole scene, whose file holds a list of objects.
class SceneAsset final : public Asset {
    VELKO_CLASS(SceneAsset);

public:
    explicit SceneAsset(const AssetSource& source);

    /// `scene` is dormant, so that nothing wakes half made.
    void CopyInto(Scene& scene) const;

private:
    Scene m_objects{"", Scene::Activity::Dormant};
};

/// A deep copy of an object and all below it, with the same name and local pose, last below `parent` or else in the
/// active scene. Described fields are copied; references into the original point into the copy; assets are shared.
/// The copy wakes, if it is active, when it is whole and in its place.
Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent = {});
Ref<SceneObject> Instantiate(const Template& original, Ref<SceneObject> parent = {});

/// The same in the next frame. When `parent` has been destroyed by then, nothing is made and the result is empty.
Core::Task<Ref<SceneObject>> InstantiateAsync(std::shared_ptr<const Template> original, Ref<SceneObject> parent = {});

}  // namespace Host
