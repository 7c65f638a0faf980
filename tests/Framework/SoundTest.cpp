/*
 * Tests the sound manager, the click sound of a button and clips fetched over HTTP, with short
 * generated WAV files as content. The fixture gives the manager two effect players, and PlaySound
 * returns the number of the one it took, or 0 for none. Which player is free, what counts as a
 * repeat and which clips stay loaded depend on elapsed time, so the order of plays and waits in a
 * test matters.
 */
#include <cstdlib>

#include "Framework/Runtime/Basic/Http/HttpManager.h"
#include "Framework/Runtime/Basic/SoundModule/SoundManager.h"
#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "core/io/Binary.h"
#include "host/system/Settings.h"

#include "support/NetworkTest.h"
#include "support/TestContent.h"

namespace Framework {
namespace {

/// A WAV file that holds one level, in the device's own format.
std::string Wave(int16_t level, uint32_t milliseconds) {
    // Four bytes hold one stereo pair of 16-bit samples. Multiplying before dividing keeps short
    // clips exact: 10 ms is 441 pairs, or 1764 bytes. The first product fits 32 bits up to about
    // 97 s.
    const uint32_t size = 44'100 * milliseconds / 1000 * 4;
    Core::BinaryWriter file;
    file.WriteBytes(Core::AsBytes("RIFF"));
    file.Write<uint32_t>(36 + size);
    file.WriteBytes(Core::AsBytes("WAVEfmt "));
    // Pairs of 16-bit fields are packed into words, low half first: 0x0002'0001 is format 1 (PCM)
    // with 2 channels, 0x0010'0004 is 4 bytes a pair at 16 bits a sample.
    for (const uint32_t word : {16U, 0x0002'0001U, 44'100U, 44'100U * 4, 0x0010'0004U}) file.Write<uint32_t>(word);
    file.WriteBytes(Core::AsBytes("data"));
    file.Write<uint32_t>(size);
    for (uint32_t sample = 0; sample < size / 2; ++sample) file.Write<int16_t>(level);
    return std::string(Core::AsText(file.Data()));
}

constexpr auto FixedSound = "Assets/_Resources/Sound/UI/Button_Click_Small.wav";

class SoundTest : public HostTest {
protected:
    SoundTest() { sound->OnInit(); }

    TestContent content{
        {"hit.wav", Wave(16'000, 500)}, {"music.wav", Wave(1000, 100)}, {FixedSound, Wave(1, 10)}, {"bad.wav", "RIFF"}};
    const Host::Ref<SoundManager> sound =
        Spawn(R"({"name": "Sound", "components": {"ResourcesManager": {}, "AudioSource": {},
        "SoundManager": {"_resourcesManager": ".", "_backgroundAudioSource": ".", "_soundEffectPoolCount": 2,
            "_audioMixer": "audio/Mixer.asset.json",
            "_backgroundMixerGroup": "audio/Background.asset.json", "_backgroundVolumeName": "BackgroundVolume",
            "_soundEffectMixerGroup": "audio/SoundEffect.asset.json", "_soundEffectVolumeName": "SoundEffectVolume"}}})")
            ->GetComponent<SoundManager>();
};

TEST_F(SoundTest, AClipReachesTheMixedOutputAtTheSetVolume) {
    // SDL's disk driver writes the mix to this file, which must be named before the device opens.
    setenv("SDL_DISKAUDIOFILE", (folder / "mixed").c_str(), 1);
    Host::Settings::Set("audio.driver", "disk");
    sound->SetMasterVolume(-2.0206F);
    sound->SetSoundEffectVolume(-4);  // Together they halve it.
    // At -80 dB the music's level of 1000 falls far below 1, so the first sample that is not 0
    // belongs to the effect: 16'000 * 0.5 * 0.5 = 4000.
    sound->SetBackgroundVolume(-80);
    sound->PlayBackground("music.wav");
    sound->PlaySound("hit.wav", 0.5F);

    int16_t heard = 0;
    RunUntil([&] {
        const Core::Bytes mixed = Core::TryReadFile(folder / "mixed").value_or(Core::Bytes());
        for (Core::BinaryReader samples(mixed); heard == 0 && samples.Remaining() >= 2;)
            heard = samples.Read<int16_t>();
        return heard != 0;
    });
    EXPECT_EQ(heard, 4000);
}

TEST_F(SoundTest, AButtonPlaysItsSoundBeforeItsListenersRun) {
    GameApp::Sound = sound;
    const auto button = Spawn<Logic::UI::CustomButton>();
    int32_t nextPlayer = 0;
    button->onClick.Add([&] { nextPlayer = sound->PlaySound("hit.wav"); });
    button->OnPointerClick({});
    // The listener got player 2, so the button's own sound had already taken player 1.
    EXPECT_EQ(nextPlayer, 2);
}

using SoundDownloadTest = NetworkTest;

TEST_F(SoundDownloadTest, AClipThatDoesNotComeOrIsNoSoundIsReportedAsNone) {
    server.Answer("/good", {.body = Wave(1, 250)});
    server.Answer("/garbage", {.body = "RIFF"});
    for (const auto& [path, length] : {std::pair("/good", 250ms), {"/garbage", 0ms}, {"/missing", 0ms}}) {
        // Stays empty until the callback comes; a null clip then counts as 0 ns, so a failure can
        // be told from no answer.
        std::optional<std::chrono::nanoseconds> got;
        Spawn<Http::HttpManager>()->GetAudioClip(server.Url(path),
                                                 [&](const auto& clip) { got = clip ? clip->Length() : 0ns; });
        RunUntil([&] { return got.has_value(); });
        EXPECT_EQ(got, length) << path;
    }
}

TEST_F(SoundTest, PlayersAreTakenInOrderAndComeFreeWithTheirClips) {
    EXPECT_EQ(sound->PlaySound("hit.wav"), 1);
    RunFrames(5);
    EXPECT_EQ(sound->PlaySound("hit.wav"), 0) << "a repeat within 0.1 s";
    // The last argument lifts the ban on quick repeats; the sound loops and holds player 2 until
    // StopSound.
    EXPECT_EQ(sound->PlaySound("hit.wav", 1, true, false), 2);
    EXPECT_EQ(sound->PlaySound("music.wav"), 0) << "every player is busy";

    // Player 1 comes free as the 0.5 s clip ends. The file bad.wav is given it at first, then
    // fails and gives it back within 3 frames.
    RunFor(2s);
    ExpectError("[SoundManager]PlayBackground(path:bad.wav) is null!");
    ExpectError(R"([SoundManager] The sound "bad.wav" does not play: )");
    AllowError("bad.wav");
    EXPECT_EQ(sound->PlaySound("bad.wav"), 1);
    RunFrames(3);
    EXPECT_EQ(sound->PlaySound("hit.wav"), 1);
    EXPECT_EQ(sound->PlaySound("music.wav"), 0) << "the loop keeps its player";
    sound->StopSound(2);
    EXPECT_EQ(sound->PlaySound("music.wav"), 2);
}

TEST_F(SoundTest, IdleClipsAreSweptButNeitherThoseInUseNorTheFixedOnes) {
    sound->PlaySound("hit.wav");
    sound->PlaySound(FixedSound);
    sound->PlayBackground("music.wav");
    RunFor(180s, 1s);
    // All three clips are still loaded here. In the next 30 s hit.wav goes, while the music is in
    // use and FixedSound is exempt.
    EXPECT_EQ(TestContent::LiveLoads(), 3);
    RunFor(30s, 1s);
    EXPECT_EQ(TestContent::LiveLoads(), 2);

    sound->OnDeInit();
    sound->PlayBackground("hit.wav");
    EXPECT_EQ(sound->PlaySound("hit.wav"), 0);
    engine.SetFocus(false);
    engine.SetFocus(true);
    RunFor(30s, 1s);
    EXPECT_EQ(TestContent::LiveLoads(), 1);
    EXPECT_EQ(sound->Owner()->GetComponents<Host::AudioSource>().size(), 1U);
}

TEST_F(SoundTest, TheMusicComesBackAfterAChangeOfDeviceOrFocus) {
    const Host::Ref<Host::AudioSource> source = sound->_backgroundAudioSource;
    sound->PlayBackground("music.wav", 0.25F);
    RunUntil([&] { return source->IsPlaying(); });
    Host::AudioOutput::Reset(true);
    EXPECT_EQ(Logged("recovery play state").size(), 1U);

    sound->PauseBackground();
    source->volume = 1;
    engine.SetFocus(false);
    EXPECT_FALSE(source->IsPlaying());
    // The music plays again in spite of the pause, at the 0.25 given to PlayBackground and not the
    // 1 set on the source.
    engine.SetFocus(true);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->volume, 0.25F);
}

}  // namespace
}  // namespace Framework
