#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Basic/Base/Singleton.h"
#include "Framework/Runtime/Logic/Modules/LanguageDataModule.h"

namespace Framework {

/// The game's texts by id. They come from its entry object, and are empty while none runs. Main thread only.
class LanguageManager : public Singleton<LanguageManager> {
public:
    /// Takes up the registered `LanguageDataModule`. Until then the language is the one that every start begins with.
    void CheckLanguage();

    /// Such as "ChineseSimplified".
    [[nodiscard]] std::string GetCurrentLanguage() const { return Core::EnumName(Current()); }

    [[nodiscard]] std::string GetInfoByID(LanguageType languageType, int32_t id) const;
    [[nodiscard]] std::string GetInfoByID(int32_t id) const { return GetInfoByID(Current(), id); }

    /// Fills the text's numbered placeholders.
    template <class First, class... Rest>
    [[nodiscard]] std::string GetInfoByID(int32_t id, const First& first, const Rest&... rest) const {
        return Core::Format(GetInfoByID(id), first, rest...);
    }

private:
    [[nodiscard]] LanguageType Current() const;

    std::shared_ptr<LanguageDataModule> m_data;
};

}  // namespace Framework

extern template class Core::Singleton<Framework::LanguageManager>;
