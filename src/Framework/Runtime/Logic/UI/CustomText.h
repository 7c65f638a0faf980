#pragma once

#include <array>
#include <memory>
#include <span>
#include <string>

#include "Framework/Runtime/Logic/Modules/LanguageDataModule.h"
#include "Framework/Runtime/Logic/UI/FittingText.h"

namespace Framework::Logic::UI {

/// A text that code sets.
class CustomText : public FittingText {
    VELKO_CLASS(CustomText);

public:
    void SetText(std::string text) override { SetSourceText(std::move(text)); }

    /// Shows the table's text in the current language, with its placeholders filled. When they cannot be, the failure
    /// is logged and the id is shown.
    template <class... Args>
    void SetText(int32_t tableID, const Args&... args) {
        SetTableText(tableID, std::array<Core::FormatArgument, sizeof...(Args)>{Core::FormatArgument(args)...});
    }

private:
    void SetTableText(int32_t tableID, std::span<const Core::FormatArgument> args);

    std::shared_ptr<LanguageDataModule> m_languageDataModule;
};

}  // namespace Framework::Logic::UI
