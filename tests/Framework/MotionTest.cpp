/*
 * Checks timed animation, the scene object pool and the easing curves. Frames are run with chosen
 * lengths, so each expected value follows from the summed time. Destroying or deactivating objects
 * midway shows what happens to animations and pooled references that still point to them.
 */
#include "Framework/Runtime/Logic/Component/Pool/LocalSceneObjectPool.h"
#include "Framework/Runtime/Logic/Component/PopAnimationSequence/PopAnimationSequence.h"
#include "Framework/Runtime/Logic/Easing/Easing.h"

#include "support/HostTest.h"

namespace Framework::Logic {
namespace {

using Host::SceneObject;
using MotionTest = HostTest;

TEST_F(MotionTest, ObjectsPopInOneAfterAnotherEvenInAPause) {
    // With the game's time stopped, the animation can advance only on unscaled time.
    Host::Time::SetTimeScale(0);
    // After the delay of 0.2 s each named row takes 0.15 + 0.1 = 0.25 s: "a" runs from 0.2 to 0.45
    // and "b" from 0.45 to 0.7. The null row takes no time.
    const auto root = Spawn(R"({"name": "Pop", "children": [{"name": "a"}, {"name": "b"}], "components":
        {"PopAnimationSequence": {"StartDelayTime": 0.2, "AutoPlay": true, "m_list": [["a", 0.15, 0.1], [null], ["b", 0.15, 0.1]]}}})");
    const auto scale = [&](const char* name) { return root->Find(name)->GetTransform()->localScale.x; };
    int finishes = 0;
    root->GetComponent<Component::PopAnimationSequence>()->SetFinish([&] { ++finishes; });

    // At 0.29 s "a" is 0.09 s into its row and larger than its final size. The later frames stop
    // at 0.449, 0.699 and 0.701 s, just before "b" starts and either side of the end.
    RunFrame(290ms);
    EXPECT_NEAR(scale("a"), 1.0497F, 1e-3F);
    RunFrame(159ms);
    EXPECT_EQ(std::pair(scale("a"), scale("b")), std::pair(1.0F, 0.0F));
    RunFrame(250ms);
    EXPECT_EQ(std::pair(scale("b"), finishes), std::pair(1.0F, 0));
    RunFrame(2ms);
    EXPECT_EQ(finishes, 1);

    // Activating again replays the sequence from the start. It is switched off at 0.4 s, before
    // "b" begins, so "b" stays hidden and the finish callback is not called a second time.
    root->SetActive(false);
    root->SetActive(true);
    RunFrame(400ms);
    root->SetActive(false);
    RunFrame(1s);
    EXPECT_EQ(std::pair(scale("b"), finishes), std::pair(0.0F, 1));
}

TEST_F(MotionTest, AnEndlessTurnCarriesItsTimeOverAndEndsWithItsTarget) {
    const auto wheel = SceneObject::Create("Wheel")->GetTransform();
    const auto turn = Host::Sequence::Create();
    turn->AppendLocalRotationBy(wheel, {0, 0, 360}, 2).LoopForever();
    // A loop without any length would never use up the frame's time, so this one must not hang the
    // update.
    Host::Sequence::Create()->AppendInterval(0).LoopForever();
    // One long frame covers two turns of 2 s and leaves 0.5 s, a quarter of 360 degrees.
    RunFrame(4500ms);
    EXPECT_NEAR(wheel->LocalEulerAngles().z, 90, 0.01F);
    Host::DestroyNow(wheel->Owner());
    RunFrame();
    EXPECT_FALSE(turn->IsActive());
}

TEST_F(MotionTest, ThePoolReusesInOrderOnceEachAndSkipsTheDestroyed) {
    const auto pool = Component::LocalSceneObjectPool::Create({});
    pool->CreateCache("row", SceneObject::Create("Row"));
    const std::array rows{pool->DeQueue("row"), pool->DeQueue("row"), pool->DeQueue("row")};
    pool->Collect("row");
    // Collect has already taken this row back. Putting it in again must not lead to its being
    // handed out twice.
    pool->EnQueue("row", rows[2]);
    EXPECT_EQ(rows[0]->Parent(), pool->Owner());
    Host::DestroyNow(rows[1]);

    // The pool gives rows 2 and 0, passes over the destroyed row 1, and then has to make a new
    // object.
    EXPECT_EQ(pool->DeQueue("row"), rows[2]);
    EXPECT_EQ(pool->DeQueueWithName("row", "Named"), rows[0]);
    const auto fresh = pool->DeQueue("row");
    EXPECT_THAT(rows, testing::Not(testing::Contains(fresh)));

    // Clearing also destroys objects that are in use, so all references turn empty. The cache
    // itself stays and can still create rows.
    pool->ClearCache("row");
    EXPECT_FALSE(rows[0] || rows[2] || fresh);
    EXPECT_TRUE(pool->DeQueue("row"));
    EXPECT_THROW(pool->DeQueue("other"), Core::KeyNotFoundError);
}

TEST(EasingTest, EveryCurveJoinsItsEndsAndOnlySomeFormsOvershoot) {
    using Easing::EaseType;
    using Curves = Easing::Easing;
    // At time 4 of 4, going from 3 to 7, every curve must give exactly 7.
    for (const Core::Enumerator& type : EnumeratorsOf(EaseType())) {
        EXPECT_EQ(Curves::EasingFloat(4, 3, 7, 4, static_cast<EaseType>(type.value)), 7) << type.name;
    }
    // Halfway through, this curve is at 1.25 of the distance: 4 becomes 5 and 8 becomes 10. The
    // three-dimensional form below stops at the end value instead.
    EXPECT_EQ(Curves::EasingVector2(1, {0, 0}, {4, 8}, 2, EaseType::OutBackCubic), Host::Vector2(5, 10));
    EXPECT_EQ(Curves::EasingVector3(1, {0, 0, 0}, {4, 8, 0}, 2, EaseType::OutBackCubic), Host::Vector3(4, 8, 0));
    // A value outside the enumeration still gives a curve. Halfway from 3 to 7 it has covered a
    // quarter of the distance, 3 + 4 * 0.25 = 4.
    EXPECT_EQ(Curves::EasingFloat(1, 3, 7, 2, static_cast<EaseType>(-1)), 4);
}

}  // namespace
}  // namespace Framework::Logic
