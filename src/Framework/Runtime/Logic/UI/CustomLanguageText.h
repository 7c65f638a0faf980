#pragma once

#include <memory>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "Framework/Runtime/Logic/Modules/LanguageType.h"
#include "Framework/Runtime/Logic/UI/FittingText.h"

namespace Framework::Logic::UI {

/// Shows a text of the language table, read whenever it is enabled and, while it runs, whenever the language changes.
class CustomLanguageText : public FittingText {
    VELKO_CLASS(CustomLanguageText);

public:
    void ChangeLanguageID(int32_t languageId);
    void OnRefresh();

    int32_t m_languageId = 0;  ///< 0 or less leaves the text as it is.
    LanguageType m_language = LanguageType::ChineseSimplified;
    bool m_autoChangeLanguage = true;  ///< Read when it is enabled.

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLanguageChanged(int32_t /*type*/, const std::shared_ptr<BaseEventArgs>& /*args*/) { OnRefresh(); }

    Host::Ref<EventSystemManager> m_registeredOn;
};

}  // namespace Framework::Logic::UI
