#include "host/scene/SceneObject.h"

#include <algorithm>

#include "core/Console.h"
#include "core/text/Text.h"
#include "host/scene/Scene.h"
#include "host/scene/Stage.h"

namespace Host {

VELKO_DESCRIBE(SceneObject, Core::Tracked) { VELKO_FIELDS(name, tag, layer, hideFlags); }

SceneObject::SceneObject(std::string objectName) : name(std::move(objectName)) {}

Ref<SceneObject> SceneObject::Create(std::string name, Ref<SceneObject> parent) {
    return (parent ? parent->GetScene() : Scene::Active()).CreateObject(std::move(name), parent);
}

void SceneObject::SetActive(bool active) {
    m_activeSelf = active;
    RefreshActivity();
}

void SceneObject::RefreshActivity() {
    // All flags are right before any hook runs, so that a hook sees the tree as it will be.
    std::vector<Ref<Component>> affected;
    UpdateActiveFlags(affected);
    Settle(affected);
}

void SceneObject::Settle(const std::vector<Ref<Component>>& components) {
    for (const Ref<Component>& component : components) {
        if (component) component->Settle();
    }
}

void SceneObject::UpdateActiveFlags(std::vector<Ref<Component>>& affected) {
    const bool active = m_activeSelf && m_parent && m_parent->m_activeInHierarchy;
    if (std::exchange(m_activeInHierarchy, active) == active) return;
    CollectOwn(affected);
    for (const auto& child : m_children) child->UpdateActiveFlags(affected);
}

Ref<SceneObject> SceneObject::Parent() const { return m_parent && !m_parent->m_scene ? m_parent : nullptr; }

Ref<SceneObject> SceneObject::Root() { return Parent() ? m_parent->Root() : this; }

Scene& SceneObject::GetScene() const {
    if (m_scene) return *m_scene;
    if (!m_parent) throw Core::InvalidOperationError(Core::Format("\"{0}\" has been destroyed.", name));
    return m_parent->GetScene();
}

void SceneObject::SetParent(Ref<SceneObject> parent, Keep keep) {
    if (parent && parent->IsBelow(*this)) {
        throw Core::ArgumentError(Core::Format("\"{0}\" cannot be put below itself.", Path()));
    }
    MoveBelow(parent ? *parent : GetScene().Top(), keep);
}

void SceneObject::KeepAcrossScenes() {
    if (&GetScene() != &Scene::Persistent()) Root()->MoveBelow(Scene::Persistent().Top(), Keep::LocalPose);
}

void SceneObject::MoveBelow(SceneObject& parent, Keep keep) {
    if (m_dying || &parent == m_parent) return;
    Transform& transform = *GetTransform();
    const Vector3 position = transform.Position();
    const Quaternion rotation = transform.Rotation();
    const Vector3 scale = transform.WorldScale();

    parent.m_children.push_back(Detach());
    m_parent = &parent;
    if (keep == Keep::WorldPose) {
        transform.SetWorldScale(scale);
        transform.SetRotation(rotation);
        transform.SetPosition(position);
    }
    for (const Ref<Component>& component : GetComponentsInChildren<Component>(Inactive::Include)) {
        if (component) Core::Guarded([&] { component->OnParentChanged(); });
    }
    if (IsAlive()) RefreshActivity();
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    const auto place = m_parent->m_children.begin() + SiblingIndex();
    std::unique_ptr<SceneObject> self = std::move(*place);
    std::exchange(m_parent, nullptr)->m_children.erase(place);
    return self;
}

Ref<SceneObject> SceneObject::Child(int32_t index) const {
    if (index < 0 || index >= ChildCount()) {
        throw Core::OutOfRangeError(Core::Format("\"{0}\" has no child {1}.", Path(), index));
    }
    return m_children[static_cast<size_t>(index)].get();
}

std::vector<Ref<SceneObject>> SceneObject::Children() const {
    std::vector<Ref<SceneObject>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) children.emplace_back(child.get());
    return children;
}

int32_t SceneObject::SiblingIndex() const {
    const auto& siblings = m_parent->m_children;
    return static_cast<int32_t>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                                siblings.begin());
}

void SceneObject::SetSiblingIndex(int32_t index) {
    SceneObject* parent = m_parent;
    std::unique_ptr<SceneObject> self = Detach();
    m_parent = parent;
    parent->m_children.insert(parent->m_children.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

Ref<SceneObject> SceneObject::Find(std::string_view path) {
    SceneObject* found = this;
    for (const std::string& step : Core::Split(path, '/')) {
        if (step == "..") {
            found = found->m_parent;
        } else if (!step.empty() && step != ".") {
            const auto child = std::ranges::find(found->m_children, step, &SceneObject::name);
            found = child == found->m_children.end() ? nullptr : child->get();
        }
        if (!found) return {};
    }
    return found->m_scene ? nullptr : found;
}

std::string SceneObject::Path() const { return Parent() ? m_parent->Path() + '/' + name : name; }

bool SceneObject::IsBelow(const SceneObject& ancestor) const {
    return this == &ancestor || (m_parent && m_parent->IsBelow(ancestor));
}

Ref<Component> SceneObject::AddComponent(const Core::Type& type) {
    const auto component = type.Create<Component>();
    const Ref<Component> added = component.get();
    Attach(component);
    return added;
}

Ref<Component> SceneObject::GetComponent(const Core::Type& type) const {
    for (const auto& component : m_components) {
        if (Core::Slot::Of(*component).type->IsA(type)) return component.get();
    }
    return {};
}

void SceneObject::Attach(std::shared_ptr<Component> component) {
    Component& added = *component;
    added.m_owner = this;
    if (auto* transform = dynamic_cast<Transform*>(&added); transform && !m_components.empty()) {
        Transform& replaced = *GetTransform();
        const Vector3 position = replaced.LocalPosition();
        Stage::Instance().Bury(std::exchange(m_components.front(), std::move(component)));
        transform->localRotation = replaced.localRotation;
        transform->localScale = replaced.localScale;
        transform->SetLocalPosition(position);
        replaced.Retire();
        replaced.Expire();
    } else {
        m_components.push_back(std::move(component));
    }
    if (!m_dying) added.Settle();
}

void SceneObject::DestroyComponent(Component& component) {
    if (&component == m_components.front().get()) {
        throw Core::InvalidOperationError(Core::Format("The transform of \"{0}\" cannot be destroyed.", Path()));
    }
    if (component.m_life == Component::Life::Destroyed) return;
    component.Retire();
    if (!component.IsAlive()) return;  // Its hook has destroyed the whole object.
    component.Expire();
    const auto place = std::ranges::find(m_components, &component, &std::shared_ptr<Component>::get);
    Stage::Instance().Bury(std::move(*place));
    m_components.erase(place);
}

void SceneObject::DestroyTree() {
    if (m_dying) return;
    RetireTree();
    if (!IsAlive()) return;  // A hook has destroyed an object above it.
    ExpireTree();
    Stage::Instance().Bury(Detach());
}

void SceneObject::RetireTree() {
    m_dying = true;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) component->Retire();
    }
    for (const Ref<SceneObject>& child : Children()) {
        if (child && child->m_parent == this) child->RetireTree();
    }
}

void SceneObject::ExpireTree() {
    // Retiring once more catches whatever the hooks have added to the tree while it was dying.
    m_dying = true;
    for (const Ref<Component>& component : GetComponents<Component>()) {
        if (component) component->Retire();
    }
    for (const Ref<SceneObject>& child : Children()) {
        if (child) child->ExpireTree();
    }
    for (const auto& component : m_components) component->Expire();
    m_activeInHierarchy = false;
    Expire();
}

void Destroy(Ref<SceneObject> object) { Stage::Instance().DestroyLater(object); }
void Destroy(Ref<Component> component) { Stage::Instance().DestroyLater(component); }
void DestroyNow(Ref<SceneObject> object) { Stage::DestroyNow(object); }
void DestroyNow(Ref<Component> component) { Stage::DestroyNow(component); }

}  // namespace Host
