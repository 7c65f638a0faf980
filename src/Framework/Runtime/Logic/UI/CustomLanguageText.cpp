/*
 * Shows the text for an id in the current language. Enabling reads the text and, if wanted,
 * registers for the event that follows a language change; each such event reads it again until the
 * object is disabled.
 */
#include "Framework/Runtime/Logic/UI/CustomLanguageText.h"

#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/LanguageManager.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(CustomLanguageText, FittingText) { VELKO_FIELDS(m_languageId, m_language, m_autoChangeLanguage); }

void CustomLanguageText::ChangeLanguageID(int32_t languageId) {
    m_languageId = languageId;
    OnRefresh();
}

void CustomLanguageText::OnRefresh() {
    if (!GameApp::Data) return;
    // Without the module, m_language keeps its last value and the lookup still uses it.
    if (const auto module = GameApp::Data->GetDataModule<LanguageDataModule>(DataName::LanguageDataModule)) {
        m_language = module->GetCurrentLanguageType();
    }
    if (m_languageId > 0) SetSourceText(LanguageManager::Instance().GetInfoByID(m_language, m_languageId));
}

void CustomLanguageText::OnEnable() {
    FittingText::OnEnable();
    OnRefresh();
    if (!m_autoChangeLanguage || !GameApp::Event) return;
    // Remembered so that OnDisable unregisters from this same bus, whatever GameApp::Event or
    // m_autoChangeLanguage has become by then.
    m_registeredOn = GameApp::Event;
    m_registeredOn->RegisterEvent(LocalMessageName::CC_REFRESH_LANGUAGE_FINISH,
                                  Core::Bind(this, &CustomLanguageText::OnLanguageChanged));
}

void CustomLanguageText::OnDisable() {
    FittingText::OnDisable();
    if (const auto bus = std::exchange(m_registeredOn, {})) {
        bus->UnRegisterEvent(LocalMessageName::CC_REFRESH_LANGUAGE_FINISH,
                             Core::Bind(this, &CustomLanguageText::OnLanguageChanged));
    }
}

}  // namespace Framework::Logic::UI
