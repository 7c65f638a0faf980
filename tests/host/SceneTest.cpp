/*
 * Drives scene objects frame by frame and compares the hooks and routines that ran, in order, as
 * one joined string. Probes append to the shared list `notes`, and TakeNotes joins and empties it,
 * so a comparison covers what happened since the list was last emptied. A probe can also run a
 * reaction inside a chosen hook, which lets a test destroy, build, throw or deactivate in the
 * middle of a phase. Other tests cover templates, copies, scene changes, delays and reparenting.
 */
#include "core/ScopeExit.h"
#include "core/text/Text.h"
#include "host/assets/Resources.h"
#include "host/loop/FrameLoop.h"
#include "host/loop/Wait.h"
#include "host/scene/Scene.h"
#include "host/scene/Template.h"
#include "host/system/Application.h"

#include "support/HostTest.h"

namespace Host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

std::vector<std::string> notes;

std::string TakeNotes() { return Core::Join(std::exchange(notes, {}), ", "); }

/// Notes its hooks, and runs `reaction` in the one that `reactsTo` names.
class Probe : public Component {
    VELKO_CLASS(Probe);

public:
    Routine Tick(std::string label) {
        // Noted when the coroutine's frame goes, however it ends. A routine whose body never began
        // has not built this guard and leaves no note.
        const Core::ScopeExit leaving([&] { notes.push_back(label + " left"); });
        for (;;) {
            co_await NextFrame();
            Note(label);
        }
    }

    Routine Nest() { co_await Tick("inner"); }

    std::string reactsTo;
    Core::Action reaction;
    int32_t number = 0;
    Ref<Probe> peer;
    std::vector<Ref<SceneObject>> objects;
    std::shared_ptr<TextAsset> text;

private:
    void Note(const std::string& hook) {
        notes.push_back(Name() + ' ' + hook);
        // The note comes before the reaction, so whatever the reaction causes is listed after the
        // hook that caused it.
        if (hook == reactsTo) reaction();
    }

    void OnWake() override { Note(number == 0 ? "wake" : Core::Format("wake {0}", number)); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFixedStep() override { Note("fixed"); }
    void OnFrame() override { Note("frame"); }
    void OnLateFrame() override { Note("late"); }
    void OnQuit() override { Note("quit"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};
VELKO_DESCRIBE(Probe, Component) { VELKO_FIELDS(number, peer, objects, text); }

// Has no description of its own, yet gets its base's hooks and has its base's fields copied, as
// tests below rely on.
struct UndescribedProbe : Probe {};

/// Overrides one per-frame hook only.
class LateOnly : public Component {
    VELKO_CLASS(LateOnly);

    void OnLateFrame() override { notes.push_back(Name() + " late"); }
};
VELKO_DESCRIBE(LateOnly, Component) {}

class SceneTest : public HostTest {
protected:
    static Ref<Probe> Add(std::string name, Ref<Probe> parent = {}) {
        const auto probe =
            SceneObject::Create(std::move(name), parent ? parent->Owner() : nullptr)->AddComponent<Probe>();
        // Drops the notes of waking and enabling, and with them anything noted earlier, so a test
        // starts from an empty list after its last Add.
        notes.clear();
        return probe;
    }
};

TEST_F(SceneTest, AFrameRunsItsPhasesInOrderAndGoesOnPastAFailure) {
    const auto probe = Add("a");
    probe->reactsTo = "frame";
    probe->reaction = [&] {
        // Destroy only marks the object: its routine, late and draw phases still run, and the
        // disable and destroy hooks come at the end of the frame. DestroyNow, used further down,
        // acts within the call.
        Destroy(probe->Owner());
        throw Core::Error("broken hook");
    };
    probe->StartRoutine(probe->Tick("routine"));
    FrameLoop::Append<Phase::Draw, SceneTest>([] { notes.emplace_back("draw"); });

    ExpectError("broken hook");
    // These 45 ms hold two fixed steps, while the 20 ms frames of the next test hold one each.
    RunFrame(45ms);
    EXPECT_EQ(TakeNotes(),
              "a start, a fixed, a fixed, a frame, a routine, a late, draw, a disable, a destroy, routine left");
    EXPECT_FALSE(probe);
    // The reference tests false once its object is gone, but keeps the id; reaching through it
    // throws instead of reading freed memory.
    EXPECT_NE(probe.InstanceId(), 0);
    EXPECT_THROW(static_cast<void>(probe->number), Core::NullReferenceError);
}

TEST_F(SceneTest, AClassGetsTheHooksThatItOverridesInTheOrderThatItsComponentsBeganToRun) {
    const auto first = Add("a");
    const auto late = SceneObject::Create("b")->AddComponent<LateOnly>();
    SceneObject::Create("c")->AddComponent<UndescribedProbe>();
    RunFrame(20ms);
    RunFrame(20ms);
    // Enabling again moves a component to the end of the order. From a, b, c, toggling b gives a,
    // c, b, and toggling a then gives c, b, a, the order seen in the late phase.
    late->SetEnabled(false);
    late->SetEnabled(true);
    first->SetEnabled(false);
    first->SetEnabled(true);
    TakeNotes();
    RunFrame(20ms);
    EXPECT_EQ(TakeNotes(), "c fixed, a fixed, c frame, a frame, c late, b late, a late");
}

TEST_F(SceneTest, AComponentWakesOnceWhenItsWholeChainIsActive) {
    const auto root = Spawn(R"({"name": "a", "active": false, "components": {"Probe": {"number": 7}},
                                "children": [{"name": "b", "components": {"Probe": {"enabled": false}}}]})");
    EXPECT_EQ(TakeNotes(), "");
    root->SetActive(true);
    root->SetActive(false);
    // The root is inactive again, so enabling b's probe runs nothing yet. It woke with the root
    // although it was disabled, and so only "b enable" follows once it leaves the inactive parent.
    root->Find("b")->GetComponent<Probe>()->SetEnabled(true);
    EXPECT_EQ(TakeNotes(), "a wake 7, a enable, b wake, a disable");
    root->Find("b")->SetParent({});
    EXPECT_EQ(TakeNotes(), "b enable");
}

TEST_F(SceneTest, HooksMayDestroyAndBuildWhateverTheyLikeDuringADestruction) {
    const auto parent = Add("parent");
    const auto child = Add("child", parent);
    const auto sibling = Add("sibling", parent);
    Ref<SceneObject> latecomer;
    child->reactsTo = "disable";
    // Destroys the parent from inside the child's own destruction. The inner call runs through the
    // whole tree, finishing the child on its way, and the outer call must then cope with a child
    // that is already gone.
    child->reaction = [&] { DestroyNow(parent->Owner()); };
    sibling->reactsTo = "destroy";
    // Adds a child to a parent that is being destroyed; it must be gone as well when the outer
    // DestroyNow returns.
    sibling->reaction = [&] { latecomer = SceneObject::Create("latecomer", parent->Owner()); };

    DestroyNow(child);
    EXPECT_THAT(
        TakeNotes(),
        HasSubstr("child disable, parent disable, parent destroy, child destroy, sibling disable, sibling destroy"));
    EXPECT_FALSE(parent || child || sibling || latecomer);
    RunFrame();
    EXPECT_EQ(TakeNotes(), "");
}

TEST_F(SceneTest, ACopyPointsIntoItselfAndSharesAssetsAndOutsiders) {
    Package("hello.txt", "hello");
    const auto original = Spawn(R"({"name": "a", "layer": 5,
        "components": {"Probe": {"peer": "b", "objects": [".", "/a/b"], "text": "hello.txt"}},
        "children": [{"name": "b", "components": {"Probe": {}, "Transform": {"localPosition": [1, 2, 3]}}}]})");
    const auto outsider = Add("outsider");
    // Set after spawning, because the outsider is not part of the template. The copy must keep
    // this reference as it is, while references to a and b are turned to the copied objects, even
    // though the copy is placed under the outsider.
    original->Find("b")->GetComponent<Probe>()->peer = outsider;
    original->AddComponent<UndescribedProbe>()->number = 9;

    const auto copy = Instantiate(original, outsider->Owner());
    const auto probe = copy->GetComponent<Probe>();
    EXPECT_EQ(copy->layer, 5);
    EXPECT_THAT(probe->objects, ElementsAre(copy, copy->Find("b")));
    EXPECT_EQ(probe->peer->Owner(), copy->Find("b"));
    EXPECT_EQ(probe->peer->peer, outsider);
    EXPECT_EQ(probe->peer->GetTransform()->Position(), Vector3(1, 2, 3));
    EXPECT_EQ(probe->text, original->GetComponent<Probe>()->text);
    EXPECT_EQ(copy->GetComponent<UndescribedProbe>()->number, 9);
}

TEST_F(SceneTest, AnAuthoringMistakeNamesTheFileAndThePlace) {
    const std::pair<const char*, const char*> mistakes[] = {
        {R"("components": {"Prob": {}})", "a/b: \"Prob\" is no known component"},
        {R"("components": {"Probe": {"numbr": 1}})", "a/b: Probe: Host.Probe has no such field, at numbr"},
        {R"("components": {"Probe": {"peer": ".."}})", "\"..\" has no Host.Probe, at peer"},
        {R"("components": {"Probe": {"objects": [".", "c"]}})", "There is no object at \"c\", at objects[1]"},
        {R"("components": {"Probe": {"text": "../secret"}})", "There is no asset \"../secret\""},
        {R"("activ": true)", "at activ"},
    };
    for (const auto& [mistake, message] : mistakes) {
        // Doubled braces come out as single ones and {0} takes the mistake, so each one sits in
        // the child b, which is why the messages give the place as a/b. Loading alone must fail;
        // nothing is instantiated.
        Package("bad.template.json", Core::Format(R"({{"name": "a", "children": [{{"name": "b", {0}}}]}})", mistake));
        EXPECT_THAT(FailureOf([] { return Resources::Load<Template>("bad.template.json"); }),
                    testing::AllOf(testing::StartsWith("bad.template.json: "), HasSubstr(message)));
    }
}

TEST_F(SceneTest, ASceneChangeSparesOnlyWhatIsKeptAndQuitComesBeforeDestruction) {
    Package("scenes/Next.scene.json", R"([{"name": "c", "components": {"Probe": {"peer": "/d"}}},
                                          {"name": "d", "active": false, "components": {"Probe": {}}}])");
    const auto kept = Add("kept");
    const auto dropped = Add("dropped");
    kept->Owner()->KeepAcrossScenes();
    Await(LoadScene("Next"));
    EXPECT_FALSE(dropped);
    EXPECT_EQ(Scene::Active().Name(), "Next");
    // The path "/d" was bound although d stands later in the scene file and is inactive.
    EXPECT_EQ(FindComponents<Probe>().back()->peer->Name(), "d");
    EXPECT_THROW(Await(LoadScene("Missing")), Core::ArgumentError);

    // Drops the notes of the scene change, so that the list below begins with the shutdown.
    notes.clear();
    Application::Quitting().Add([] { notes.emplace_back("quitting"); });
    Application::AtShutdown([] { notes.emplace_back("end"); });
    engine.Shutdown();
    // All quit hooks run before the Quitting handlers, the scene's objects go before the kept
    // ones, and the AtShutdown action is last. The inactive d never woke, so it has no part in
    // this.
    EXPECT_EQ(TakeNotes(), "kept quit, c quit, quitting, c disable, c destroy, kept disable, kept destroy, end");
}

TEST_F(SceneTest, ARoutineStopsWithItsObjectWithItsCallerAndAtItsNextWait) {
    const auto probe = Add("a");
    probe->SetEnabled(false);
    // The routine starts although its component is disabled, since only an inactive object refuses
    // one. Stopping the outer routine also unwinds the inner one that it awaits.
    probe->StartRoutine(probe->Nest()).Stop();
    static_cast<void>(probe->Tick("never started"));
    EXPECT_EQ(TakeNotes(), "a disable, inner left");

    const Routine routine = probe->StartRoutine(probe->Tick("tick"));
    probe->reactsTo = "tick";
    // This runs inside the routine that it stops. The routine cannot be cut off in mid-step, so it
    // goes on to its next wait and ends there; the remaining frames add no second tick.
    probe->reaction = [&] { probe->Owner()->SetActive(false); };
    RunFrames(3);
    EXPECT_EQ(TakeNotes(), "a tick, tick left");
    EXPECT_TRUE(routine.IsDone());

    ExpectError("which is inactive");
    EXPECT_TRUE(probe->StartRoutine(probe->Tick("refused")).IsDone());
}

// Runs by itself from the call on, without being awaited. The wait is taken by value so that the
// coroutine holds its own.
Core::Task<> After(Wait wait) { co_await wait; }

TEST_F(SceneTest, OnlyScaledDelaysStandStillInAPause) {
    Time::SetTimeScale(0);
    const auto unscaled = After(Delay(300ms));
    const auto scaled = After(ScaledDelay(0.25F));
    RunFor(299ms);
    EXPECT_FALSE(unscaled.IsDone());
    RunFrame(1ms);
    EXPECT_TRUE(unscaled.IsDone());
    EXPECT_FALSE(scaled.IsDone());
    Time::SetTimeScale(2);
    // At double speed 125 ms count as 250 ms, exactly the 0.25 s asked for, so the 300 ms spent in
    // the pause added nothing.
    RunFrame(125ms);
    EXPECT_TRUE(scaled.IsDone());
}

TEST_F(SceneTest, ReparentingCanKeepTheWorldPose) {
    const auto parent = Spawn(R"({"name": "a", "components": {"Transform":
        {"localPosition": [10, 0, 0], "localEulerAngles": [0, 0, 90], "localScale": [2, 2, 2]}}})");
    const auto child = SceneObject::Create("b");
    child->GetTransform()->SetPosition({10, 4, 0});
    child->SetParent(parent, Keep::WorldPose);

    // The child is 4 above the parent in the world. Undoing the parent's quarter turn makes that 4
    // along x, and its scale of 2 halves it to 2. Likewise the turn becomes -90, read as 270, and
    // the scale 1/2.
    EXPECT_LT(glm::distance(child->GetTransform()->LocalPosition(), Vector3(2, 0, 0)), 1e-5F);
    EXPECT_NEAR(child->GetTransform()->LocalEulerAngles().z, 270, 1e-3F);
    EXPECT_EQ(child->GetTransform()->localScale, Vector3(0.5F));
    EXPECT_THROW(parent->SetParent(child), Core::ArgumentError);
}

}  // namespace
}  // namespace Host
