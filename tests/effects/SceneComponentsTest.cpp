/*
 * Builds small objects from JSON, lets the engine run for a set time and checks what their
 * components did to transforms, renderers, cameras, debug lines and a skeleton. Names in the
 * component text refer to the children listed beside it, and "." to the object itself. Time moves
 * on through RunFrame and RunFor, so the expected numbers follow from the seconds asked for. An
 * error that a component logs is announced with ExpectError before the step that raises it. The
 * skeleton tests share a fixture that packages its images before it builds the hero that uses
 * them.
 */
#include "Framework/Runtime/Game/Debug/DebugDraw.h"
#include "Framework/Runtime/Logic/Component/AnimatorListen/AnimatorListen.h"
#include "Framework/Runtime/Logic/Component/Body/Member/MemberBody.h"
#include "Framework/Runtime/Logic/Component/Body/ReplaceSlot/ReplaceSlot.h"
#include "Framework/Runtime/Logic/Component/RimPower/RendererDriver.h"
#include "Framework/Runtime/Logic/Component/RotationCtrl/RotationCtrl.h"
#include "Framework/Runtime/Logic/Component/Skeleton/BoneFollowHelper.h"
#include "Framework/Runtime/Logic/Entity/EntityBody.h"
#include "effects/EffectsTest.h"
#include "host/assets/Resources.h"
#include "host/system/Diagnostics.h"

namespace Framework::Logic::Component {
namespace {

using testing::HasSubstr;
using SceneComponentsTest = EffectsTest;

// Two types called WeaponBody sit on one object: the qualified name in the JSON picks the one of
// this namespace, the bare name the global one. m_weaponLeftBody points back at the object, so
// MemberBody finds its left weapon there.
TEST_F(SceneComponentsTest, BodiesGiveTheirAnchors) {
    const Object object = Add(R"("MemberBody": {"m_center": "Center", "m_weaponLeftBody": "."},
        "Framework.Logic.Component.WeaponBody": {"m_tail": "Tail"},
        "WeaponBody": {"m_center": "Center", "m_tail": "Tail", "m_bulletNode": "Legs"},
        "EntityBody": {"m_center": "Center", "m_foot": "Legs/Foot"})",
                              R"({"name": "Center", "components": {"Transform": {"localPosition": [1, 2, 3]}}},
        {"name": "Tail"}, {"name": "Legs", "children": [{"name": "Foot"}]})");
    const auto body = object->GetComponent<MemberBody>();
    body->SetRoot(canvas->GetTransform());
    using enum MemberBodyPosType;
    // Foot gives the transform passed to SetRoot, and WeaponLeftTail goes through the left weapon
    // to its m_tail. No right weapon is set, so WeaponRightTail falls back to m_center, and so
    // does 104, a number cast straight to the enum.
    const std::pair<MemberBodyPosType, std::string> cases[] = {{Foot, "Canvas"},
                                                               {RootParent, "It"},
                                                               {WeaponLeftTail, "Tail"},
                                                               {WeaponRightTail, "Center"},
                                                               {MemberBodyPosType{104}, "Center"}};
    for (const auto& [type, name] : cases) EXPECT_EQ(body->GetTransform(type)->Name(), name);
    // The leading :: matters: a plain WeaponBody would be looked up in the Component namespace
    // first.
    const auto weapon = object->GetComponent<::WeaponBody>();
    EXPECT_EQ(weapon->GetTransform(::WeaponBodyPosType::Tail)->Name(), "Tail");
    EXPECT_EQ(weapon->GetTransform(::WeaponBodyPosType::BulletNode)->Name(), "Legs");
    // CenterStay is not in the JSON. EntityBody makes it beside the foot, under Legs, at the place
    // of Center.
    EXPECT_THAT(object->Find("Legs/CenterStay")->GetTransform()->LocalPosition(), IsAt(1, 2, 3));

    // Without m_foot there is no foot to put the marker beside, so the error names the object and
    // m_centerStay stays null.
    ExpectError("脚挂点为空It");
    EXPECT_FALSE(Add(R"("EntityBody": {"m_center": "."})")->GetComponent<EntityBody>()->m_centerStay);
}

// Swing's last key is at 1 s, so at speed 2 a loop takes 0.5 s. The 600 ms run covers 1.2 s of the
// clip: lift at 0, hit at 0.5 and lift again at 1.0, with the next hit not due until 1.5. The stop
// keeps the following 2 s silent, and playing anew starts at time 0 with another lift.
TEST_F(SceneComponentsTest, AWeaponsAnimationRaisesItsEventsUntilStopped) {
    const Object object =
        Add(R"("WeaponBody": {"m_animator": "."}, "Animator": {"controller": {"states": [{"name": "Idle"},
        {"name": "Swing", "loop": true, "events": [{"time": 0, "method": "Listen", "text": "lift"},
                                                   {"time": 0.5, "method": "Listen", "text": "hit"}],
         "scale": {"keys": [{"value": 1}, {"time": 1, "value": 2}]}}]}})");
    std::string heard;
    // Subscribed before play starts, since the first lift is due at time 0.
    AnimatorListen::Get(object)->onListen.Add(
        [&](Object from, const std::string& text) { heard += from->name + text + " "; });
    const auto weapon = object->GetComponent<::WeaponBody>();
    weapon->PlayAnimation("Swing");
    weapon->SetAnimatorSpeed(2);
    RunFor(600ms);
    weapon->StopAnimation();
    RunFor(2s);
    weapon->PlayAnimation("Swing");
    RunFrame();
    EXPECT_EQ(heard, "Itlift Ithit Itlift Itlift ");
}

// With the same curve and maximum, rim climbs to 3.0 in two updates and stays there, while fill
// shows 1.0 at the second update and is back at 0 from the third.
TEST_F(SceneComponentsTest, TheTwoDriversSampleDifferently) {
    const auto renderer = Spawn<Host::MeshRenderer>();
    const auto rim = Spawn<RimPower>();
    const auto fill = Spawn<ColorRender>();
    rim->m_curve = fill->m_curve;
    // Both drivers write to the property block of one renderer, but under different names, so
    // neither run disturbs the other's reading. OnInit and Play start a driver afresh, which lets
    // the same pair run again below.
    const auto play = [&](RendererDriver& driver, std::string_view property, const Core::Action& update) {
        driver.m_maxIntensity = 3;
        driver.OnInit({renderer, nullptr});
        driver.Play();
        std::string values;
        for (int frame = 0; frame < 4; ++frame) {
            update();
            // The fallback of -1 would print as -1.0, so a property that was not set cannot pass
            // for 0.0.
            values += Core::Format("{0:0.0} ", renderer->propertyBlock.GetFloat(property, -1));
        }
        return values;
    };
    const auto playRim = [&] { return play(*rim, "_RimPower", [&] { rim->OnUpdate(0.1F); }); };
    const auto playFill = [&] { return play(*fill, "_FillPhase", [&] { fill->OnUpdate(0.1F, 0); }); };
    EXPECT_EQ(playRim(), "1.5 3.0 3.0 3.0 ");
    EXPECT_EQ(playFill(), "0.0 1.0 0.0 0.0 ");
    // A duration of 0 must not end up as a divisor: rim is at its maximum from the first update
    // and fill stays at 0.
    rim->m_durtion = fill->m_durtion = 0;
    EXPECT_EQ(playRim(), "3.0 3.0 3.0 3.0 ");
    EXPECT_EQ(playFill(), "0.0 0.0 0.0 0.0 ");
}

// The layer name Member resolves to 3. A MeshOrder without sortlayer changes the order alone, so
// the second object keeps layer 1.
TEST_F(SceneComponentsTest, RenderersAreSortedAndMeshesLogged) {
    ExpectError("vectors[i]:(1.00, 2.50, -3.00)x 1y 2.5z -3");
    const Object layered = Add(R"("MeshRenderer": {}, "MeshOrder": {"order": 4, "sortlayer": "Member"},
        "MeshFilter": {"mesh": {"vertices": [[1, 2.5, -3]]}}, "LogMeshVetext": {"meshFilter": "."})");
    const Object kept = Add(R"("MeshRenderer": {"sortingLayer": 1}, "MeshOrder": {"order": 5})");
    const Object top = Add(R"("SpriteRenderer": {}, "SortingOrderController": {"m_render": "."})");
    RunFrame();
    const auto sorting = [](Object object) {
        // Asking for the base type finds a MeshRenderer and a SpriteRenderer alike.
        const auto renderer = object->GetComponent<Host::Renderer>();
        return std::pair(renderer->sortingLayer, renderer->sortingOrder);
    };
    EXPECT_EQ(sorting(layered), std::pair(3, 4));
    EXPECT_EQ(sorting(kept), std::pair(1, 5));
    EXPECT_EQ(sorting(top), std::pair(0, 10000));
}

TEST_F(SceneComponentsTest, ObjectsTurnAsAuthored) {
    Spawn(R"({"name": "Camera", "tag": "MainCamera", "components": {"Camera": {}, "RotationCtrl": {}}})");
    const Object facing = Add(R"("AlwaysRotateToCamera": {})");
    const Object ring =
        Add(R"("GuardBallGroup": {"m_radius": 2, "m_rotationSpeed": 30, "debuglayout": true})",
            R"({"name": "0"}, {"name": "-", "active": false}, {"name": "1"}, {"name": "2"}, {"name": "3"})");
    const Object arrow = Add(R"("RectLayout": {}, "DirToAngle": {"root": ".", "Dir": [-1, 1]})");
    // Dir points up and to the left: atan2(1, -1) is 135 degrees.
    arrow->GetComponent<DirToAngle>()->ToAngle();
    RunFor(1s);
    // Angles are read back between 0 and 360, so 260 stands for a turn of -100 degrees.
    EXPECT_THAT(facing->GetTransform()->LocalEulerAngles(), IsAt(0, 0, 260));
    EXPECT_THAT(arrow->GetTransform()->LocalEulerAngles(), IsAt(0, 0, 135));
    EXPECT_THAT(ring->GetTransform()->LocalEulerAngles(), IsAt(0, 30, 0));
    // The inactive child is neither counted nor moved. Four active ones stand 90 degrees apart,
    // with "1" as the second of them; counting "-" would make the steps 72 degrees. The ring's own
    // turn does not show here, as these positions are local to it.
    EXPECT_THAT(ring->Find("1")->GetTransform()->LocalPosition(), IsAt(0, 0, 2));
    EXPECT_THAT(ring->Find("-")->GetTransform()->LocalPosition(), IsAt(0, 0, 0));
}

// At 1080 x 1920 the camera keeps its 60 degrees. A height of 2400 is 1.25 times as much, and the
// tangent of the half angle grows with it: 2 * atan(1.25 * tan 30) is 71.635. An orthographic size
// grows directly, from 5 to 6.25.
TEST_F(SceneComponentsTest, OnlyALongScreenWidensTheCamera) {
    // The screen is sized before Add because the camera has been adjusted by the time Add returns;
    // no frame runs in between.
    const auto cameraOn = [&](int32_t height, const std::string& fields) {
        Host::Screen::SetSize(1080, height);
        return Add(R"("CameraFieldOfView": {}, "Camera": {)" + fields + "}")->GetComponent<Host::Camera>();
    };
    EXPECT_EQ(cameraOn(1920, "")->fieldOfView, 60);
    EXPECT_NEAR(cameraOn(2400, "")->fieldOfView, 71.635, 0.01);
    EXPECT_FLOAT_EQ(cameraOn(2400, R"("orthographic": true)")->orthographicSize, 6.25F);
    EXPECT_FALSE(cameraOn(1000, R"("depthTexture": true)")->depthTexture);
}

TEST_F(SceneComponentsTest, BoxesAreTwelveLines) {
    DebugDraw::DrawBounds({{10, 0, 0}, {1, 2, 3}}, 1);
    DebugDraw::DrawBox({}, Host::FromEulerAngles({0, 0, 90}), {2, 4, 6}, Host::Color::White(), 1);
    const auto& lines = Host::DebugLine::All();
    ASSERT_EQ(lines.size(), 24U);
    EXPECT_THAT(lines[1].start, IsAt(11, -2, -3));
    EXPECT_EQ(lines[5].color, (Host::Color{1, 0, 0, 1}));
    EXPECT_THAT(lines[11].end - lines[11].start, IsAt(0, 4, 0));
    EXPECT_THAT(lines[23].end - lines[23].start, IsAt(-4, 0, 0));
}

// A hero whose slots are addressed by index: 0 hat, 1 body, 2 boots, 3 box. Hat and body get grey
// sprites from skin_1, boots one from the default skin, and box a triangle as bounding box. Red
// marks a replacement, and the dresser's own list asks for one on the body.
class SkeletonTest : public EffectsTest {
protected:
    SkeletonTest() {
        Package("grey.png", SolidPng(8, 8, "#808080"));
        Package("red.png", SolidPng(20, 10, "#FF0000"));
        Package("huge.png", SolidPng(1025, 1, "#FF0000"));
        hero = Add(R"("RectLayout": {})", R"({"name": "Skeleton", "components": {
            "ReplaceSlot": {"bbFollower": ".", "SlotsInfos": [{"图片": "red.png", "SlotName": "body", "SkinKey": "k"}]},
            "BoundingBoxFollower": {"skeleton": ".", "slotName": "box"},
            "SkeletonAnimation": {"skeletonData": {"material": {"floats": {"_Glow": 2}},
                "bones": [{"name": "arm", "swing": {"keys": [{"value": 0}, {"time": 1, "value": 90}, {"time": 2}]}},
                          {"name": "hand", "parent": "arm", "position": [10, 0]}],
                "slots": [{"name": "hat", "attachment": "k"}, {"name": "body", "attachment": "k"},
                          {"name": "boots", "attachment": "k"}, {"name": "box", "attachment": "k"}],
                "skins": {"default": {"boots": {"k": {"sprite": "grey.png"}}},
                          "skin_1": {"hat": {"k": {"sprite": "grey.png"}}, "body": {"k": {"sprite": "grey.png"}},
                                     "box": {"k": {"boundingBox": [[0, 0], [1, 0], [0, 1]]}}}}}}}},
            {"name": "Sword", "components": {"BoneFollower": {}, "BoneFollowHelper": {"boneName": "hand"}}})");
        dresser = hero->GetComponentInChildren<ReplaceSlot>();
    }

    static SlotsInfo Info(const std::string& file, std::string slot, std::string key = "k") {
        return {Host::Resources::Load<Host::Sprite>(file), std::move(slot), std::move(key)};
    }

    std::shared_ptr<Host::Sprite> SpriteIn(int32_t slot) const {
        return hero->GetComponentInChildren<Host::SkeletonAnimation>()->AttachmentOf(slot)->sprite;
    }

    // Reads the last pixel inside the sprite's rect, since Max lies one past it: (19, 9) for the
    // lone 20 x 10 image. Going through the rect makes it work for a sprite packed into an atlas
    // too.
    Host::Color32 ColorIn(int32_t slot) const {
        const glm::ivec2 corner = SpriteIn(slot)->rect.Max() - 1.0F;
        return SpriteIn(slot)->texture->GetPixel(corner.x, corner.y);
    }

    Object hero;
    Host::Ref<ReplaceSlot> dresser;
};

TEST_F(SkeletonTest, TheGivenSlotsAreReplacedAndRepacked) {
    RunFrame();
    // A list passed in stands in for SlotsInfos during this call: the hat turns red while the body
    // shows the skin's grey. Boots are repacked with the rest, although they come from the default
    // skin, so the slots can share one atlas and material.
    dresser->Apply({Info("red.png", "hat")});
    EXPECT_THAT(ColorIn(0), IsColor("#FF0000"));
    EXPECT_THAT(ColorIn(1), IsColor("#808080"));
    for (const int32_t slot : {0, 1, 2}) EXPECT_EQ(SpriteIn(slot)->texture, dresser->runtimeAtlas);
    EXPECT_EQ(dresser->runtimeMaterial->MainTexture(), dresser->runtimeAtlas);
    EXPECT_EQ(dresser->runtimeMaterial->GetFloat("_Glow"), 2);
    EXPECT_EQ(dresser->bbFollower->Outline().size(), 3U);

    // A weak pointer watches the atlas without holding it, so it expires once the next Apply drops
    // it. That Apply goes back to SlotsInfos, and the hat returns to grey.
    const std::weak_ptr firstAtlas = dresser->runtimeAtlas;
    dresser->Apply();
    EXPECT_TRUE(firstAtlas.expired());
    EXPECT_THAT(ColorIn(0), IsColor("#808080"));
    // Without repacking, the slot receives the listed sprite object itself, not a copy in an
    // atlas.
    dresser->repack = false;
    dresser->Apply();
    EXPECT_EQ(SpriteIn(1), dresser->SlotsInfos[0].图片);
    dresser->ClearSkin();
    EXPECT_THAT(ColorIn(1), IsColor("#808080"));
}

// In the first call the hat entry is valid and the tail entry is not. The hat must still be grey
// at the end, so names have to be checked before a slot is changed. huge.png is 1025 wide, one
// more than the limit named in its error.
TEST_F(SkeletonTest, BadNamesAreErrorsThatChangeNothing) {
    dresser->ClearSkin();
    EXPECT_THAT(FailureOf([&] { dresser->Apply({Info("red.png", "hat"), Info("red.png", "tail")}); }),
                HasSubstr("\"tail\""));
    EXPECT_THAT(FailureOf([&] { dresser->Apply({Info("red.png", "hat", "other")}); }), HasSubstr("\"other\""));
    EXPECT_THAT(FailureOf([&] { dresser->Apply({Info("huge.png", "hat")}); }), HasSubstr("1024"));
    dresser->SetSkinName("skin_9");
    EXPECT_THAT(FailureOf([&] { dresser->Apply(); }), HasSubstr("\"skin_9\""));
    EXPECT_THAT(ColorIn(0), IsColor("#808080"));
}

// The hand sits 10 along the arm. AutoSet moves the sword there at once, with no frame run. The 2
// s swing loops, so after 3 s the arm is 1 s into its second round, at 90 degrees, which carries
// (10, 0) to (0, 10).
TEST_F(SkeletonTest, AFollowerKeepsToItsBone) {
    const Object sword = hero->Find("Sword");
    sword->GetComponent<BoneFollowHelper>()->AutoSet();
    EXPECT_THAT(sword->GetTransform()->LocalPosition(), IsAt(10, 0, 0));
    RunFor(3s);
    EXPECT_THAT(sword->GetTransform()->LocalPosition(), IsAt(0, 10, 0));
}

}  // namespace
}  // namespace Framework::Logic::Component
