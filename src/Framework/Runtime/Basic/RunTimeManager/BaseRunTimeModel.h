#pragma once

#include <cstdint>
#include <string>

#include "Framework/Runtime/Logic/Modules/LanguageType.h"
#include "core/Event.h"
#include "core/async/Task.h"

namespace Framework {

/// One way of bringing the game's code to run, and one run of it.
class BaseRunTimeModel {
public:
    virtual ~BaseRunTimeModel() = default;

    virtual Core::Task<> Load() = 0;
    virtual void OnFixedUpdate() = 0;
    virtual void OnStarUp() = 0;
    virtual void OnShutDown() = 0;
    virtual void OnApplicationFocus(bool hasFocus) = 0;
    virtual void OnApplicationPause(bool pauseStatus) = 0;
    virtual void OnApplicationQuit() = 0;
    [[nodiscard]] virtual std::string GetLanguageInfoByID(LanguageType languageType, int32_t id) = 0;

    /// Raised once the game has started, and not at all when the loading fails.
    Core::Event<> m_onFinished;
    bool m_isLoadingFinished = false;
    bool m_lacksContent = false;  ///< The loading stopped because a code asset could not be loaded.
};

}  // namespace Framework
