/*
 * Finds scene objects by walking a whole subtree, by following a path, or by asking a register. A
 * missing starting object gives an empty result, so that lookups can be chained and tested once at
 * the end.
 */
#include "Framework/Runtime/Basic/ViewModule/ViewTools.h"

#include "Log/Runtime/VLog.h"

namespace Framework::ViewTools {

std::vector<Object> GetAllGameObjects(Object root) {
    std::vector<Object> objects;
    if (!root) return objects;
    for (const auto& transform : root->GetComponentsInChildren<Host::Transform>(Host::Inactive::Include)) {
        objects.push_back(transform->Owner());
    }
    return objects;
}

Core::OrderedMap<std::string, Object> CollectAllGameObjects(Object root) {
    Core::OrderedMap<std::string, Object> objects;
    for (const Object& object : GetAllGameObjects(root)) objects.Set(object->name, object);
    return objects;
}

Host::Ref<Host::Transform> GetFindChild(Host::Ref<Host::Transform> transform, std::string_view path) {
    const Object found = transform ? transform->Owner()->Find(path) : nullptr;
    return found ? found->GetTransform() : nullptr;
}

Object GetRegedGameObject(Register componentRegister, std::string_view name) {
    // A name that the register does not know leaves through here as well, so the error below
    // covers only unusable arguments.
    if (componentRegister && !name.empty()) return componentRegister->GetGameObject(name);
    VLog::LogError("GetComponent Error == ", name);
    return {};
}

}  // namespace Framework::ViewTools
