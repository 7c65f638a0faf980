/*
 * Loads authored trees into dormant scenes and makes deep copies of them. A copy is made in two
 * steps that share a map from each original to its copy: CopyShape fills the map, then CopyFields
 * uses it to point references at the copies. CopyFields must therefore come after the last
 * CopyShape. Instantiate does both in a temporary scene and only then moves the result to its
 * place.
 */
#include "host/scene/Template.h"

#include "core/reflection/Json.h"
#include "host/loop/Wait.h"
#include "host/scene/SceneReader.h"

namespace Host {
namespace {

/// Copies trees in two passes: first the objects and components, then the fields, whose references by then all have
/// something to point at.
class TreeCopier {
public:
    // Copies the object before its children, so that each child has a parent to go under. Every
    // object and component is entered in the map along the way.
    Ref<SceneObject> CopyShape(Ref<SceneObject> original, Scene& scene, Ref<SceneObject> parent = {}) {
        const Ref<SceneObject> copy = scene.CreateObject(original->name, parent);
        copy->SetActive(original->ActiveSelf());
        m_copies.Add(original, copy);
        for (const auto& component : original->Components()) {
            // A new object already has a plain Transform, so that one is paired with the
            // original's. A subclass is added like any other component, and takes the plain one's
            // place.
            const Core::Type& type = Core::TypeOf(*component);
            m_copies.Add(component.get(), type == Core::TypeOf<Transform>() ? Ref<Component>(copy->GetTransform())
                                                                            : copy->AddComponent(type));
        }
        for (const Ref<SceneObject>& child : original->Children()) CopyShape(child, scene, copy);
        return copy;
    }

    void CopyFields() const {
        // True means that the field is done; false leaves it to the Mapper's own copying.
        const Core::Delegate<bool(Core::Slot, Core::Slot)> intercept = [this](Core::Slot from, Core::Slot to) {
            return ShareAsset(from, to) || Redirect(from, to);
        };
        for (const auto& [original, copy] : m_copies) {
            Core::Mapper::Clone(Core::Slot::Of(*original), Core::Slot::Of(*copy), intercept);
        }
    }

private:
    static bool ShareAsset(Core::Slot from, Core::Slot to) {
        if (!IsAssetPointer(*from.type)) return false;
        to.type->Operations().assign(to.address, from.address);
        return true;
    }

    [[nodiscard]] bool Redirect(Core::Slot from, Core::Slot to) const {
        const Core::TypeOperations& operations = from.type->Operations();
        // Fields that are no references, and references to something outside the copied trees,
        // find no copy here and give false.
        const auto* copy = operations.reference ? m_copies.Find(operations.reference(from.address)) : nullptr;
        return copy && operations.setReference(to.address, *copy);
    }

    Core::OrderedMap<Ref<Core::Tracked>, Ref<Core::Tracked>> m_copies;
};

}  // namespace

VELKO_DESCRIBE(Template, Asset) {}
VELKO_DESCRIBE(SceneAsset, Asset) {}

Template::Template(const AssetSource& source) {
    // The file holds one object, wrapped here in a list of one, so the scene has a single root.
    ReadSceneObjects({Core::Json::Parse(Core::AsText(source.bytes))}, m_objects, source);
    m_root = m_objects.Roots().front();
}

SceneAsset::SceneAsset(const AssetSource& source) {
    ReadSceneObjects(Core::Json::Parse(Core::AsText(source.bytes)).As<Core::Value::List>(), m_objects, source);
}

void SceneAsset::CopyInto(Scene& scene) const {
    TreeCopier copier;
    // One copier takes all roots before any field, so references from one root's tree into another
    // also lead to the copies.
    for (const Ref<SceneObject>& root : m_objects.Roots()) copier.CopyShape(root, scene);
    copier.CopyFields();
}

Ref<SceneObject> Instantiate(Ref<SceneObject> original, Ref<SceneObject> parent) {
    Scene workshop("", Scene::Activity::Dormant);
    TreeCopier copier;
    const Ref<SceneObject> copy = copier.CopyShape(original, workshop);
    copier.CopyFields();
    // The copy must move out before the function returns, because the workshop scene ends there.
    parent ? copy->SetParent(parent) : Scene::Active().Adopt(copy);
    return copy;
}

Ref<SceneObject> Instantiate(const Template& original, Ref<SceneObject> parent) {
    return Instantiate(original.Root(), parent);
}

Core::Task<Ref<SceneObject>> InstantiateAsync(std::shared_ptr<const Template> original, Ref<SceneObject> parent) {
    if (!original) throw Core::ArgumentNullError("There is no template to instantiate.");
    co_await NextFrame();
    // An empty parent alone is ambiguous. Id 0 means that none was given, and the copy goes to the
    // active scene; another id on an empty Ref means that the parent was destroyed during the
    // wait.
    const bool parentIsGone = parent.InstanceId() != 0 && !parent;
    co_return parentIsGone ? nullptr : Instantiate(*original, parent);
}

}  // namespace Host
