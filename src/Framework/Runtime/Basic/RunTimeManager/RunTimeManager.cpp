#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"

#include "Framework/Runtime/Basic/RunTimeManager/RunTimeModel_HotCode.h"
#include "core/ScopeExit.h"

namespace Framework {

VELKO_DESCRIBE(RunTimeManager, Host::Component) {}

Core::Task<> RunTimeManager::Load() {
    m_model = std::make_shared<RunTimeModel_HotCode>();
    m_model->m_onFinished = m_onFinished;
    return m_model->Load();
}

void RunTimeManager::OnFixedUpdate() {
    if (const auto model = m_model) model->OnFixedUpdate();
}

void RunTimeManager::OnStarUp() {
    if (const auto model = m_model) model->OnStarUp();
}

void RunTimeManager::OnShutDown() {
    const auto model = m_model;
    if (!model) return;
    const Core::ScopeExit drop([this] {
        m_model = nullptr;
        m_onFinished.Clear();
    });
    model->OnShutDown();
}

void RunTimeManager::OnApplicationFocus(bool hasFocus) {
    if (const auto model = m_model) model->OnApplicationFocus(hasFocus);
}

void RunTimeManager::OnApplicationPause(bool pauseStatus) {
    if (const auto model = m_model) model->OnApplicationPause(pauseStatus);
}

void RunTimeManager::OnApplicationQuit() {
    if (const auto model = m_model) model->OnApplicationQuit();
}

std::string RunTimeManager::GetInfoByID(LanguageType languageType, int32_t id) const {
    const auto model = m_model;
    return model ? model->GetLanguageInfoByID(languageType, id) : "";
}

}  // namespace Framework
