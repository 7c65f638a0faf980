/*
 * Starts the sample game and ends it. OnStarUp loads the profile, registers the screens and starts
 * Preload, which loads the texts, chooses the language and reports full progress. When the bar has
 * filled, an event leads through OnBarFull to EnterHome, which opens the home screen and then runs
 * the script that the settings name. The coroutines join m_running first, so that OnShutDown can
 * cancel them all at once.
 */
#include <chrono>

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/PersistentData/PersistentDataManager.h"
#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/GameLauncher.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/EventArgsPreloadProgress.h"
#include "Framework/Runtime/Logic/Modules/FrameworkNames.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "Log/Runtime/VLog.h"
#include "Profile.h"
#include "SettingsScreen.h"
#include "Tour.h"
#include "Transport.h"
#include "View.h"
#include "core/ScopeExit.h"
#include "core/reflection/Json.h"
#include "host/loop/Wait.h"
#include "host/system/Settings.h"
#include "sdk/base/Util/LocalDataManager.h"
#include "sdk/ui/UIManager/VelkoUIModule.h"

namespace HotFix {

using namespace Framework;

/// The entry object: the framework finds it by this name, and calls its methods by theirs.
class Main : public std::enable_shared_from_this<Main> {
    VELKO_CLASS(Main);

    void OnStarUp() {
        // Comes first, so that it is in force for the rest of the start.
        if (m_script == "tour" || m_script == "restarts") Tour::FailOnErrorLines();

        GameApp::PersistentData->SetUserId(1);
        m_profile = GameApp::PersistentData->RegisterLocalData<Profile>("Profile");
        if (!m_profile) m_profile = std::make_shared<Profile>();  // The save is unreadable: play on without it.
        ++m_profile->launches;
        m_profile->Dirty();
        const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() -
                                                                                GameLauncher::StartBegan());
        VLog::LogFormat("sample: {0} in {1} ms, launch {2}", GameLauncher::Restarts() > 0 ? "restarted" : "started",
                        took.count(), m_profile->launches);

        GameApp::NetWork->SetNetworkManager(std::make_shared<Transport>());
        for (const ScreenId id : {ScreenId::Home, ScreenId::Mail, ScreenId::Chat, ScreenId::Battle}) {
            // The id itself fills in the file name, so a screen's template has to be named after
            // its ScreenId.
            const std::string key = Core::Format("Assets/_Resources/UI/{0}.template.json", id);
            GameApp::View->RegisterViewModule(
                std::make_shared<ViewModuleData>(id, nullptr, key, DestoryType::Immediate, true));
        }
        SettingsPopup::Register();
        // Registered before Preload runs, whose progress report is what fills the bar.
        GameApp::Event->RegisterEvent(LocalMessageName::CC_PreloadUIProgressComplete,
                                      Core::Bind(this, &Main::OnBarFull));
        Preload();
    }

    void OnShutDown() {
        // Stops coroutines that still wait, before the interface they would use is cleared.
        m_running.Cancel();
        Velko::UI::CN::VelkoUIModule::Get().ClearAllUI();
    }

    std::string GetLanguageInfoByID(LanguageType language, int32_t id) {
        // The table is keyed by the id as text, then by language: id 7 is looked up as "7", then
        // "en". Every language but simplified Chinese gets the English text.
        return m_texts[std::to_string(id)][language == LanguageType::ChineseSimplified ? "zh" : "en"].ToString();
    }

    /// The update screen stays up, and its bar is the game's to fill.
    Core::Task<> Preload() {
        co_await m_running.Join();
        const auto handle = GameApp::Resources->LoadAssetAsync<Host::TextAsset>("Assets/_Resources/Table/Texts.json");
        const Core::ScopeExit release([handle] { ResourcesManager::Release(handle); });
        // If the table cannot be loaded, m_texts stays as it was and the start goes on.
        if (const auto texts = co_await handle) m_texts = Core::Json::Parse(texts->Text());
        // Follows the loading, since texts are looked up in m_texts.
        SwitchLanguage(LanguageType::English);
        GameApp::Event->Dispatch(LocalMessageName::CC_PreloadProgress,
                                 GameApp::Event->GetEvent<EventArgsPreloadProgress>()->SetData(1));
    }

    void OnBarFull(int32_t /*type*/, const std::shared_ptr<BaseEventArgs>& /*eventArgs*/) { EnterHome(); }

    Core::Task<> EnterHome() {
        co_await m_running.Join();
        // Waits until the home screen is open before the update screen closes, so that there is no
        // moment without a screen.
        co_await GameApp::View->OpenView(ScreenId::Home, m_profile);
        GameApp::View->CloseView(ViewName::CheckAssetsViewModule);
        // At most one of these runs; with any other name the game is left to the player.
        if (m_script == "boot") GameApp::Quit();
        if (m_script == "tour") Tour::Play(m_profile);
        if (m_script == "restarts") Tour::Restart();
        if (m_script == "saves") KeepSaving();
    }

    /// Writes a rising count to the save database, "gamedata.dat" and the preferences, every frame until it quits, for
    /// tools/kill-hunt. Each start first says what it found, so that a kill can be seen to have lost nothing but the
    /// last writes.
    Core::Task<> KeepSaving() {
        co_await m_running.Join();
        auto& data = Velko::Base::LocalDataManager::Instance();
        const auto inData = data.Get<int64_t>(SavesKey, 0);
        const int64_t inPreferences = Logic::Utility::Prefs::GetInt(SavesKey);
        VLog::LogFormat("sample: saves found {0} {1} {2}", m_profile->gold, inData, inPreferences);
        // Goes on from the highest of the three, so the count never falls and a store that lost
        // its last write catches up: 12, 11 and 12 found means that 13 is written to all. The loop
        // has no condition of its own and ends when m_running is cancelled.
        for (int64_t count = std::max({m_profile->gold, inData, inPreferences});;) {
            m_profile->gold = ++count;
            m_profile->Dirty();
            data.Set(SavesKey, count);
            // The preferences take a 32-bit number, hence the cast.
            Logic::Utility::Prefs::SetInt(SavesKey, static_cast<int32_t>(count));
            // One round each frame; this is also where a cancelled loop stops.
            co_await Host::NextFrame();
        }
    }

    static constexpr const char* SavesKey = "sample.saves";

    // Read once, when the object is made, so a later change of the setting has no effect on this
    // run.
    const std::string m_script = Host::Settings::GetOr("sample.script", "");
    std::shared_ptr<Profile> m_profile;
    Core::Value m_texts;
    Core::Scope m_running;
};

// These strings are the names by which the methods are called from outside, so they must stay even
// if a C++ method is renamed.
VELKO_DESCRIBE(Main) {
    type.Method("OnStarUp", &Main::OnStarUp);
    type.Method("OnShutDown", &Main::OnShutDown);
    type.Method("GetLanguageInfoByID", &Main::GetLanguageInfoByID);
}

}  // namespace HotFix
