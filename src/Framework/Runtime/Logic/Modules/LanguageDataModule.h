#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/DataModule/DataModuleManager.h"
#include "Framework/Runtime/Logic/Modules/FrameworkNames.h"
#include "Framework/Runtime/Logic/Modules/LanguageType.h"

namespace Framework {

/// Goes with `CC_REFRESH_LANGUAGE`, which is how a game switches the language.
class EventArgLanguageType final : public BaseEventArgs {
public:
    [[nodiscard]] Framework::LanguageType LanguageType() const { return m_languageType; }
    std::shared_ptr<EventArgLanguageType> SetData(Framework::LanguageType languageType);
    void Clear() override;

private:
    Framework::LanguageType m_languageType = Framework::LanguageType::English;
};

/// Keeps the current language, and announces each change with `CC_REFRESH_LANGUAGE_FINISH`.
class LanguageDataModule final : public IDataModule, public std::enable_shared_from_this<LanguageDataModule> {
public:
    static constexpr LanguageType StartLanguage = LanguageType::ChineseSimplified;

    [[nodiscard]] int32_t GetName() const override { return Id(DataName::LanguageDataModule); }
    void RegisterEvents(Host::Ref<EventSystemManager> manager) override;
    void UnRegisterEvents(Host::Ref<EventSystemManager> manager) override;
    void Clear() override {}

    [[nodiscard]] LanguageType GetCurrentLanguageType() const { return m_currentLanguageType; }

    /// Selects `StartLanguage`, whatever is stored. Only the very first start announces it.
    void CheckLanguage();
    void RefreshLanguageHandle(int32_t type, const std::shared_ptr<BaseEventArgs>& eventArgs);

    // One table serves all instances. A language without a row is "未知语言".
    static void SetLanguageNameAndAbbr(LanguageType type, std::string name, std::string abbreviation);
    [[nodiscard]] static std::string GetLanguageName(LanguageType type);
    [[nodiscard]] static std::string GetLanguageAbbr(LanguageType type);

private:
    LanguageType m_currentLanguageType = StartLanguage;
};

}  // namespace Framework
