/*
 * Drives start-up, modules, configuration, game states, the state machine and the component
 * singletons. Small classes defined here append a word to one shared list whenever the SDK calls
 * them, and the tests compare that list to prove who was called, how often and in what order.
 * Events travel through a shared dispatcher, so several tests also destroy or leave a listener and
 * then send once more, to see that it has gone quiet.
 */
#include "core/reflection/Json.h"
#include "sdk/base/Base/CComponentInstance.h"
#include "sdk/base/Command/VelkoEventCommandManager.h"
#include "sdk/base/FSM/StateMachine.h"
#include "sdk/base/FSM/StateMachineContext.h"
#include "sdk/base/GameStateModule/GameStateModule.h"
#include "sdk/base/Module/AbstrackModule.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/base/Track/EventExtensions.h"
#include "sdk/base/Track/TrackModule.h"
#include "sdk/tool/VelkoSDKManager.h"

#include "support/HostTest.h"

namespace {

using namespace Velko::Base;
using namespace VelkoBase::Runtime;
using Core::Value;
using testing::ElementsAre;
using testing::HasSubstr;
using Velko::VelkoSDKManager;
using Velko::CustomEvent::VelkoEventDispatch;

// Nothing in these tests empties the list, so comparing it as a whole needs it to be empty when a
// test begins.
std::vector<std::string> heard;

/// Made while the first start-up is told.
struct LateModule : AbstrackModule {
    std::vector<std::string> eventList() const override { return {}; }
    void OnVelkoInitializerStartInit(const std::string&, const Value&) override { heard.push_back("late start"); }
    void OnVelkoInitializerInitEnd(const std::string&, const Value&) override { heard.push_back("late end"); }
    void ReceiveEventMessage(const std::string&, const Value&) override {}
};

struct ShopModule : AbstrackModule {
    std::vector<std::string> eventList() const override { return {"velkoSDK_SetAppLanguage"}; }
    void OnCreate(const Value& parameter) override { heard.push_back("create " + parameter.ToString()); }
    void OnVelkoInitializerStartInit(const std::string&, const Value&) override {
        heard.push_back("start");
        // Adds a module while the start event is still being handed round. It must not disturb
        // that round: the late module gets its own start and end afterwards, which puts them
        // behind "VelkoInitializerInitEnd" in the expected list.
        SDKModuleMananger::Instance().GetOrCreateModule<LateModule>();
    }
    void OnVelkoInitializerInitEnd(const std::string&, const Value&) override { heard.push_back("end"); }
    void ReceiveEventMessage(const std::string&, const Value& data) override { heard.push_back(data.ToString()); }
};

struct ShopInitializer : Velko::VelkoSDKInitializer {
    std::vector<std::string> eventList() const override { return {}; }
    void ReceiveEventMessage(const std::string& key, const Value&) override { heard.push_back(key); }
};
// Makes the class known by name, since RegisterInitializer is given only a string.
VELKO_REGISTER(ShopInitializer);

class ModuleTest : public HostTest {
protected:
    SDKModuleMananger& modules = SDKModuleMananger::Instance();
};

TEST_F(ModuleTest, ModulesAndInitializersGetEachStartUpEventOnce) {
    modules.GetOrCreateModule<ShopModule>("first");
    // Returns the existing module, so "create second" is not heard; CreateModule throws in the
    // same situation.
    modules.GetOrCreateModule<ShopModule>("second");
    EXPECT_THROW(modules.CreateModule<ShopModule>(), Core::ArgumentError);
    ExpectError("FullClassName = Velko.Base.ChannelUserInfo, erro = ");
    // The repeated name must not register twice, and the last two yield no initializer: one is
    // unknown, the other ends in the expected error. Hence the start and end keys are heard once.
    for (const char* name : {"ShopInitializer", "ShopInitializer", "Nobody", "Velko.Base.ChannelUserInfo"}) {
        VelkoSDKManager::RegisterInitializer(&Core::Module::BuiltIn(), name);
    }
    VelkoSDKManager::StartInit();
    VelkoSDKManager::StartInit();
    VelkoSDKManager::SetAppLanguage("th");
    // Held weakly, so that it can show the manager and the dispatcher have let go of the module
    // once it is destroyed.
    const std::weak_ptr module = modules.GetModule<ShopModule>();
    modules.DestroyModule<ShopModule>();
    VelkoSDKManager::SetAppLanguage("en");

    EXPECT_THAT(heard, ElementsAre("create first", "start", "VelkoInitializerStartInit", "end",
                                   "VelkoInitializerInitEnd", "late start", "late end", "th"));
    EXPECT_TRUE(module.expired());
    EXPECT_EQ(FailureOf([&] { return modules.GetModule<ShopModule>(); }), "Module with ID 'ShopModule' not found.");
}

TEST_F(ModuleTest, ConfigurationFallsBackToTheDefaultFolder) {
    Package("cn/Mail.json", "own");
    Package("default/Mail.json", "hidden");
    Package("default/Ads.json", "shared");
    VelkoSDKManager::StartInit("cn");
    EXPECT_EQ(VelkoSDKManager::GetConfig("Mail"), "own");
    EXPECT_EQ(VelkoSDKManager::GetConfig("Ads"), "shared");
    // Falling back leaves one line in the log, while Mail, found in its own folder, leaves none.
    // Has to be checked before Pay adds its error.
    EXPECT_THAT(Logged(), ElementsAre("[VelkoLog][Initializer]: cant found cn/Ads. try to use default "));
    ExpectError("cant found config Pay.");
    EXPECT_EQ(VelkoSDKManager::GetConfig("Pay"), std::nullopt);
}

struct Lobby : IGameState {
    void Enter() override { heard.push_back("enter"); }
    void Exit() override { throw Core::Error("stuck"); }
    std::string Name() const override { return "Lobby"; }
};

TEST_F(ModuleTest, StateChangesAndTheirFailuresAreTracked) {
    ExpectError("GameStateModule Exit state[Lobby] Error:Error: stuck");
    ExpectError("state[Lobby] already exist");
    const auto track = modules.GetOrCreateModule<TrackModule>();
    const auto states = modules.GetOrCreateModule<GameStateModule>();
    for (int i = 0; i < 2; ++i) states->AddState(std::make_shared<Lobby>());
    // Just the first name causes a change: Lobby is active by the second, and Nowhere is unknown.
    for (const char* name : {"Lobby", "Lobby", "Nowhere"}) states->ActiveState(name);
    // The flag forces the active state to be left and entered again. Exit throws, which is tracked
    // as an event with an error, but the state is still entered, giving the second "enter".
    states->ActiveState("Lobby", true);
    EventExtensions::NotifyNetWorkStartEvent(this, "not collected", {});
    EventExtensions::NotifyBindDataTrackEvent(this, "Model", "gold", 5);
    EventExtensions::NotifyTrackEvent("named", "source");

    std::vector<std::string> records;
    for (const auto& record : track->GetAllTrackEvents()) records.push_back(Core::Json::Serialize(record));
    EXPECT_THAT(records, ElementsAre(R"({"FromTarget":null,"Type":"state","param":{"from":null,"to":"Lobby"}})",
                                     HasSubstr(R"("Type":"event","param":{"from":"Lobby","to":"Lobby","error":)"),
                                     HasSubstr(R"({"from":"Lobby","to":"Lobby"})"),
                                     R"({"FromTarget":"Model","Type":"bindData","param":{"gold":5}})",
                                     R"({"FromTarget":"source","Type":null,"param":{"eventName":"named"}})"));
    EXPECT_THAT(heard, ElementsAre("enter", "enter"));
    EXPECT_EQ(track->GetTypeTrackEvents({"state"}).size(), 2U);
    modules.DestroyModule<TrackModule>();
    EventExtensions::NotifyStateTrackEvent(this, "late");
    // Holding the pointer keeps the destroyed module alive for this look: its records are gone and
    // the late event was not collected.
    EXPECT_THAT(track->GetAllTrackEvents(), testing::IsEmpty());
}

struct Listening : FSM::State<FSM::StateMachineContext> {
    using State::State;
    void OnEnter() override { AddEventListener("ping", Core::Bind(this, &Listening::OnPing)); }
    // Leaves the listener in place on purpose of the check: the base class has to remove it when
    // the state is left.
    void OnExit() override {}
    void OnPing(const std::string&, const Value&) { heard.push_back(Name()); }
};

TEST_F(ModuleTest, AMachineTakesTheFirstTransitionThatHoldsAndALeftStateStopsListening) {
    using Context = FSM::StateMachineContext;
    FSM::StateMachine<Context> machine;
    const auto first = std::make_shared<Listening>(machine.Context());
    machine.AddState(first);
    for (const char* name : {"Second", "Third"}) {
        const auto next = std::make_shared<Listening>(machine.Context());
        next->SetName(name);
        // Both transitions share this condition and the same origin, so the order in which they
        // were added decides, and Second wins over Third.
        const auto ready = [](Context& context) { return context.Get<bool>("ready"); };
        machine.AddTransaction(std::make_shared<FSM::StateTransaction<Context>>(first, next, ready));
    }
    machine.ActiveState<Listening>();
    EXPECT_THROW(machine.Update(), Core::KeyNotFoundError);
    // An integer is not converted to bool, so the condition throws rather than holds; before this,
    // the missing key threw too.
    machine.Context()->Set("ready", 1);
    EXPECT_THROW(machine.Update(), Core::InvalidCastError);
    // In the first pass the machine stays put and the ping is heard by Listening. In the second it
    // moves on before the ping, which Second alone must hear.
    for (const bool ready : {false, true}) {
        machine.Context()->Set("ready", ready);
        machine.Update();
        VelkoEventDispatch::Send("ping");
    }
    EXPECT_THAT(heard, ElementsAre("Listening", "Second"));
    EXPECT_THAT(Logged(), ElementsAre("#Transitioning from Listening to Second."));
    // Leaving the last state takes its listener off the shared dispatcher before the machine goes.
    machine.GetCurrentState()->Exit();
}

struct Latest : CComponentInstance<Latest> {};

TEST_F(ModuleTest, EachKindOfComponentSingletonKeepsItsOwnRule) {
    using Velko::Command::VelkoEventCommandManager;
    const auto earliest = Spawn<VelkoEventCommandManager>();
    const auto surplus = Spawn<VelkoEventCommandManager>();
    // The surplus component is gone after a frame, and its reference then tests as false.
    RunFrame();
    EXPECT_EQ(VelkoEventCommandManager::Instance(), earliest);
    EXPECT_FALSE(surplus);

    // Here the newest component takes over, and destroying the older one must not clear the
    // instance.
    const auto old = Latest::Instance();
    const auto latest = Spawn<Latest>();
    Host::DestroyNow(old->Owner());
    EXPECT_EQ(Latest::Instance(), latest);

    // This kind comes back: after its owner is destroyed, asking for the instance makes a new one
    // on an object of the same name.
    Host::DestroyNow(VelkoSDKManager::Instance()->Owner());
    EXPECT_FALSE(VelkoSDKManager::IsHaveInstance());
    EXPECT_EQ(VelkoSDKManager::Instance()->Name(), "VelkoSDKManager");

    engine.Shutdown();
    // After shutdown the instance is empty and asking for it does not create another.
    EXPECT_FALSE(Latest::Instance());
}

}  // namespace
