/*
 * Checks particles simulated by ParticleSystem and drawn as canvas quads by UIParticleSystem.
 * AddParticles spawns the system, the graphic and the renderer on one object and remembers the
 * system for the test. Some tests let frames pass and look at positions, counts or pixels, relying
 * on a fixed step of 0.02 seconds a frame. Others use QuadOf to place one hand-made particle and
 * read its four vertices, starting at the lower left.
 */
#include <set>

#include "Framework/Runtime/Logic/Modules/ParticleSystemExpand.h"
#include "Framework/Runtime/Logic/UI/UIParticleSystem/UIParticleSystem.h"
#include "effects/EffectsTest.h"
#include "host/loop/Time.h"
#include "host/math/Random.h"

namespace {

using Host::ParticleSystem;
using Host::Vector2;

class ParticlesTest : public EffectsTest {
protected:
    Object AddParticles(const std::string& system, const std::string& graphic = "", const std::string& renderer = "") {
        const Object object = Add(
            Core::Format(R"("ParticleSystem": {{{0}}}, "UIParticleSystem": {{{1}}}, "ParticleSystemRenderer": {{{2}}})",
                         system, graphic, renderer));
        particles = object->GetComponent<ParticleSystem>();
        return object;
    }

    /// The quad of one particle that stands still in time.
    std::vector<Host::Vertex> QuadOf(const Host::Particle& particle) {
        // Clearing first makes the emitted particle the only one, so its quad starts at vertex 0.
        // The time scale of 0 keeps the frame in MeshOf from ageing or moving it, and it stays 0
        // afterwards.
        particles->Stop(false, Host::ParticleStopBehavior::StopEmittingAndClear);
        particles->Emit(particle);
        Host::Time::SetTimeScale(0);
        return MeshOf(particles->Owner());
    }

    Host::Ref<ParticleSystem> particles;
};

TEST_F(ParticlesTest, ParticlesAreBornFlyAndDieAndLeaveNoQuads) {
    const Object object = AddParticles(R"("loop": false, "duration": 1, "rateOverTime": 10.5, "burst": 1,
                                          "startLifetime": 2, "startSpeed": 100, "startSize": [20, 20, 1])");
    // The first frame brings the burst, and the next 50 make one second. In that time a rate of
    // 10.5 yields 10 whole particles, 11 with the burst, and the first has flown 100 units.
    RunFrames(51);
    EXPECT_EQ(particles->Particles().size(), 11U);
    EXPECT_THAT(particles->Particles()[0].position, IsAt(0, 100, 0));
    EXPECT_THAT(PixelAt(Vector2(270, 580)), IsColor("#FFFFFF"));
    // The renderer is switched off because the graphic does the drawing.
    EXPECT_FALSE(object->GetComponent<Host::Renderer>()->Enabled());
    RunUntil([&] { return particles->IsStopped(); }, FrameLength);
    EXPECT_TRUE(object->GetComponent<Host::Graphic>()->Mesh().vertices.empty());

    particles->maxParticles = 3;
    particles->Play();
    RunFor(1s);
    // Eleven particles would be born again, but the limit of 3 leaves three quads of four
    // vertices.
    EXPECT_EQ(MeshOf(object).size(), 12U);
    particles->Stop(true, Host::ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_TRUE(MeshOf(object).empty());
}

TEST_F(ParticlesTest, IgnoringTheTimeScaleMovesThemOnceAFrame) {
    AddParticles(R"("rateOverTime": 0, "burst": 1, "startSpeed": 100)", R"("m_IgnoreTimescale": true)");
    RunFrames(11);
    Host::Time::SetTimeScale(0);
    RunFrames(10);
    // Ten frames at normal scale and ten at scale 0 give 20 * 0.02 * 100 = 40. Were the system
    // also to move them itself, the first ten would count twice and give 60.
    EXPECT_THAT(particles->Particles()[0].position, IsAt(0, 40, 0));
}

TEST_F(ParticlesTest, WorldParticlesStayBehindTheirEmitter) {
    const Object object = AddParticles(R"("rateOverTime": 0, "burst": 1, "startSpeed": 0, "simulationSpace": "World")");
    RunFrames(2);
    Host::RectLayout::Of(object)->SetAnchoredPosition({100, 0});
    // Vertices are relative to the object. It moved 100 to the right, so the particle lies at
    // -100, and half its size of 1 gives the corner.
    EXPECT_THAT(MeshOf(object)[0].position, IsAt(-100.5F, -0.5F, 0));
}

TEST_F(ParticlesTest, StretchedParticlesPointTheWayTheyFly) {
    AddParticles(R"("velocityOverLifetime": {"enabled": true, "x": {"keys": [{"value": 10}]}})",
                 R"("m_StretchedSpeedScale": 0.5, "m_StretchedLenghScale": 2)", R"("renderMode": "Stretch")");
    // The lifetime curve adds 10 to x, so the velocity here is (0, 20). The length is 4 * 2 + 20 *
    // 0.5 = 18 and the width 2, which puts the upper right corner at (1, 9). In the last case the
    // sum is zero: with no direction to turn to, the quad stays upright at length 8.
    EXPECT_THAT(QuadOf({.velocity = {-10, 20, 0}, .startSize = {2, 4, 1}})[2].position, IsAt(1, 9, 0));
    EXPECT_THAT(QuadOf({.velocity = {10, 0, 0}, .startSize = {2, 4, 1}})[2].position, IsAt(9, -1, 0));
    EXPECT_THAT(QuadOf({.velocity = {-30, 0, 0}, .startSize = {2, 4, 1}})[2].position, IsAt(-9, 1, 0));
    EXPECT_THAT(QuadOf({.velocity = {-10, 0, 0}, .startSize = {2, 4, 1}})[2].position, IsAt(1, 4, 0));
}

TEST_F(ParticlesTest, TheSheetGivesEachParticleItsTile) {
    AddParticles("");
    constexpr auto Row = Host::SheetAnimation::SingleRow;
    // With 0.3 of a lifetime of 1 left, 0.7 has passed. Of 8 tiles that is 5.6, so tile 5: column
    // 1 of the lower row, at (0.25, 0), since rows count from the top. Two cycles give 1.4, hence
    // 0.4 * 8 = 3.2 and tile 3. No cycles or no lifetime give the first tile, and zero tiles count
    // as one.
    const std::tuple<Host::TextureSheetAnimation, float, Vector2> cases[] = {
        {{.enabled = true, .tilesX = 4, .tilesY = 2}, 1, {0.25F, 0}},
        {{.enabled = true, .tilesX = 4, .tilesY = 2, .cycleCount = 2}, 1, {0.75F, 0.5F}},
        {{.enabled = true, .tilesX = 4, .tilesY = 4, .animation = Row, .rowIndex = 1}, 1, {0.5F, 0.5F}},
        {{.enabled = true, .tilesX = 4, .tilesY = 2, .cycleCount = 0}, 1, {0, 0.5F}},
        {{.enabled = true, .tilesX = 4, .tilesY = 2}, 0, {0, 0.5F}},
        {{.enabled = true, .tilesX = 0, .tilesY = 0}, 1, {0, 0}},
    };
    for (const auto& [sheet, lifetime, corner] : cases) {
        particles->textureSheetAnimation = sheet;
        EXPECT_EQ(Vector2(QuadOf({.startLifetime = lifetime, .remainingLifetime = 0.3F})[0].uv0), corner);
    }

    particles->textureSheetAnimation = {.enabled = true, .tilesY = 4, .animation = Row, .randomRow = true};
    Host::Random::Seed(1);
    // Notes what the shared generator yields first after this seed. Seeding again and drawing
    // after the loop shows that choosing rows takes nothing from it.
    const int32_t undisturbed = Host::Random::Range(0, INT32_MAX);
    Host::Random::Seed(1);
    std::set<float> rows;
    for (uint32_t seed = 1; seed <= 8; ++seed) rows.insert(QuadOf({.randomSeed = seed})[0].uv0.y);
    EXPECT_THAT(rows, testing::ElementsAre(0, 0.25F, 0.5F, 0.75F));
    EXPECT_EQ(Host::Random::Range(0, INT32_MAX), undisturbed);
}

TEST_F(ParticlesTest, PausingAndResumingLeaveStoppedParticlesAlone) {
    using namespace Framework::Logic::Modules::ParticleSystemExpand;
    const Object parent = Add(R"("ParticleSystem": {})", R"({"name": "Child", "components": {"ParticleSystem": {}}})");
    const auto systems = parent->GetComponentsInChildren<ParticleSystem>();
    ParticleStop(systems[1], true, Host::ParticleStopBehavior::StopEmitting);
    // The child is already stopped when both are paused, so resuming must bring back only the
    // parent. ParticlePlay on the parent, by contrast, starts the child as well.
    ParticlePause(systems, false);
    RunFor(1s);
    EXPECT_TRUE(systems[0]->Particles().empty());
    ParticleUnPause(systems, false);
    EXPECT_TRUE(systems[0]->IsPlaying());
    EXPECT_TRUE(systems[1]->IsStopped());
    ParticlePlay(systems[0]);
    EXPECT_TRUE(systems[1]->IsPlaying());
}

TEST_F(ParticlesTest, AFountainFallsAndFadesInItsRenderersTexture) {
    Package("spark.png", SolidPng(4, 4, "#FFB030"));
    // A fixed seed makes the random spread, and with it the picture, repeatable.
    Host::Random::Seed(7);
    AddParticles(R"("rateOverTime": 120, "startLifetime": 2, "startSpeed": 520, "spread": 16, "gravity": [0, -420, 0],
                    "startSize": [5, 5, 1], "alphaOverLifetime": {"keys": [{"value": 1}, {"time": 1, "value": 0.1}]})",
                 R"("m_StretchedSpeedScale": 0.06)",
                 R"("renderMode": "Stretch", "sharedMaterials": [{"textures": {"_MainTex": "spark.png"}}])");
    RunFor(3s);
    KeepPicture("particles");
    EXPECT_THAT(PixelAt(Vector2(270, 480)), IsColor("#FFB030"));
    // After 3 seconds the first particle is near the end of its 2 seconds. Gravity has taken about
    // 840 from its initial 520, so it falls, and its alpha nears 0.1 * 255, about 26.
    EXPECT_LT(particles->Particles().front().velocity.y, 0);
    EXPECT_LT(particles->CurrentColor(particles->Particles().front()).a, 40);
}

}  // namespace
