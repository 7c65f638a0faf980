#include "Framework/Runtime/Basic/PersistentData/PersistentDataManager.h"
#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/EventArgsPreloadProgress.h"
#include "Framework/Runtime/Logic/Modules/FrameworkNames.h"
#include "Log/Runtime/VLog.h"
#include "ProcessAge.h"
#include "Profile.h"
#include "host/system/Settings.h"

namespace HotFix {

using namespace Framework;

/// The entry object: the framework finds it by this name, and calls its methods by theirs.
class Main : public std::enable_shared_from_this<Main> {
    VELKO_CLASS(Main);

    static constexpr int32_t HomeScreen = 100;

    void OnStarUp() {
        GameApp::PersistentData->SetUserId(1);
        m_profile = GameApp::PersistentData->RegisterLocalData<Profile>("Profile");
        if (!m_profile) m_profile = std::make_shared<Profile>();  // The save is unreadable: play on without it.
        ++m_profile->launches;
        m_profile->Dirty();
        VLog::LogFormat("sample: started in {0} ms, launch {1}", ProcessAgeInMilliseconds(), m_profile->launches);

        GameApp::View->RegisterViewModule(std::make_shared<ViewModuleData>(
            HomeScreen, nullptr, "Assets/_Resources/UI/Home.template.json", DestoryType::Immediate, false));
        GameApp::Event->RegisterEvent(LocalMessageName::CC_PreloadUIProgressComplete,
                                      Core::Bind(this, &Main::OnBarFull));
        GameApp::Event->Dispatch(LocalMessageName::CC_PreloadProgress,
                                 GameApp::Event->GetEvent<EventArgsPreloadProgress>()->SetData(1));
    }

    void OnBarFull(int32_t /*type*/, const std::shared_ptr<BaseEventArgs>& /*eventArgs*/) { EnterHome(); }

    Core::Task<> EnterHome() {
        co_await GameApp::View->OpenView(HomeScreen, m_profile);
        GameApp::View->CloseView(ViewName::CheckAssetsViewModule);
        if (Host::Settings::Find("sample.script") == "boot") GameApp::Quit();
    }

    std::shared_ptr<Profile> m_profile;
};

VELKO_DESCRIBE(Main) { type.Method("OnStarUp", &Main::OnStarUp); }

}  // namespace HotFix
