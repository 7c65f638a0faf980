/*
 * Loads packaged assets, instances and scenes through AssetDelivery and checks who holds them and
 * when they go. A load returns a handle; copies of it stand for the same load, while another load
 * of the same key is a separate hold on a shared asset. Operations finish over frames, so Ended
 * runs frames until a handle is done and hands it back, failed or not. At the end of a test
 * LiveLoads must be zero, which obliges a test to release what it loaded. The last test reads and
 * damages bundles directly, without the fixture.
 */
#include "Framework/Runtime/Basic/SceneModule/SceneManager.h"
#include "host/delivery/AssetBundle.h"
#include "host/delivery/AssetDelivery.h"

#include "support/HostTest.h"
#include "support/TestContent.h"

namespace Host {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Signpost : Component {
    VELKO_CLASS(Signpost);

    // Noting the position while waking shows whether the parent and pose were set before OnWake
    // ran.
    void OnWake() override { wokeAt = GetTransform()->Position(); }

    std::shared_ptr<TextAsset> text;
    Vector3 wokeAt;
};
// Just text is described, so JSON can fill it and it ties the template to another asset. wokeAt
// stays a plain member.
VELKO_DESCRIBE(Signpost, Component) { VELKO_FIELDS(text); }

class AssetDeliveryTest : public HostTest {
protected:
    void TearDown() override {
        // Counted before the base class tears down, so that its clean-up cannot hide a load left
        // open.
        EXPECT_EQ(content.LiveLoads(), 0);
        HostTest::TearDown();
    }

    template <class H>
    H Ended(H handle) {
        RunUntil([&] { return handle.IsDone(); });
        return handle;
    }

    std::vector<std::string> KeysOf(Selection what, const Core::Type* type = nullptr) {
        std::vector<std::string> keys;
        for (const Location& found : Ended(AssetDelivery::LoadResourceLocationsAsync(what, type)).Result())
            keys.push_back(found->primaryKey);
        return keys;
    }

    // The handle is taken by value, so the coroutine has its own copy while it is suspended. A
    // failed load gives a null asset and so "none", not an exception.
    static Core::Task<std::string> TextOf(AssetHandle<TextAsset> handle) {
        const auto asset = co_await handle;
        co_return asset ? asset->Text() : "none";
    }

    TestContent content{
        {"texts/a.txt", "A"},
        {"texts/b.txt", "B"},
        {"ui/Sign.template.json", R"({"name": "Sign", "components": {"Signpost": {"text": "texts/a.txt"}}})"},
        {"scenes/One.scene.json", R"([{"name": "First"}])"},
        {"scenes/Two.scene.json", R"([{"name": "Second"}])"},
    };
};

// Two loads make two holds, and copy adds none. Releasing first therefore ends copy as well, and
// releasing copy again must log an error without taking second's hold away. The weak pointer shows
// the asset going with that last hold.
TEST_F(AssetDeliveryTest, LoadsShareOneAssetUntilTheLastIsReleased) {
    const auto first = AssetDelivery::LoadAssetAsync<TextAsset>("texts/a.txt");
    const auto second = AssetDelivery::LoadAssetAsync<TextAsset>("texts/a.txt");
    const auto copy = first;
    EXPECT_EQ(Await(TextOf(second)), "A");
    EXPECT_EQ(first.Result(), second.Result());
    const std::weak_ptr<TextAsset> asset = first.Result();

    AssetDelivery::Release(first);
    EXPECT_FALSE(copy.IsValid());
    EXPECT_THROW(static_cast<void>(copy.Result()), Core::InvalidOperationError);
    ExpectError("has been released");
    AssetDelivery::Release(copy);
    EXPECT_FALSE(asset.expired());

    AssetDelivery::Release(second);
    EXPECT_TRUE(asset.expired());
}

TEST_F(AssetDeliveryTest, AReleaseByObjectSparesTheHandleOfAnotherHolder) {
    const auto kept = AssetDelivery::LoadAssetAsync<TextAsset>("texts/a.txt");
    const auto asset = Ended(AssetDelivery::LoadAssetAsync<TextAsset>("texts/a.txt")).Result();
    // The handle of this load was not kept, so it is released through the asset itself. One of the
    // two holds goes and the kept handle stays valid; once that is released too, the same call is
    // an error.
    AssetDelivery::Release(asset);
    EXPECT_EQ(content.LiveLoads(), 1);
    EXPECT_EQ(kept.Result(), asset);

    AssetDelivery::Release(kept);
    ExpectError("is not loaded");
    AssetDelivery::Release(asset);
}

// A pending load already counts as live. Its release must cancel the waiting coroutine and drop
// the completion callback; the frames at the end give a late completion the chance to show itself.
TEST_F(AssetDeliveryTest, ReleasingAPendingLoadCallsItAndItsWaitersOff) {
    const auto handle = AssetDelivery::LoadAssetAsync<TextAsset>("texts/a.txt");
    handle.OnCompleted([] { ADD_FAILURE(); });
    const auto waiter = TextOf(handle);
    EXPECT_EQ(content.LiveLoads(), 1);
    AssetDelivery::Release(handle);
    EXPECT_THROW(waiter.Result(), Core::Cancelled);
    RunFrames(3);
}

TEST_F(AssetDeliveryTest, AFailureIsAStatusAndHoldsNothing) {
    const auto unknown = AssetDelivery::LoadAssetAsync<TextAsset>("nowhere.txt");
    EXPECT_EQ(Await(TextOf(unknown)), "none");
    EXPECT_THAT(unknown.Failure(), HasSubstr("nowhere.txt"));
    EXPECT_EQ(Ended(AssetDelivery::LoadAssetAsync<Template>("texts/a.txt")).Status(), OperationStatus::Failed);
    EXPECT_EQ(Ended(AssetDelivery::InstantiateAsync("texts/a.txt")).Status(), OperationStatus::Failed);

    const auto parent = SceneObject::Create("Parent");
    const auto orphan = AssetDelivery::InstantiateAsync("ui/Sign.template.json", parent);
    // The parent goes after the request and before its completion, so the instance has nowhere to
    // be placed and the operation fails.
    DestroyNow(parent);
    EXPECT_THAT(Ended(orphan).Failure(), HasSubstr("destroyed"));

    // Overwrites the bundles with blank bytes of the same length, so the damage has to be noticed
    // from the content and not from the size. It comes last, since nothing can be loaded from them
    // afterwards.
    for (const auto& bundle : std::filesystem::directory_iterator(AssetDelivery::RuntimePath() / "bundles"))
        Core::ReplaceFile(bundle, Core::Bytes(bundle.file_size()));
    EXPECT_THAT(Ended(AssetDelivery::LoadAssetAsync<TextAsset>("texts/b.txt")).Failure(), HasSubstr("damaged"));
}

// The repeated key is delivered once, at its first place, so b, a, b is seen as "BA". Releasing
// one asset by object and then the batch must leave nothing live.
TEST_F(AssetDeliveryTest, ABatchKeepsItsOrderAndFailsAsAWhole) {
    std::string seen;
    const auto texts = Ended(AssetDelivery::LoadAssetsAsync<TextAsset>(
        {"texts/b.txt", "texts/a.txt", "texts/b.txt"}, [&](const auto& asset) { seen += asset->Text(); },
        MergeMode::Union));
    EXPECT_EQ(seen, "BA");
    AssetDelivery::Release(texts.Result().front());
    AssetDelivery::Release(texts);

    const std::vector<std::string> mixed{"ui/Sign.template.json", "texts/a.txt"};
    // The second key is not a template, which fails the batch; the template that did load is let
    // go without a Release.
    EXPECT_FALSE(Ended(AssetDelivery::LoadAssetsAsync<Template>(mixed)).Succeeded());
    EXPECT_EQ(content.LiveLoads(), 0);

    // Passing false keeps what did load: the status is still a failure, but the results hold the
    // template and a null in the order of the keys, and the caller has to release them.
    const auto partial = Ended(AssetDelivery::LoadAssetsAsync<Template>(mixed, {}, false));
    EXPECT_FALSE(partial.Succeeded());
    EXPECT_THAT(partial.Result(), ElementsAre(testing::NotNull(), nullptr));
    AssetDelivery::Release(partial);
}

// late matches b.txt alone and texts matches both. A union follows the order of the labels, so b
// comes first and is not repeated. UseFirst passes over the unknown key and stops at late.
TEST_F(AssetDeliveryTest, KeysAndLabelsMerge) {
    content.content.AddLabel("texts", "texts/*");
    content.content.AddLabel("late", "*/b.txt");
    // Labels added after the content was first packaged need another packaging before they can be
    // found.
    content.Package();
    EXPECT_THAT(KeysOf({{"late", "texts"}, MergeMode::Union}), ElementsAre("texts/b.txt", "texts/a.txt"));
    EXPECT_THAT(KeysOf({{"texts", "late"}, MergeMode::Intersection}), ElementsAre("texts/b.txt"));
    EXPECT_THAT(KeysOf({{"unknown", "late", "texts"}, MergeMode::UseFirst}), ElementsAre("texts/b.txt"));
    EXPECT_THAT(KeysOf("all", &Core::TypeOf<Template>()), ElementsAre("ui/Sign.template.json"));

    AssetDelivery::ClearResourceLocators();
    EXPECT_THAT(KeysOf("all"), ElementsAre());
}

TEST_F(AssetDeliveryTest, AnInstanceWakesInItsPlaceWithWhatItRefersToAndGoesWithItsRelease) {
    const auto parent = SceneObject::Create("Parent");
    parent->GetTransform()->SetPosition({10, 0, 0});
    // The pose is in world space: the instance wakes at (1, 2, 3) although its parent is at (10,
    // 0, 0). The next instance gets no pose and wakes at the parent's position.
    const auto placed =
        Ended(AssetDelivery::InstantiateAsync("ui/Sign.template.json", {1, 2, 3}, {1, 0, 0, 0}, parent));
    const auto untracked = Ended(AssetDelivery::InstantiateAsync("ui/Sign.template.json", parent, false, false));
    const auto sign = placed.Result()->GetComponent<Signpost>();
    EXPECT_EQ(sign->wokeAt, Vector3(1, 2, 3));
    EXPECT_EQ(sign->text->Text(), "A");
    EXPECT_EQ(untracked.Result()->GetComponent<Signpost>()->wokeAt, Vector3(10, 0, 0));

    EXPECT_FALSE(AssetDelivery::ReleaseInstance(parent));
    // The last argument turned tracking off, so the object does not lead back to its operation and
    // the handle is needed. A tracked instance can be released by object, after which its handle
    // is spent.
    EXPECT_FALSE(AssetDelivery::ReleaseInstance(untracked.Result()));
    EXPECT_TRUE(AssetDelivery::ReleaseInstance(untracked));
    EXPECT_TRUE(AssetDelivery::ReleaseInstance(placed.Result()));
    EXPECT_FALSE(AssetDelivery::ReleaseInstance(placed));
    RunFrame();
    EXPECT_EQ(parent->ChildCount(), 0);
}

TEST_F(AssetDeliveryTest, ScenesWaitReplaceAndUnload) {
    Ref<Framework::SceneModule::SceneManager> scenes;
    CreatePersistent(scenes);
    const auto one = Ended(scenes->LoadSceneAsync("scenes/One.scene.json"));
    // Passing false holds the loaded scene back, so First is still there until Activate.
    // Activating in Single mode then replaces the first scene and ends its handle.
    const auto two = Ended(scenes->LoadSceneAsync("scenes/Two.scene.json", LoadSceneMode::Single, false));
    EXPECT_TRUE(Scene::Active().Find("First"));

    two.Result().Activate();
    const auto second = Scene::Active().Find("Second");
    EXPECT_TRUE(second);
    EXPECT_FALSE(one.IsValid());

    EXPECT_TRUE(Ended(scenes->UnloadSceneAsync(two.Result())).Succeeded());
    EXPECT_FALSE(second);
    // The scene was already unloaded by its result, so unloading it again by handle has to fail.
    EXPECT_FALSE(Ended(scenes->UnloadSceneAsync(two)).Succeeded());
}

TEST(AssetBundleTest, RefusesEveryTruncationAndAKeyThatLeavesItsFolder) {
    const Core::Bytes whole = AssetBundle::Write({{"a.txt", Core::AsBytes("A")}, {"b.txt", Core::AsBytes("BB")}});
    EXPECT_EQ(AssetBundle(whole).Load<TextAsset>("b.txt")->Text(), "BB");
    // Tries the lengths from 0 up to one byte short of the whole, so a cut at any point must be
    // noticed on opening.
    for (auto end = whole.begin(); end != whole.end(); ++end)
        EXPECT_THROW(AssetBundle(Core::Bytes(whole.begin(), end)), DeliveryError);
    EXPECT_THROW(AssetBundle(AssetBundle::Write({{"../a.txt", {}}})), DeliveryError);
}

}  // namespace
}  // namespace Host
