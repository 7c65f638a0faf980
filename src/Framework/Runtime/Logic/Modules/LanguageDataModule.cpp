/*
 * Holds the current language and changes it through events: `CC_REFRESH_LANGUAGE` leads to
 * `RefreshLanguageHandle`, which keeps the choice, saves it and then announces it. `CheckLanguage`
 * uses the same path at a first start, so `RegisterEvents` has to come before it. Names and
 * abbreviations are in a separate table, which does not depend on the current language.
 */
#include "Framework/Runtime/Logic/Modules/LanguageDataModule.h"

#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "Log/Runtime/VLog.h"
#include "host/system/SystemInfo.h"

namespace Framework {
namespace {

namespace Prefs = Logic::Utility::Prefs;

// The defaults serve a language without a row, such as `Normal`. The abbreviation comes first, and
// the initialisers in this file rely on that order.
struct LanguageRow {
    std::string abbreviation = "未知语言";
    std::string name = "未知语言";
};

Core::OrderedMap<LanguageType, LanguageRow>& Languages() {
    using enum LanguageType;
    // Built on first use and never deleted, so it stays valid even while other statics are being
    // destroyed.
    static auto& languagedic = *new Core::OrderedMap<LanguageType, LanguageRow>{
        {English, {"en", "English"}},
        {ChineseSimplified, {"zh-CN", "简体中文"}},
        {ChineseTraditional, {"zh-TW", "繁體中文"}},
        {Korean, {"ko", "한국어"}},
        {Japanese, {"ja", "日本語"}},
        {French, {"fr", "Français"}},
        {German, {"de", "Deutsch"}},
        {Spanish, {"es", "Español"}},
        {Portuguese, {"pt", "Português"}},
        {Indonesian, {"id", "Bahasa Indonesia"}},
        {Russian, {"ru", "русский"}},
        {Thai, {"th", "ไทย"}},
        {Vietnamese, {"vi", "Tiếng việt"}},
        {Italian, {"it", "Italiano"}},
        {Turkish, {"tr", "Türkçe"}},
    };
    return languagedic;
}

LanguageRow RowOf(LanguageType type) {
    const LanguageRow* row = Languages().Find(type);
    return row ? *row : LanguageRow();
}

}  // namespace

// Returns the event itself, so that it can be filled and dispatched in one expression. It must
// already be owned by a shared pointer.
std::shared_ptr<EventArgLanguageType> EventArgLanguageType::SetData(Framework::LanguageType languageType) {
    m_languageType = languageType;
    return std::static_pointer_cast<EventArgLanguageType>(shared_from_this());
}

void EventArgLanguageType::Clear() { m_languageType = Framework::LanguageType::English; }

void LanguageDataModule::RegisterEvents(Host::Ref<EventSystemManager> manager) {
    manager->RegisterEvent(LocalMessageName::CC_REFRESH_LANGUAGE,
                           Core::Bind(this, &LanguageDataModule::RefreshLanguageHandle));
}

// The handler is not kept, so removal relies on a second `Bind` of the same object and method
// being equal to the first.
void LanguageDataModule::UnRegisterEvents(Host::Ref<EventSystemManager> manager) {
    manager->UnRegisterEvent(LocalMessageName::CC_REFRESH_LANGUAGE,
                             Core::Bind(this, &LanguageDataModule::RefreshLanguageHandle));
}

void LanguageDataModule::CheckLanguage() {
    // Only the presence of the key counts. With 11 stored for Korean, the language is still
    // `ChineseSimplified`, no event goes out, and the 11 stays stored.
    if (Prefs::HasKey(LocalDataName::CURRENTLANGUAGETYPEKEY)) {
        m_currentLanguageType = StartLanguage;
        return VLog::Log("CheckLanguage ---->_type=", m_currentLanguageType);
    }
    // The field is left to `RefreshLanguageHandle`, which also writes the key, so the next start
    // takes the branch above.
    GameApp::Event->DispatchNow(LocalMessageName::CC_REFRESH_LANGUAGE,
                                GameApp::Event->GetEvent<EventArgLanguageType>()->SetData(StartLanguage));
    VLog::Log("CheckLanguage---->_type =", StartLanguage, " ,system = ", Host::SystemInfo::SystemLanguage());
}

void LanguageDataModule::RefreshLanguageHandle(int32_t /*type*/, const std::shared_ptr<BaseEventArgs>& eventArgs) {
    const auto* chosen = dynamic_cast<const EventArgLanguageType*>(eventArgs.get());
    // Null or arguments of another type change nothing.
    if (!chosen) return;
    m_currentLanguageType = chosen->LanguageType();
    VLog::Log("RefreshLanguageHandle ---->", m_currentLanguageType);
    // Saved before the announcement, so its listeners find the field and the preference in
    // agreement. Choosing the current language again also saves and announces.
    Prefs::SetInt(LocalDataName::CURRENTLANGUAGETYPEKEY, Id(m_currentLanguageType));
    GameApp::Event->DispatchNow(LocalMessageName::CC_REFRESH_LANGUAGE_FINISH);
}

void LanguageDataModule::SetLanguageNameAndAbbr(LanguageType type, std::string name, std::string abbreviation) {
    Languages().Set(type, {std::move(abbreviation), std::move(name)});
}

std::string LanguageDataModule::GetLanguageName(LanguageType type) { return RowOf(type).name; }
std::string LanguageDataModule::GetLanguageAbbr(LanguageType type) { return RowOf(type).abbreviation; }

}  // namespace Framework
