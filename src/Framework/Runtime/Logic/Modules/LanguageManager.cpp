/*
 * Finds texts by language and id through the running game's entry object, in the language of the
 * module that `CheckLanguage` fetched.
 */
#include "Framework/Runtime/Logic/Modules/LanguageManager.h"

#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"
#include "Framework/Runtime/GameApp.h"

template class Core::Singleton<Framework::LanguageManager>;

namespace Framework {

void LanguageManager::CheckLanguage() {
    m_data = GameApp::Data->GetDataModule<LanguageDataModule>(DataName::LanguageDataModule);
    if (!m_data) throw Core::NullReferenceError("The LanguageDataModule is not registered.");
    m_data->CheckLanguage();
}

std::string LanguageManager::GetInfoByID(LanguageType languageType, int32_t id) const {
    // Before the game's code runs there is no entry object, and callers get empty text instead of
    // an error.
    return GameApp::RunTime ? GameApp::RunTime->GetInfoByID(languageType, id) : "";
}

LanguageType LanguageManager::Current() const {
    return m_data ? m_data->GetCurrentLanguageType() : LanguageDataModule::StartLanguage;
}

}  // namespace Framework
