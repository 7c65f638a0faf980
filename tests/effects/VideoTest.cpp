/*
 * Encodes a one second Theora clip in memory, plays it through CustomVideoPlayer and checks
 * pictures, position and reports. The fixture packages the clip and records two callbacks: one
 * counts how often a video became ready, the other collects end codes, where 0 is played to the
 * end, 1 failed and 2 stopped. Init starts preparing and PlayVideo takes effect once that is done,
 * so the tests run frames between the two. Further tests damage the clip's bytes, take away what
 * the player needs or destroy it from its own callback.
 */
#include <theora/theoraenc.h>

#include "Framework/Runtime/Logic/UI/CustomVideoPlayer.h"
#include "effects/EffectsTest.h"
#include "host/ui/Image.h"

namespace {

using Framework::Logic::UI::CustomVideoPlayer;
using testing::ElementsAre;
using testing::IsEmpty;

using YCbCr = std::array<uint8_t, 3>;
// Video range values: white has a luma of 235, not 255, and 128 stands for no colour in the other
// two channels.
constexpr YCbCr Red{81, 90, 240}, Green{145, 54, 34}, Blue{41, 240, 110}, White{235, 128, 128};

/// One second at 10 pictures: the upper left quarter is red and later green, the upper right white, the rest blue.
/// The picture is the middle of a larger frame.
std::string EncodeClip() {
    constexpr int Side = 96;
    th_info info;
    th_info_init(&info);
    // Theora frames are multiples of 16 in size, while the visible picture is a 64 x 64 part at
    // (16, 4). A player that ignored the offset would show the quarters in the wrong place.
    info.frame_width = info.frame_height = Side;
    info.pic_width = info.pic_height = 64;
    info.pic_x = 16;
    info.pic_y = 4;
    info.fps_numerator = 10;
    info.fps_denominator = 1;
    // 63 is the highest quality, which keeps the flat colours exact enough to compare.
    info.quality = 63;
    const std::unique_ptr<th_enc_ctx, decltype(&th_encode_free)> encoder(th_encode_alloc(&info), th_encode_free);

    std::string file;
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet packet;
    const auto write = [&] {
        ogg_stream_packetin(&stream, &packet);
        // Flushing after each packet, not waiting for a full page, keeps packets on pages of their
        // own. The failure test relies on this when it cuts the clip at page starts.
        for (ogg_page page; ogg_stream_flush(&stream, &page) != 0;) {
            file.append(page.header, page.header + page.header_len).append(page.body, page.body + page.body_len);
        }
    };
    th_comment comment{};
    while (th_encode_flushheader(encoder.get(), &comment, &packet) > 0) write();
    for (int frame = 0; frame < 10; ++frame) {
        std::array<std::vector<uint8_t>, 3> samples;
        th_ycbcr_buffer planes;
        for (size_t plane = 0; plane < 3; ++plane) {
            // The colour planes have half the width and height of the luma plane, so 48 x 48
            // samples against 96 x 96.
            const int step = plane == 0 ? 1 : 2;
            for (int y = 0; y < Side; y += step) {
                for (int x = 0; x < Side; x += step) {
                    // The quarters meet in the middle of the visible picture: x 16 + 32 = 48 and y
                    // 4 + 32 = 36. Frames 0 to 4 are red, so green begins at 0.5 s.
                    samples[plane].push_back((y >= 36 ? Blue : x >= 48 ? White : frame < 5 ? Red : Green)[plane]);
                }
            }
            planes[plane] = {Side / step, Side / step, Side / step, samples[plane].data()};
        }
        th_encode_ycbcr_in(encoder.get(), planes);
        while (th_encode_packetout(encoder.get(), frame == 9, &packet) > 0) write();
    }
    ogg_stream_clear(&stream);
    return file;
}

class VideoTest : public EffectsTest {
protected:
    // Members are initialised before this body runs, so the clip is already encoded. Packaging it
    // after the object exists is early enough, as loading waits for Init.
    VideoTest() {
        Package("intro.ogv", clip);
        video->SetPlayAct([this] { ++prepared; }, [this](int32_t code) { codes.push_back(code); });
    }

    const std::string clip = EncodeClip();
    const Object object = Add(R"("RectLayout": {"sizeDelta": [400, 400]}, "Image": {}, "VideoPlayer": {},
        "CustomVideoPlayer": {"_videoPath": "intro.ogv", "_standardResolution": [128.9, 128]})");
    const Host::Ref<CustomVideoPlayer> video = object->GetComponent<CustomVideoPlayer>();
    int prepared = 0;
    std::vector<int32_t> codes;
};

TEST_F(VideoTest, AClipPlaysToItsEndAndASecondInitReportsOnce) {
    for (int round = 1; round <= 2; ++round) {
        video->Init();
        // This call comes before the video is ready and starts nothing: 2 s later there is one
        // more ready report but no end code.
        video->PlayVideo();
        EXPECT_EQ(prepared, round - 1);
        object->GetComponent<Host::Image>()->SetSprite(Host::Sprite::Create(video->GetRenderTexture()));
        RunFor(2s);
        EXPECT_EQ(prepared, round);

        video->PlayVideo();
        RunFor(400ms);
        const Host::Texture& picture = *video->GetRenderTexture();
        EXPECT_EQ(picture.Size(), Host::Vector2(128, 128));
        // Rows count from the bottom, so y 100 is in the upper half. At 0.4 s the left quarter is
        // still red.
        EXPECT_THAT(picture.GetPixel(32, 100), IsColor("#FF0000"));
        EXPECT_THAT(picture.GetPixel(96, 80), IsColor("#FFFFFF"));
        EXPECT_THAT(picture.GetPixel(96, 48), IsColor("#0000FF"));
        // 400 + 560 ms is 0.96 s: the last, green picture is showing and the end is not reported
        // yet.
        RunFor(560ms);
        KeepPicture("video");
        EXPECT_THAT(PixelAt(Host::Vector2(170, 580)), IsColor("#00FF00"));
        EXPECT_THAT(codes, IsEmpty());
        RunFor(1s);
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(0));
        EXPECT_EQ(video->GetPlayTime(), 1);
        video->DeInit();
        EXPECT_EQ(video->GetRenderTexture(), nullptr);
        EXPECT_EQ(video->GetPlayTime(), 0);
    }
}

// The first stop comes before the video is ready and still reports 2. The second leaves the
// position at 0.3 s through the 2 s that follow.
TEST_F(VideoTest, StoppingKeepsThePositionAndAlwaysReports) {
    video->Init();
    video->StopVideo();
    RunFrames(2);
    video->PlayVideo();
    RunFor(300ms);
    video->StopVideo();
    RunFor(2s);
    EXPECT_NEAR(video->GetPlayTime(), 0.3, 0.001);
    EXPECT_THAT(codes, ElementsAre(2, 2));
}

TEST_F(VideoTest, WhatCannotBePlayedReportsFailureOnce) {
    std::string flipped = clip;
    flipped[clip.size() - 60] ^= 1;
    const size_t lastPage = clip.rfind("OggS");
    // Searching from one byte before the last page finds the page ahead of it; the text up to
    // there plus the last page leaves a gap in the page sequence.
    const std::string pageMissing = clip.substr(0, clip.rfind("OggS", lastPage - 1)) + clip.substr(lastPage);
    ExpectError("Play video Error : ");
    // Init alone has to bring exactly one failure code, without PlayVideo. Emptying the list makes
    // the next call start from none.
    const auto expectFailure = [&](const std::string& path) {
        video->_videoPath = path;
        video->Init();
        RunFrames(3);
        EXPECT_THAT(std::exchange(codes, {}), ElementsAre(1));
        video->DeInit();
    };
    for (const std::string& bytes :
         {flipped, pageMissing, clip.substr(0, lastPage), std::string(99, 'x'), std::string()}) {
        Package("bad.ogv", bytes);
        expectFailure("bad.ogv");
    }
    expectFailure("missing.ogv");
    // intro.ogv does exist, so it is the step out of the folder that must be refused.
    expectFailure("../intro.ogv");
    ExpectError("A texture cannot be");
    video->_standardResolution.x = -1;
    expectFailure("intro.ogv");
    EXPECT_EQ(prepared, 0);
}

// Neither a cleared path nor a removed player counts as a failed video: both are logged, and the
// end callback stays silent. DeInit must cope without a player.
TEST_F(VideoTest, WithoutAPathOrAPlayerItOnlyLogs) {
    ExpectError("_videoPath is empty!");
    ExpectError("Can Not Find VideoPlayer Component!");
    video->_videoPath.clear();
    video->Init();
    RunFrames(3);
    Host::DestroyNow(object->GetComponent<Host::VideoPlayer>());
    video->Init();
    video->DeInit();
    EXPECT_THAT(codes, IsEmpty());
}

TEST_F(VideoTest, ItsCallbackMayDestroyIt) {
    // The end callback destroys the component that is calling it, so that component must not touch
    // its own members once the callback returns.
    video->SetPlayAct([this] { video->PlayVideo(); },
                      [this](int32_t) {
                          video->DeInit();
                          Host::DestroyNow(object);
                      });
    video->Init();
    RunFor(2s);
    EXPECT_FALSE(video);
}

}  // namespace
