#pragma once

#include <cstdint>

#include "Framework/Runtime/Logic/Modules/LanguageType.h"

namespace HotFix {

void SwitchLanguage(Framework::LanguageType language);

/// The settings, on the binding screen library.
namespace SettingsPopup {

inline constexpr uint32_t Id = 1;

/// Once in each start-up, before `Open`.
void Register();
void Open();

}  // namespace SettingsPopup
}  // namespace HotFix
