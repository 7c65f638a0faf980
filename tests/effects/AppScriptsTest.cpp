#include "app/AndroidUtil.h"
#include "app/ModelTest.h"
#include "app/RevarUvAnimation.h"
#include "effects/EffectsTest.h"
#include "host/platform/PlatformBridge.h"
#include "host/rendering/Renderer.h"
#include "host/system/Settings.h"

namespace {

using AppScriptsTest = EffectsTest;

TEST_F(AppScriptsTest, TheStoreIsInitialisedOnceAndFailuresAreOnlyLogged) {
    // No store class is registered yet, so the call fails, and the failure is logged and not
    // thrown.
    ExpectError("TapTapStaticAPI");
    Await(AndroidUtil::UpgradeGame());
    std::string calls;
    const auto store = Host::PlatformBridge::RegisterClass(std::string(AndroidUtil::ANDROID_SDK_API_CLASS));
    store->Define("Init", [&](const std::string& id, const std::string& token) { calls += id + token + " "; });
    store->Define("UpdataGame", [&] { calls += "update "; });
    Host::Settings::Set("store.clientId", "id");
    // The class exists now but one setting is missing, so Init is not reached and the string of
    // calls stays empty.
    ExpectError("store.clientToken");
    Await(AndroidUtil::UpgradeGame());

    Host::Settings::Set("store.clientToken", "token");
    // Two requests share one Init, but each gets its own update, which comes after 10 ms: not yet
    // at 9.
    AndroidUtil::UpgradeGame();
    AndroidUtil::UpgradeGame();
    RunFrame(9ms);
    EXPECT_EQ(calls, "idtoken ");
    RunFrame(1ms);
    Host::PlatformBridge::CurrentActivity()->Define("moveTaskToBack", [&](bool all) { calls += all ? "back" : ""; });
    AndroidUtil::MoveAndroidApplicationToBack();
    EXPECT_EQ(calls, "idtoken update update back");
}

TEST_F(AppScriptsTest, TexturesScrollOnTheRenderersOwnMaterials) {
    const auto shared = std::make_shared<Host::Material>();
    const auto renderer = Spawn<Host::MeshRenderer>();
    // Both slots hold one material, so a script that wrote to it directly would change every other
    // user of it.
    renderer->sharedMaterials = {shared, shared};
    const auto scroll = renderer->Owner()->AddComponent<RevarUvAnimation>();
    const auto offset = [&] { return renderer->sharedMaterials[1]->GetTextureOffset("_MainTex").x; };
    scroll->fStartOffsetX = 10;
    scroll->fScrollSpeedX = 0.5F;
    // One second at 0.5 on top of the start of 10 gives 10.5; the half second while switched off
    // adds nothing.
    RunFor(1s);
    scroll->SetIsEnable(false);
    RunFor(500ms);
    EXPECT_NEAR(offset(), 10.5, 0.001);
    EXPECT_FALSE(scroll->Enabled());

    scroll->SetIsEnable(true);
    scroll->fDurationTime = 2;
    RunFrame(100ms);
    scroll->fDurationTime = -1;
    RunFrames(2);
    EXPECT_NEAR(offset(), 10.9, 0.001);
    // One message for each of the two frames with the negative duration.
    EXPECT_EQ(Logged("'fDurationTime' is wrong!").size(), 2U);
    EXPECT_TRUE(shared->textureOffsets.empty());
}

TEST_F(AppScriptsTest, TheModelViewerFollowsKeysDragsAndTheWheel) {
    const Object models = Spawn(R"({"name": "Parent", "children": [{"name": "A"}, {"name": "B"},
        {"name": "C", "components": {"Transform": {"localPosition": [7, 0, 0]}}}]})");
    const Object camera =
        Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {"fieldOfView": 120}}})");
    const auto viewer =
        Add(R"("ModelTest": {"m_textCount": "Count", "m_textName": "Name"})",
            R"({"name": "Count", "components": {"Text": {}}}, {"name": "Name", "components": {"Text": {}}})")
            ->GetComponent<ModelTest>();
    viewer->cameraNode = camera;
    const auto shown = [&] { return viewer->m_textCount->GetText() + viewer->m_textName->GetText(); };
    // Steps back from the first model and wraps round to the last, index 2 of 3. The down key then
    // wraps forward to index 0.
    PressKey(Host::Key::UpArrow);
    EXPECT_EQ(shown(), "2/3C");
    EXPECT_THAT(camera->GetTransform()->Position(), IsAt(7, 0, 0));
    // The camera is moved to the model but is not left attached to it.
    EXPECT_FALSE(camera->Parent());
    PressKey(Host::Key::DownArrow);
    EXPECT_EQ(shown(), "0/3A");

    Point(PointerAction::Down, {100, 100});
    Point(PointerAction::Move, {110, 90});
    Point(PointerAction::Up, {300, 300});
    EXPECT_THAT(models->Child(0)->GetTransform()->LocalEulerAngles(), IsAt(24, 50, 0));
    // A full turn is added or taken off before clamping: -400 becomes -40 and 500 becomes 140,
    // while 200 is within one turn and is cut to 180.
    for (const auto& [angle, clamped] : {std::pair(-400.0F, -40.0F), {500.0F, 140.0F}, {200.0F, 180.0F}}) {
        EXPECT_EQ(ModelTest::ClampAngle(angle, -180, 180), clamped);
    }

    for (const auto& [notches, limit] : {std::pair(-1, 122.0F), {1, 30.0F}}) {
        // The frame runs in the loop's step, so each notch is handled by itself; fifty are enough
        // to reach either limit from the other.
        for (int turn = 0; turn < 50; ++turn, RunFrame()) Host::Input::Inject(Host::ScrollInput{{0, notches}});
        EXPECT_EQ(camera->GetComponent<Host::Camera>()->fieldOfView, limit);
    }
}

TEST_F(AppScriptsTest, TheModelViewerDoesNothingWithoutModels) {
    // A dot refers to the viewer's own object, which thus serves as text and camera node at once.
    const auto viewer =
        Add(R"("Text": {}, "ModelTest": {"m_textCount": ".", "cameraNode": "."})")->GetComponent<ModelTest>();
    PressKey(Host::Key::DownArrow);
    viewer->ToPrevModel();
    EXPECT_EQ(viewer->m_textCount->GetText(), "");
    // With no model to go to, the camera node must stay under its parent.
    EXPECT_EQ(viewer->Owner()->Parent(), canvas);
}

}  // namespace
