#include "Framework/Runtime/Basic/RunTimeManager/RunTimeManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Log/Runtime/VLog.h"
#include "host/system/Settings.h"

namespace HotFix {

/// Says what it is asked, and does at its start what the setting "test.onStart" tells it. It lacks "OnApplicationQuit",
/// and with MISSPELT it names its start "OnStartUp", with MISSPELT_END its end "OnShutdown".
class Main {
    VELKO_CLASS(Main);

public:
    void OnStarUp() {
        VLog::Log("module: edition ", EDITION, " start ", ++starts);
        const std::string order = Host::Settings::GetOr("test.onStart", "");
        if (order == "throw") throw Core::Error("broken start");
        if (order == "shut down") Framework::GameApp::RunTime->OnShutDown();
    }
    void OnShutDown() { VLog::Log("module: shut down"); }
    void OnApplicationFocus(bool hasFocus) { VLog::Log("module: focus ", hasFocus); }
    void OnApplicationPause(bool paused) { VLog::Log("module: pause ", paused); }
    std::string GetLanguageInfoByID(Framework::LanguageType language, int32_t id) {
        return Core::Format("{0} {1} for {{0}}", language, id);
    }

private:
    static inline int starts = 0;
};

VELKO_DESCRIBE(Main) {
#ifdef MISSPELT
    type.Method("OnStartUp", &Main::OnStarUp);
#else
    type.Method("OnStarUp", &Main::OnStarUp);
#endif
#ifdef MISSPELT_END
    type.Method("OnShutdown", &Main::OnShutDown);
#else
    type.Method("OnShutDown", &Main::OnShutDown);
#endif
    type.Method("OnApplicationFocus", &Main::OnApplicationFocus);
    type.Method("OnApplicationPause", &Main::OnApplicationPause);
    type.Method("GetLanguageInfoByID", &Main::GetLanguageInfoByID);
}

}  // namespace HotFix
