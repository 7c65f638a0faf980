#include "sdk/tool/VelkoSDKManager.h"

#include "core/Console.h"
#include "host/assets/Resources.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko {

using namespace CustomEvent;

template class VelkoComponentManager<VelkoSDKManager>;

VELKO_DESCRIBE(VelkoSDKManager, VelkoComponentManagerBase) {}

void VelkoSDKManager::RegisterInitializer(const std::shared_ptr<VelkoSDKInitializer>& initializer) {
    if (!initializer) return;
    if (Instance()->sdkInitializerMap.emplace(&Core::TypeOf(*initializer), initializer).second) initializer->RegEvent();
}

void VelkoSDKManager::RegisterInitializer(const Core::Module* module, std::string_view fullClassName) {
    if (!module || fullClassName.empty()) return;
    Core::Guarded(
        [&] {
            const Core::Type* type = module->FindType(fullClassName);
            if (!type) return VelkoLog::LogFormat("Cant found type = {0}", fullClassName);
            if (!type->CanCreate()) return VelkoLog::LogFormat("Cant creat type = {0}", fullClassName);
            RegisterInitializer(type->Create<VelkoSDKInitializer>());
        },
        [&](const std::exception& failure) {
            VelkoLog::LogErrorFormat("RegisterInitializer failed. Assembly = {0}, FullClassName = {1}, erro = {2}",
                                     module, fullClassName, failure.what());
        });
}

void VelkoSDKManager::StartInit(std::string_view folder) {
    Instance()->configFolder = folder.empty() ? defaultFolder : folder;
    VelkoEventDispatch::SendImmediate(VelkoSDKEventKey::VelkoInitializerStartInit);
    VelkoEventDispatch::SendImmediate(VelkoSDKEventKey::VelkoInitializerInitEnd);
}

std::optional<std::string> VelkoSDKManager::GetConfig(std::string_view file) {
    constexpr std::string_view tag = "Initializer";
    const std::string path = Core::Format("{0}/{1}", Instance()->configFolder, file);
    auto asset = Host::Resources::Load<Host::TextAsset>(path);
    if (!asset) {
        VelkoLog::LogWarningFormat(VelkoLog::Tagged(tag), "cant found {0}. try to use default", path);
        asset = Host::Resources::Load<Host::TextAsset>(Core::Format("{0}/{1}", defaultFolder, file));
    }
    if (asset) return asset->Text();
    VelkoLog::LogErrorFormat(VelkoLog::Tagged(tag), "cant found config {0}.", file);
    return std::nullopt;
}

void VelkoSDKManager::SetAppLanguage(std::string_view language) {
    if (!language.empty()) VelkoEventDispatch::Send(VelkoSDKEventKey::velkoSDK_SetAppLanguage, language);
}

void VelkoSDKManager::SetNetVersion(std::string_view version) {
    if (!version.empty()) VelkoEventDispatch::Send(VelkoSDKEventKey::velkoSDK_SetNetVersion, version);
}

}  // namespace Velko
