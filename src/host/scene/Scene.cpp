#include "host/scene/Scene.h"

#include <algorithm>

#include "host/assets/Resources.h"
#include "host/loop/Wait.h"
#include "host/scene/Stage.h"
#include "host/scene/Template.h"

namespace Host {
namespace {

/// The active scene comes first.
std::vector<std::unique_ptr<Scene>>& LoadedScenes() {
    static auto& scenes = *new std::vector<std::unique_ptr<Scene>>;
    return scenes;
}

}  // namespace

Scene::Scene(std::string name, Activity activity) : m_name(std::move(name)), m_top(new SceneObject("")) {
    m_top->m_scene = this;
    m_top->m_activeInHierarchy = activity == Activity::Live;
}

Scene::~Scene() { Clear(); }

Ref<SceneObject> Scene::CreateObject(std::string name, Ref<SceneObject> parent) {
    SceneObject& holder = parent ? *parent : Top();
    SceneObject& object = *holder.m_children.emplace_back(new SceneObject(std::move(name)));
    object.m_parent = &holder;
    object.m_activeInHierarchy = holder.m_activeInHierarchy;
    object.AddComponent<Transform>();
    return &object;
}

void Scene::Adopt(Ref<SceneObject> root) { root->MoveBelow(Top(), Keep::LocalPose); }

void Scene::Wake() {
    m_top->m_activeInHierarchy = true;
    std::vector<Ref<Component>> affected;
    for (const auto& root : m_top->m_children) root->UpdateActiveFlags(affected);
    SceneObject::Settle(affected);
}

void Scene::Clear() {
    // Hooks may make further objects. One that is dying already belongs to a destruction further up the stack.
    const auto& roots = m_top->m_children;
    const auto isLiving = [](const auto& root) { return !root->m_dying; };
    for (auto root = roots.begin(); (root = std::ranges::find_if(roots, isLiving)) != roots.end();)
        (*root)->DestroyTree();
    while (!roots.empty()) {
        SceneObject& dying = *roots.front();
        dying.ExpireTree();
        Stage::Instance().Bury(dying.Detach());
    }
}

Scene& Scene::Active() {
    if (LoadedScenes().empty()) LoadedScenes().push_back(std::make_unique<Scene>("", Activity::Live));
    return *LoadedScenes().front();
}

Scene& Scene::Persistent() {
    static auto& scene = *new Scene("Persistent", Activity::Live);
    return scene;
}

std::vector<Ref<Scene>> Scene::All() {
    std::vector<Ref<Scene>> all{&Persistent()};
    for (const auto& scene : LoadedScenes()) all.emplace_back(scene.get());
    return all;
}

Ref<Scene> Scene::Load(const SceneAsset& asset, LoadSceneMode mode) {
    auto scene = std::make_unique<Scene>(asset.name, Activity::Dormant);
    asset.CopyInto(*scene);
    while (mode == LoadSceneMode::Single && !LoadedScenes().empty()) Unload(LoadedScenes().back().get());
    const Ref<Scene> loaded = LoadedScenes().emplace_back(std::move(scene)).get();
    loaded->Wake();
    return loaded;
}

void Scene::Unload(Ref<Scene> scene) {
    if (!scene || scene == &Persistent()) return;
    scene->Clear();
    auto& scenes = LoadedScenes();
    const auto place = std::ranges::find(scenes, scene.Get(), &std::unique_ptr<Scene>::get);
    if (place == scenes.end()) return;
    scene->Expire();
    Stage::Instance().Bury(std::move(*place));
    scenes.erase(place);
}

void Scene::DestroyEverything() {
    while (!LoadedScenes().empty() || Persistent().m_top->ChildCount() > 0) {
        LoadedScenes().empty() ? Persistent().Clear() : Unload(LoadedScenes().back().get());
    }
}

Core::Task<> LoadScene(std::string name, LoadSceneMode mode) {
    co_await NextFrame();
    const auto asset = Resources::Load<SceneAsset>("scenes/" + name + ".scene.json");
    if (!asset) throw Core::ArgumentError(Core::Format("No scene named \"{0}\" is packaged with the app.", name));
    Scene::Load(*asset, mode);
}

}  // namespace Host
