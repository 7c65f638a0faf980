/*
 * Drives `CustomImage` through its ways of getting a picture: a sprite of an atlas, a single
 * texture and a web address. The fixture serves small one-colour pictures, from test content and
 * from a test server, so the colour on the screen tells which request won, and `finished` records
 * each completion. Loads may take several frames, so the tests run frames until a result is in.
 * Several also check that the loads go back to zero once no image holds them.
 */
#include <random>

#include "Framework/Runtime/Basic/Http/HttpManager.h"
#include "Framework/Runtime/Logic/UI/CustomImage.h"
#include "Framework/Runtime/Logic/UI/CustomImageSpriteCache.h"

#include "support/NetworkTest.h"
#include "support/ScreenTest.h"
#include "support/TestContent.h"

namespace Framework::Logic::UI {
namespace {

using testing::ElementsAre;
using Cache = CustomImageSpriteCache;

constexpr auto Red = "a/Red.asset.json";
constexpr auto Green = "b/Green.asset.json";

class CustomImageTest : public WithScreen<NetworkTest> {
protected:
    CustomImageTest() {
        // An image falls back to this sprite when it is unloaded. It is static, so all images
        // share it.
        Cache::CommonTransitionSprite = Host::Sprite::Create(Host::Texture::White());
        server.Answer("/yellow", {.body = SolidPng(2, 2, "#FFFF00")});
    }

    Host::Ref<CustomImage> Add(bool active = true) {
        const Object object = Host::SceneObject::Create("Icon", canvas);
        // The object is switched off before the component is added, so an inactive image starts
        // out inactive.
        object->SetActive(active);
        const auto image = object->AddComponent<CustomImage>();
        image->onFinished.Add([&](const std::string& key, const std::string& name) { finished.push_back(key + name); });
        return image;
    }

    TestContent content{{"a/Red.png", SolidPng(8, 8, "#FF0000")},
                        {Red, R"({"texture": "a/Red.png", "sprites": {"x": {"rect": [0, 0, 6, 4]}}})"},
                        {"b/Green.png", SolidPng(8, 8, "#00FF00")},
                        {Green, R"({"texture": "b/Green.png", "sprites": {"y": {"rect": [0, 0, 4, 4]}}})"},
                        {"c/Blue.png", SolidPng(8, 8, "#0000FF")}};
    Object canvas = SpawnCanvas();
    std::vector<std::string> finished;
};

TEST_F(CustomImageTest, OnlyTheLatestRequestOfAnyKindIsApplied) {
    const auto image = Add();
    const struct {
        Core::Action request;
        std::string finishes;
        std::string color;
    } kinds[] = {{[&] { image->SetImage(Red, "x"); }, "a/Red.asset.jsonx", "#FF0000"},
                 {[&] { image->SetImage(Green, "y"); }, "b/Green.asset.jsony", "#00FF00"},
                 {[&] { image->SetImage(Green, "none"); }, "b/Green.asset.jsonnone", "#FFFFFF"},
                 {[&] { image->SetImageSingle("c/Blue.png"); }, "c/Blue.png", "#0000FF"},
                 {[&] { image->SetImageUrl(server.Url("/yellow")); }, server.Url("/yellow"), "#FFFF00"}};
    for (const auto& first : kinds) {
        for (const auto& second : kinds) {
            if (&first == &second) continue;
            first.request();
            second.request();
            RunUntil([&] { return !finished.empty(); });
            // Gives the overtaken request time to finish, which would show up as a second entry in
            // `finished`.
            RunFrames(5);
            EXPECT_THAT(std::exchange(finished, {}), ElementsAre(second.finishes));
            EXPECT_THAT(PixelAt(image->Owner()), IsColor(second.color));
            image->UnLoad();
            EXPECT_EQ(image->GetSprite(), Cache::CommonTransitionSprite);
            EXPECT_EQ(content.LiveLoads(), 0);
        }
    }
}

TEST_F(CustomImageTest, HoldersShareOneAtlasAndOneSpriteUntilTheLastLetsGo) {
    const auto first = Add();
    const auto second = Add();
    second->KeepNativeSize = true;
    first->SetImage(Red, "x");
    second->SetImage(Red, "x");
    RunUntil([&] { return finished.size() == 2; });
    EXPECT_EQ(first->GetSprite(), second->GetSprite());
    EXPECT_TRUE(CustomImage::EndsWithClone(first->GetSprite()->name));
    EXPECT_EQ(second->GetRectLayout()->SizeDelta(), Host::Vector2(6, 4));

    // A weak pointer does not hold the sprite itself, so it shows when the last real holder, an
    // image or the cache, has let go.
    const std::weak_ptr<Host::Sprite> sprite = first->GetSprite();
    first->UnLoad();
    EXPECT_EQ(Cache::HolderCount(Red), 1);
    Host::DestroyNow(second->Owner());
    EXPECT_TRUE(sprite.expired());
    EXPECT_EQ(content.LiveLoads(), 0);
}

TEST_F(CustomImageTest, AnAtlasCountsExactlyItsHoldersInAnyOrder) {
    std::vector images{Add(), Add(), Add(false)};
    std::mt19937 random(1);
    for (int step = 0; step < 3000; ++step) {
        auto& image = images[random() % 3];
        // Five of nine draws change an image, and the other four run a frame and compare the
        // counts.
        switch (random() % 9) {
            case 0: image->SetImage(Red, "x"); break;
            case 1: image->SetImage(Green, "y"); break;
            case 2: image->SetImageSingle("c/Blue.png"); break;
            case 3: image->UnLoad(); break;
            // The new image is added before the old one is destroyed, and starts inactive in odd
            // steps.
            case 4: Host::DestroyNow(std::exchange(image, Add(step % 2 == 0))->Owner()); break;
            default:
                RunFrame();
                // A holder is an image that shows `x`. One that was overtaken, unloaded or
                // destroyed must not be left in the count.
                ASSERT_EQ(Cache::HolderCount(Red), std::ranges::count_if(images, [](auto each) {
                              return each->GetSprite() && each->GetSprite()->name == "x(Clone)";
                          }));
        }
    }
    // Without this, the counts could agree simply because nothing was ever loaded.
    EXPECT_GT(finished.size(), 300);
    Host::DestroyNow(canvas);
    RunFrames(8);
    EXPECT_EQ(content.LiveLoads(), 0);
}

TEST_F(CustomImageTest, FailuresAreLoggedAndAnAddressCanBeAskedForAgain) {
    const auto image = Add();
    server.Answer("/text", {.body = "no picture"});
    ExpectError("CustomImage.Load Error,handle.Status:Failed(atlasPath:lost,spriteName:x) ");
    AllowError("lost");
    image->SetImage("lost", "x");
    // Each error is awaited before the next request, since a newer request takes the place of one
    // under way.
    RunUntil([&] { return !Logged("CustomImage.Load Error").empty(); });
    image->SetImageSingle("lost");
    RunUntil([&] { return !Logged("Load Sprite error path = lost").empty(); });
    image->SetImageUrl(server.Url("/text"));
    RunUntil([&] { return !Logged("SetImageUrl texture is null url = ").empty(); });
    // Nothing is served at this address yet, so the first try fails. The later one must ask again
    // and not remember the failure.
    image->SetImageUrl(server.Url("/late"));
    RunUntil([&] { return !Logged("SetImageUrl error url = ").empty(); });
    EXPECT_TRUE(finished.empty());

    server.Answer("/late", {.body = SolidPng(2, 2, "#FF00FF")});
    image->SetImageUrl(server.Url("/late"));
    RunUntil([&] { return !finished.empty(); });
    EXPECT_THAT(PixelAt(image->Owner()), IsColor("#FF00FF"));
    image->SetImageUrl(server.Url("/late"));
    // No frame has run since the request: a picture that was fetched before is there at once.
    EXPECT_EQ(finished.size(), 2);
}

TEST_F(CustomImageTest, TheHttpHelperGivesATextureOrNone) {
    server.Answer("/text", {.body = "no picture"});
    const auto http = Spawn<Http::HttpManager>();
    std::map<std::string, std::shared_ptr<Host::Texture>> got;
    for (const char* path : {"/yellow", "/text", "/missing"}) {
        // `path` is captured by value, as the loop may be over when the callback runs.
        http->GetTexture(server.Url(path), [&, path](const auto& texture) { got[path] = texture; });
    }
    // Three entries mean that a failed download also calls back, with a null texture.
    RunUntil([&] { return got.size() == 3; });
    EXPECT_THAT(got["/yellow"]->GetPixel(1, 1), IsColor("#FFFF00"));
    EXPECT_FALSE(got["/text"] || got["/missing"]);
}

}  // namespace
}  // namespace Framework::Logic::UI
