/*
 * Checks the order of calls that the state and data module managers make, and how a chosen
 * language is kept and announced. Both managers are wired to one event manager and given objects
 * that note each call in a shared list, so a test acts, takes the notes and compares them. The
 * language test registers real language modules instead and notes the announcements.
 */
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/FrameworkExpand.h"
#include "Framework/Runtime/Logic/Modules/LanguageManager.h"
#include "host/system/Preferences.h"

#include "support/HostTest.h"

namespace Framework {
namespace {

using Bus = Host::Ref<EventSystemManager>;
using testing::ElementsAre;

/// Serves as a state and as a data module, and notes each call.
struct Noting : State::State, IDataModule {
    // Keeps a reference, so that all instances note into one list and the order among them shows.
    Noting(int32_t name, std::vector<std::string>& into) : id(name), notes(into) {}

    int32_t GetName() const override { return id; }
    void OnEnter() override { Note("enter"); }
    void OnUpdate(float, float) override { Note("update"); }
    void OnShutDown() override { Note("shut down"); }
    void OnAppFocus(bool) override { Note("focus"); }
    void OnAppPause(bool) override { Note("pause"); }
    void OnExit() override { Note("exit"); }
    void RegisterEvents(Bus) override { Note("listen"); }
    void UnRegisterEvents(Bus) override { Note("unlisten"); }
    void Clear() override { Note("clear"); }
    void Note(std::string_view what) { notes.push_back(Core::Format("{0} {1}", id, what)); }

    int32_t id;
    std::vector<std::string>& notes;
};

class StatesAndLanguageTest : public HostTest {
protected:
    StatesAndLanguageTest() {
        states->m_eventSystemManager = data->m_eventSystemManager = GameApp::Event = Spawn<EventSystemManager>();
        GameApp::Data = data;
    }

    std::shared_ptr<Noting> Make(int32_t id) { return std::make_shared<Noting>(id, notes); }
    // Empties the list as well, so the next check sees later calls only.
    std::vector<std::string> Notes() { return std::exchange(notes, {}); }

    Host::Ref<State::StateManager> states = Spawn<State::StateManager>();
    Host::Ref<DataModuleManager> data = Spawn<DataModuleManager>();
    std::vector<std::string> notes;
};

TEST_F(StatesAndLanguageTest, AStateIsExitedOnlyByTheNextOneEvenAfterATeardown) {
    states->OnUpdate(0, 0);
    EXPECT_EQ(states->GetCurrentStateName(), -1);
    states->RegisterState(nullptr);
    states->RegisterState(Make(1));
    states->RegisterState(Make(2));
    states->ActiveState(2);
    ExpectError("no state is registered under 9");
    // An unknown name is logged and state 2 stays current, without an exit.
    states->ActiveState(9);
    EXPECT_THAT(Notes(), ElementsAre("2 enter", "2 listen"));

    states->OnShutDown();
    // The argument lists what to keep. State 2 leaves the table, so GetState finds nothing, but it
    // is still current and gets the update; its exit comes when state 1 takes over.
    states->UnRegisterAllState({1});
    states->OnUpdate(0, 0);
    EXPECT_FALSE(states->GetState(2));
    FrameworkExpand::ActiveState(states, StateName::CheckAssetsState);
    EXPECT_THAT(Notes(),
                ElementsAre("2 shut down", "2 unlisten", "2 update", "2 unlisten", "2 exit", "1 enter", "1 listen"));
    EXPECT_EQ(states->GetCurrentStateName(), 1);
    EXPECT_EQ(Logged("ActiveState( CheckAssetsState )").size(), 1U);
}

TEST_F(StatesAndLanguageTest, DataModulesKeepTheirOrderAndTheirType) {
    // The second 5 replaces the first, which is not told to unlisten. It keeps the first position,
    // so 5 is unlistened before 4.
    for (const int32_t id : {5, 3, 4, 5}) data->RegisterDataModule(Make(id));
    EXPECT_THAT(Notes(), ElementsAre("5 listen", "3 listen", "4 listen", "5 listen"));
    data->UnRegisterAllDataModule({3});
    data->Clear();
    EXPECT_THAT(Notes(), ElementsAre("5 unlisten", "4 unlisten", "3 clear"));
    EXPECT_FALSE(data->GetDataModule<Noting>(5));
    // A wrong type throws, where an absent module gives null.
    EXPECT_THROW(static_cast<void>(data->GetDataModule<LanguageDataModule>(3)), Core::InvalidCastError);
}

TEST_F(StatesAndLanguageTest, AChosenLanguageIsStoredAndAnnouncedButNotTakenUpAtTheNextStart) {
    LanguageManager& language = LanguageManager::Instance();
    // Imitates a new launch with a fresh module, while what Preferences holds is carried over.
    const auto start = [&] {
        data->UnRegisterAllDataModule();
        data->RegisterDataModule(std::make_shared<LanguageDataModule>());
        language.CheckLanguage();
    };
    GameApp::Event->RegisterEvent(LocalMessageName::CC_REFRESH_LANGUAGE_FINISH,
                                  [&](int32_t, const auto&) { notes.push_back(language.GetCurrentLanguage()); });
    EXPECT_EQ(language.GetCurrentLanguage(), "ChineseSimplified");
    start();
    EXPECT_EQ(Host::Preferences::GetInt("CurrentLanguageType_Key"), 2);
    start();

    // Without an argument the current language is announced as it is.
    GameApp::Event->DispatchNow(LocalMessageName::CC_REFRESH_LANGUAGE);
    GameApp::Event->DispatchNow(LocalMessageName::CC_REFRESH_LANGUAGE,
                                GameApp::Event->GetEvent<EventArgLanguageType>()->SetData(LanguageType::Korean));
    // The stored 11 for Korean survives, yet the new module comes up in ChineseSimplified. A start
    // announces nothing, so the notes stay at two.
    start();
    EXPECT_THAT(notes, ElementsAre("ChineseSimplified", "Korean"));
    EXPECT_EQ(Host::Preferences::GetInt("CurrentLanguageType_Key"), 11);
    EXPECT_EQ(language.GetCurrentLanguage(), "ChineseSimplified");

    EXPECT_EQ(LanguageDataModule::GetLanguageAbbr(LanguageType::Normal), "未知语言");
    LanguageDataModule::SetLanguageNameAndAbbr(LanguageType::Normal, "Plain", "xx");
    EXPECT_EQ(LanguageDataModule::GetLanguageAbbr(LanguageType::Normal), "xx");
    // Channels are scaled by 255 and rounded: 127.5 gives 80 and 10.2 gives 0A.
    EXPECT_EQ(FrameworkExpand::ToHex({1, 0.5F, 0, 0.04F}), "FF80000A");
}

}  // namespace
}  // namespace Framework
