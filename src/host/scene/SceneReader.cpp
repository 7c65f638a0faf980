/*
 * Turns parsed object trees into scene objects in two passes. The first walks each tree from
 * parent to child, creates the objects and their components, and queues every component with its
 * unread field set. The second goes through that queue and fills the fields, looking up paths in
 * the scene where a field is a reference. A failure in either pass's mapping leaves with the
 * object's path in front of its message.
 */
#include "host/scene/SceneReader.h"

#include "core/reflection/Mapper.h"

namespace Host {
namespace {

// A member that the file leaves out keeps its default here, so an object with only a name is
// active, tagged "Untagged", on layer 0 and without children.
struct AuthoredObject {
    std::string name;
    bool active = true;
    std::string tag = "Untagged";
    int32_t layer = 0;
    Core::Value::Map components;
    Core::Value::List children;
};
VELKO_RECORD(AuthoredObject, name, active, tag, layer, components, children)

/// Runs `read`, and puts the place in front of whatever goes wrong.
template <class Function>
void At(const std::string& place, Function read) {
    // Whatever kind of Core::Error comes in, an InvalidCastError goes out; other exceptions pass
    // through without the place.
    try {
        read();
    } catch (const Core::Error& failure) {
        throw Core::InvalidCastError(Core::Format("{0}: {1}", place, failure.what()));
    }
}

class SceneReader {
public:
    SceneReader(Scene& scene, const AssetSource& source) : m_scene(scene), m_source(source) {}

    void Build(const Core::Value& token, Ref<SceneObject> parent) {
        // The name is read ahead of the rest, because the object must exist before its path can
        // head the errors of the mapping.
        const Ref<SceneObject> object = m_scene.CreateObject(token["name"].ToString(), parent);
        AuthoredObject authored;
        At(object->Path(), [&] {
            Core::Mapper::Read(token.As<Core::Value::Map>(), Core::Slot::Of(authored), {.authored = true});
            for (auto& [typeName, fields] : authored.components) AddComponents(*object, typeName, std::move(fields));
        });
        object->tag = authored.tag;
        object->layer = authored.layer;
        object->SetActive(authored.active);
        for (const Core::Value& child : authored.children) Build(child, object);
    }

    /// Comes last, when every object that a field may refer to exists.
    void SetFields() {
        for (const auto& [component, fields] : m_pending) {
            SceneObject& owner = *component->Owner();
            // True means that the value has been dealt with; false leaves it to the Mapper.
            // Relative paths start at the owner of the component being filled.
            const auto intercept = [&](const Core::Value& from, Core::Slot to) {
                return ReadAssetField(from, to, m_source) || ReadReference(from, to, owner);
            };
            const Core::Slot slot = Core::Slot::Of(*component);
            At(Core::Format("{0}: {1}", owner.Path(), slot.type->Name()),
               [&] { Core::Mapper::Read(fields, slot, {.authored = true, .intercept = intercept}); });
        }
    }

private:
    void AddComponents(SceneObject& object, const std::string& typeName, Core::Value fields) {
        const Core::Type* type = Core::Module::FindTypeAnywhere(typeName);
        if (!type || !type->IsA<Component>()) {
            throw Core::InvalidCastError(
                Core::Format("\"{0}\" is no known component, or the name of several.", typeName));
        }
        // A lone field set becomes a list of one, so both forms share the loop below; an empty
        // list adds no component.
        if (!fields.Is<Core::Value::List>()) fields = Core::Value::List{std::move(fields)};
        for (Core::Value& each : fields.As<Core::Value::List>()) {
            m_pending.emplace_back(object.AddComponent(*type), std::move(each));
        }
    }

    bool ReadReference(const Core::Value& from, Core::Slot to, SceneObject& owner) const {
        const auto* path = from.TryAs<std::string>();
        if (!path || to.type->Kind() != Core::TypeKind::Reference) return false;

        const Ref<SceneObject> object = path->starts_with('/') ? m_scene.Find(*path) : owner.Find(*path);
        if (!object) throw Core::InvalidCastError(Core::Format("There is no object at \"{0}\"", *path));
        const auto setReference = to.type->Operations().setReference;
        // The object itself is tried first, then its components in order, and the first that the
        // field accepts wins. For a Transform field, "Panel/Title" is refused as an object and
        // ends at that object's Transform.
        if (setReference(to.address, object)) return true;
        for (const auto& component : object->Components()) {
            if (setReference(to.address, component.get())) return true;
        }
        throw Core::InvalidCastError(Core::Format("\"{0}\" has no {1}", *path, to.type->Element()));
    }

    Scene& m_scene;
    const AssetSource& m_source;
    std::vector<std::pair<Ref<Component>, Core::Value>> m_pending;
};

}  // namespace

void ReadSceneObjects(const Core::Value::List& objects, Scene& scene, const AssetSource& source) {
    SceneReader reader(scene, source);
    for (const Core::Value& object : objects) reader.Build(object, {});
    reader.SetFields();
}

}  // namespace Host
