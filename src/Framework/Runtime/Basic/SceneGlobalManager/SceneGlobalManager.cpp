/*
 * Hands out the objects that scenes share by asking whichever provider is set at the moment of the
 * call. Nothing is cached here, so a provider that is set later, or removed by `OnDeInit`, changes
 * the very next answer.
 */
#include "Framework/Runtime/Basic/SceneGlobalManager/SceneGlobalManager.h"

namespace Framework {

VELKO_DESCRIBE(SceneGlobalManager, Host::Component) {}

// Each call holds the provider, which may replace itself meanwhile.

std::shared_ptr<CurveScriptable> SceneGlobalManager::Curve() const {
    const auto provider = m_manager;
    return provider ? provider->GetCurve() : nullptr;
}

Host::Ref<Host::SceneObject> SceneGlobalManager::GetGlobalGameObject(const std::string& path) const {
    const auto provider = m_manager;
    return provider ? provider->GetGlobalGameObject(path) : nullptr;
}

void SceneGlobalManager::Load(Core::Action finished) const {
    if (const auto provider = m_manager) provider->Load(std::move(finished));
}

void SceneGlobalManager::UnLoad(Core::Action finished) const {
    if (const auto provider = m_manager) provider->UnLoad(std::move(finished));
}

}  // namespace Framework
