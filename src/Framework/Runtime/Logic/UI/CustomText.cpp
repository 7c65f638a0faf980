/*
 * Turns a table id and its arguments into shown text: the language comes from the data module, the
 * format from the language table, and the result goes through the plain SetText.
 */
#include "Framework/Runtime/Logic/UI/CustomText.h"

#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/LanguageManager.h"
#include "Log/Runtime/VLog.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(CustomText, FittingText) {}

void CustomText::SetTableText(int32_t tableID, std::span<const Core::FormatArgument> args) {
    if (!m_languageDataModule) {
        m_languageDataModule = GameApp::Data->GetDataModule<LanguageDataModule>(DataName::LanguageDataModule);
    }
    // Thrown outside the try block, so a missing module reaches the caller, while a format error
    // is handled here.
    if (!m_languageDataModule) throw Core::NullReferenceError("The LanguageDataModule is not registered.");
    const std::string format =
        LanguageManager::Instance().GetInfoByID(m_languageDataModule->GetCurrentLanguageType(), tableID);
    try {
        SetText(Core::FormatList(format, args));
    } catch (const Core::FormatError& failure) {
        SetText(Core::Format("错误的文本ID:{0}", tableID));
        VLog::LogException(failure);
    }
}

}  // namespace Framework::Logic::UI
