/*
 * Checks a DeterministicAnimator in two ways. The first tests play two hand-made states in steps
 * of a half and compare the callbacks, written down as text in the order they came, so that order
 * and count both matter. The later ones read and write baked bytes of animators, curves, texts and
 * paths, and also cut the input short.
 */
#include "Animations.h"
#include "FrameworkLockStep/Runtime/Animator/DeterministicAnimation/DeterministicAnimationUtils.h"
#include "FrameworkLockStep/Runtime/Animator/FPAnimationUtils.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"

#include "support/LogTest.h"

namespace {

using namespace Deterministic::Animation;
using namespace FrameworkLockStep::Runtime::BinarySerializeUtils;
using namespace Simulation;
using Core::Format;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr FixedPoint Half = 1_fp / 2_fp;
constexpr FixedPoint Quarter = 1_fp / 4_fp;

class AnimatorTest : public LogTest {
protected:
    AnimatorTest() {
        AddExit(*attack, 1, 1_fp, Quarter);
        animator.SetAnimationStates({idle, attack});
        animator.SetDefaultStateHash(1);
        animator.OnEvent.Add([this](auto& event) { reports.push_back(event.eventName); });
        animator.OnPlayState.Add([this](auto... values) { reports.push_back(Format("play {0} x{1}", values...)); });
        animator.OnTransitionBegin.Add(
            [this](auto... values) { reports.push_back(Format("begin {0}>{1} {2}+{3}", values...)); });
        animator.OnTransitionEnd.Add(
            [this](auto... values) { reports.push_back(Format("end {0}>{1} {2}", values...)); });
        // Init already plays the default state and reports "play 1 x1", so the handlers have to be
        // added first.
        animator.Init();
    }

    /// Updates by halves, and takes what was reported so far.
    std::vector<std::string> Run(int updates) {
        while (updates-- > 0) animator.OnUpdate(Half);
        // Run(0) updates nothing and just collects, for instance after a direct PlayAnimation.
        return std::exchange(reports, {});
    }

    FixedPoint PlayTime() const { return animator.CurState()->PlayTime(); }

    // Event times are fractions of the clip length: End at 9/8 of a clip of length 2 falls due at
    // 2.25, past its end.
    StatePtr idle = MakeState("Idle", 1, 2_fp, true, {{"Start", 0_fp}, {"End", 9_fp / 8_fp}});
    StatePtr attack = MakeState("Attack", 2, 1_fp, false, {{"Fire", Quarter}, {"Fire", 1_fp}});
    DeterministicAnimator animator;
    std::vector<std::string> reports;
};

TEST_F(AnimatorTest, EventsFireOncePerEntryAndBeforeTheLoopWraps) {
    EXPECT_THAT(Run(0), ElementsAre("play 1 x1"));
    // Four halves bring the time to exactly 2, which does not wrap yet. The fifth reaches 2.5,
    // fires End and leaves a half after the wrap.
    EXPECT_THAT(Run(4), ElementsAre("Start"));
    EXPECT_EQ(PlayTime(), 2_fp);
    EXPECT_THAT(Run(1), ElementsAre("End"));
    EXPECT_EQ(PlayTime(), Half);
    EXPECT_THAT(Run(8), IsEmpty());

    idle->clip->loop = false;
    // Throws an int at Start and a Core::Error at End. Both events are still reported, so neither
    // kind of exception leaves OnUpdate or stops the next event.
    animator.OnEvent.Add([thrown = 0](auto&) mutable {
        if (++thrown % 2) throw 7;
        throw Core::Error("dropped");
    });
    animator.PlayAnimation("Idle", 8_fp);
    EXPECT_THAT(Run(1), ElementsAre("play 1 x8", "Start", "End"));
    EXPECT_EQ(PlayTime(), 2_fp);
    // normalizeTime runs on through a replay and past the end: 13 halves over a length of 2 are
    // 13/4, and one half at speed 8 adds 4/2 = 2.
    EXPECT_EQ(idle->normalizeTime, 13_fp * Quarter + 2_fp);
}

TEST_F(AnimatorTest, CrossesAtTheExitTime) {
    animator.PlayAnimation("Attack");
    EXPECT_THAT(Run(3), ElementsAre("play 1 x1", "play 2 x1", "Fire", "begin 2>1 1+0.25"));
    EXPECT_TRUE(animator.IsPlayingAnimation("Idle"));
    EXPECT_THAT(Run(1), ElementsAre("end 2>1 1.25"));
    // Idle got two halves during the crossing and started a quarter in, hence 1.25. The offset
    // does not show in normalizeTime, which is 1/2 for a time of 1 in a length of 2. Attack ran on
    // meanwhile and reached 2.
    EXPECT_EQ(PlayTime(), 1_fp + Quarter);
    EXPECT_EQ(attack->normalizeTime, 2_fp);
    EXPECT_EQ(idle->normalizeTime, Half);
}

TEST_F(AnimatorTest, ACrossingEndsOnceAlsoWhenItsHandlerPlays) {
    animator.OnTransitionEnd.Add([this](auto...) { animator.PlayAnimation(1); });
    animator.PlayAnimation(2);
    Run(2);
    // Cuts short the crossing that began in the second update, and the end handler plays again
    // from inside this call. The reported 1.25 is duration plus offset, not the time spent
    // crossing.
    animator.PlayAnimation(2);
    EXPECT_THAT(Run(0), ElementsAre("end 2>1 1.25", "play 1 x1", "play 2 x1"));
}

TEST_F(AnimatorTest, MissingStatesAndClipsAreHarmless) {
    animator.PlayAnimation("Nothing");
    attack->transitions[0].destStateHash = 9;
    animator.PlayAnimation(2);
    // A crossing to a hash without a state still runs its course and ends.
    EXPECT_EQ(Run(9).back(), "end 2>9 1.25");
    EXPECT_FALSE(animator.IsPlayingAnimation(9) || animator.IsPlayingAnimation("Nothing"));
    EXPECT_EQ(animator.CurPlayingAniName(), "");
    EXPECT_EQ(animator.CurPlayingAniHash(), 0);
    EXPECT_EQ(animator.GetAnimLength(9), 0_fp);

    idle->clip.reset();
    animator.PlayAnimation(1);
    Run(1);
    EXPECT_EQ(PlayTime(), 0_fp);
    EXPECT_THAT(Logged(), ElementsAre("DeterministicAnimationUtils.Length aniState:[Idle] clip is null"));

    // Tears the animator down from inside its own event. At speed 8 the first update passes the
    // end of Attack, yet no crossing is reported, and the second update adds nothing.
    animator.OnEvent.Add([this](auto&) { animator.DeInit(); });
    animator.PlayAnimation(2, 8_fp);
    EXPECT_THAT(Run(2), ElementsAre("play 2 x8", "Fire"));
    EXPECT_THROW(animator.PlayAnimation(1), Core::InvalidOperationError);
    EXPECT_THROW(DeterministicAnimator().Init(), Core::InvalidOperationError);
}

/// Every shorter run of the bytes must fail, and the whole must be read to its end.
void ReadWholeAndCut(Core::ByteView bytes, auto read) {
    for (size_t size = 0; size < bytes.size(); ++size) {
        Core::BinaryReader cut(bytes.first(size));
        EXPECT_THROW(read(cut), Core::EndOfStreamError) << size;
    }
    Core::BinaryReader reader(bytes);
    // A target reused by the caller was left half filled by the failed reads, so the whole read
    // must also replace what they left.
    read(reader);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(BakedFormatTest, AnAnimatorHasItsLayout) {
    const auto bytes =
        Core::FromHex(Core::Replace("07000000 02"
                                    "0141 07000000 0000010000000000 01 01 0000020000000000 02"
                                    "0080000000000000 0446697265 0100000000000000 0200000000000000 0300000000000000"
                                    "0400000000000000 0500000000000000 0600000000000000"
                                    "0000010000000000 0466697265"
                                    "01 01 0000010000000000 0040000000000000 0080000000000000 feffffff"
                                    "0142 feffffff 0000000000000000 00 00",
                                    " ", ""));
    DeterministicAnimator animator;
    ReadWholeAndCut(bytes, [&](Core::BinaryReader& reader) { animator.DeSerialize(reader); });
    animator.Init();
    EXPECT_EQ(animator.CurPlayingAniName(), "A");
    EXPECT_EQ(animator.GetAnimLength("A"), 2_fp);
    EXPECT_FALSE(animator.GetAnimationState(-2)->clip);
    const StatePtr state = animator.GetAnimationState(7);
    EXPECT_EQ(state->transitions.at(0).duration, Quarter);
    // RightFirePos applies the scale when asked. It is no part of the baked bytes: writing the
    // changed state below still gives the input back.
    state->clip->events.at(0).scale = 2_fp;
    EXPECT_EQ(state->clip->events.at(0).RightFirePos().Y.RawValue, 10);

    Core::BinaryWriter writer;
    animator.Serialize(writer);
    EXPECT_EQ(writer.Take(), bytes);

    // 256 events are one more than a byte can count, and 65536 characters one more than two bytes
    // can. Both are refused before anything is written, so the writer stays as empty as Take left
    // it.
    state->clip->events.resize(256);
    EXPECT_THROW(animator.Serialize(writer), Core::ArgumentError);
    EXPECT_THROW(WriteUTF8String(writer, std::string(65536, 'x')), Core::ArgumentError);
    EXPECT_EQ(writer.Size(), 0U);
}

TEST(BakedFormatTest, CurvesAndTextsComeBack) {
    const FixedCurve curve{1,
                           2,
                           3,
                           4_fp,
                           5_fp,
                           WrapMode::Loop,
                           WrapMode::PingPong,
                           std::vector(300, Half),
                           {{1_fp, 2_fp, 3_fp, 4_fp, 5, 6, 7}}};
    Core::BinaryWriter writer;
    FPAnimationUtils::Serialize(curve, writer);
    EXPECT_EQ(writer.Size(), 44U + 300 * 8 + 38);
    FixedCurve read;
    ReadWholeAndCut(writer.Data(), [&](Core::BinaryReader& reader) { FPAnimationUtils::DeSerialize(read, reader); });
    EXPECT_EQ(read, curve);
    for (const int32_t count : {-1, INT32_MAX}) {
        // Offset 36 holds an int32_t count, which must lead to an error when it is negative or far
        // beyond the bytes that follow.
        writer.Overwrite<int32_t>(36, count);
        Core::BinaryReader reader(writer.Data());
        EXPECT_THROW(FPAnimationUtils::DeSerialize(read, reader), Core::Error);
    }

    writer = {};
    WriteUTF8String(writer, "é");
    EXPECT_EQ(Core::ToHex(writer.Data()), "0200c3a9");
    ReadWholeAndCut(writer.Data(), [](Core::BinaryReader& reader) { EXPECT_EQ(ReadUTF8String(reader), "é"); });
}

TEST(BakedFormatTest, PathsComeFromTheTableOrTheHash) {
    using namespace DeterministicAnimationUtils;
    // The table breaks off within its last entry and reading throws, but the entries before it
    // stay in force: b gets -5, the later of its two values, while a falls back to a computed
    // hash.
    EXPECT_THROW(DeSerializeTemplatePathHash(Core::FromHex("0162010000000162fbffffff016100")), Core::EndOfStreamError);
    EXPECT_EQ(GetDataPath("b"), "Assets/_Resources/Bake/Animation/-5.bytes");
    EXPECT_EQ(GetDataPath("a"), "Assets/_Resources/Bake/Animation/-468965076.bytes");
    EXPECT_EQ(FPAnimationUtils::GetFpAnimationPath(12), "Assets/_Resources/Bake/AnimationCurve/12.bytes");
    EXPECT_THAT(Core::Json::Deserialize<FpCurveCatalog>(R"({"PathList": ["a"]})").PathList, ElementsAre("a"));
}

}  // namespace
