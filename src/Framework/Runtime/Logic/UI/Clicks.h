#pragma once

#include <string>

namespace Framework::Logic::UI {

inline constexpr const char* SmallClickSound = "Assets/_Resources/Sound/UI/Button_Click_Small.wav";
inline constexpr const char* CommonClickSound = "Assets/_Resources/Sound/UI/Button_Click_Common.wav";

/// Does nothing for an empty key, or without a sound service.
void PlayClickSound(const std::string& audioPath);

/// Drops clicks that follow each other too closely, in unscaled time. A last click at the time 0 counts as none.
class ClickDebounce {
public:
    /// Measures from the last click that was accepted.
    [[nodiscard]] bool AcceptSinceLastClick(float interval);

    /// Measures from the last attempt, so that hammering gets nothing through.
    [[nodiscard]] bool AcceptSinceLastAttempt(float interval);

private:
    [[nodiscard]] bool HasPassed(float interval) const;

    float m_lastClickTime = 0;
};

}  // namespace Framework::Logic::UI
