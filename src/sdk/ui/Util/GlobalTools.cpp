#include "sdk/ui/Util/GlobalTools.h"

#include "core/Numbers.h"
#include "host/graphics/ImageCodec.h"
#include "host/physics/Collider.h"
#include "host/system/SystemInfo.h"

namespace Velko::UI::CN::GlobalTools {

void GetRootObjectsInAllScene(std::vector<Object>* list) {
    if (!list) return;
    list->clear();
    for (const Host::Ref<Host::Scene>& scene : Host::Scene::All()) {
        if (scene == &Host::Scene::Persistent()) continue;
        const auto roots = scene->Roots();
        list->insert(list->end(), roots.begin(), roots.end());
    }
}

Object FindBrother(Node node, std::string_view name) {
    if (const Object parent = node->Parent()) return parent->Find(name);
    for (const Object& root : Host::Scene::Active().Roots()) {
        if (root->name == name) return root;
    }
    return {};
}

void SetLayerIncludeChildren(Object object, int32_t layer) {
    object->layer = layer;
    for (const Object& child : object->Children()) SetLayerIncludeChildren(child, layer);
}

void ActivateCollider(Object object, bool active) {
    for (const auto& collider : object->GetComponentsInChildren<Host::Collider>(Host::Inactive::Include)) {
        if (collider) collider->SetEnabled(active);
    }
}

std::string ToDefaultDateString(Core::DateTime time) { return time.ToString("yyyy/MM/dd HH:mm:ss"); }

std::optional<std::string> GetMacAddress() {
    const auto addresses = Host::SystemInfo::PhysicalAddresses();
    return addresses.empty() ? std::nullopt : std::optional(addresses.front());
}

std::string ToHexSystemString(Host::Color color) {
    const auto hex = [](float channel) { return Core::ToText(Core::SaturatingCast<int32_t>(channel * 255), "x2"); };
    return Core::Format("#{0}{1}{2}{3}", hex(color.r), hex(color.g), hex(color.b), hex(color.a));
}

std::shared_ptr<Host::Sprite> LoadSprite(const Core::Path& path) {
    if (std::error_code ignored; !std::filesystem::is_regular_file(path, ignored)) return nullptr;
    return Host::Sprite::Create(Host::DecodeImage(Core::ReadFile(path)), Host::Vector2(0, 0));
}

}  // namespace Velko::UI::CN::GlobalTools
