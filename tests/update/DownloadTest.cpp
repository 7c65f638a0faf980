/*
 * Drives a full content update against a local test server: content is published to a folder, the
 * folder is served, and the app side checks the catalog, takes a new one and downloads the bundles
 * it names. The fixture keeps the last published catalog, so tests can compare requests, sizes and
 * cache files with what was really offered. Content changes take effect at the next Publish, which
 * therefore comes before any lookup in that catalog. One parameterised test runs a table of
 * spoiled answers through the same steps; the rest cover resuming, a full disk, shared downloads,
 * packaged content, redirected addresses and additional catalogs.
 */
#include <map>

#include "Framework/Runtime/Basic/Http/HttpManager.h"
#include "UpdateFixture.h"
#include "core/crypto/Aes.h"
#include "core/text/Text.h"

namespace {

using Backend::Fault;
using Host::AssetDelivery;
using Host::ContentCatalog;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The table of spoiled answers reaches into the fixture from outside the class, so whatever its
// lambdas touch has to be public here, including the two inherited members named in the using
// lines.
class DownloadTest : public UpdateFixture {
public:
    DownloadTest() {
        secureServer.ServeFolder("/any/base/", published);
        AssetDelivery::SetRemoteFolder(secureServer.Url("/any/base"));
    }

    // Replaces the catalog member as a whole, so references obtained from Bundle before this call
    // must not be used after it.
    void Publish() { catalog = Pack::Publisher(game.keys).WriteContent(game.content, published); }

    /// Serves this as the catalog, with its hash.
    void Offer(const Core::Bytes& file) const {
        Core::ReplaceFile(published / ContentCatalog::FileName, file);
        // The hash file has to change along with the catalog: an update check that finds a hash it
        // already knows does not ask for the catalog at all.
        Core::ReplaceFile(published / ContentCatalog::HashFileName, Core::AsBytes(Host::HashOf(file)));
    }

    // Gives the first bundle whose name contains the part. One must exist, because the search
    // result is dereferenced without a check.
    [[nodiscard]] const Host::CatalogBundle& Bundle(std::string_view part) const {
        return *std::ranges::find_if(catalog.bundles, [&](const auto& one) { return Core::Contains(one.name, part); });
    }

    template <class H>
    H Ended(H handle) {
        RunUntil([&] { return handle.IsDone(); });
        return handle;
    }

    /// The steps of an app's start. Gives the first failure.
    std::string Update() {
        const auto check = Ended(AssetDelivery::CheckForCatalogUpdates(false));
        if (!check.Succeeded()) return check.Failure();
        // An empty list means the catalog is current, yet the download below still runs. That is
        // how a second call completes bundles that failed after their catalog had already been
        // taken.
        if (!check.Result().empty()) {
            const auto update = Ended(AssetDelivery::UpdateCatalogs(check.Result()));
            if (!update.Succeeded()) return update.Failure();
        }
        // A success has an empty failure text, so callers compare the whole update with "".
        return Ended(AssetDelivery::DownloadDependenciesAsync("all", true)).Failure();
    }

    // Counts bytes still to fetch, not whole bundles: a bundle with 5,000,000 bytes already in its
    // part file adds only its remainder.
    int64_t Missing() { return Ended(AssetDelivery::GetDownloadSizeAsync("all")).Result(); }

    /// Empty when it does not load.
    Core::Bytes Load(const std::string& key) {
        const auto handle = Ended(AssetDelivery::LoadAssetAsync<Host::TextAsset>(key));
        // The bytes are copied out before the handle is released. Loading also fetches a bundle
        // that is not yet cached, so tests can finish a broken download with Load alone.
        Core::Bytes bytes = handle.Succeeded() ? handle.Result()->bytes : Core::Bytes();
        AssetDelivery::Release(handle);
        return bytes;
    }

    /// The hash of each whole file in the cache.
    [[nodiscard]] std::map<Core::Path, std::string> Cached() const {
        std::map<Core::Path, std::string> files;
        for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "data/cache")) {
            // Unfinished transfers carry the .part ending. Leaving them out lets a snapshot from
            // before a failed update equal one from after it, even if a partial file stayed
            // behind.
            if (file.is_regular_file() && file.path().extension() != ".part")
                files[file] = Host::HashOf(Core::ReadFile(file));
        }
        return files;
    }

    /// Publishes a bundle that takes several frames to read, and leaves its first 5 MB in the cache.
    Core::Bytes BreakOffALargeDownload() {
        // Random bytes hardly compress, so the bundle stays above the 5,000,000 bytes at which the
        // transfer is cut.
        const Core::Bytes large = Core::RandomBytes(6'000'000);
        game.content.Set("large/file.bin", large);
        Publish();
        // The fault is spent after one request, so the next attempt can get through.
        secureServer.Misbehave("*/large-*", {Fault::Kind::Cut, 5'000'000}, 1);
        EXPECT_THAT(Update(), HasSubstr("large-"));
        EXPECT_EQ(Missing(), Bundle("large").size - 5'000'000);
        return large;
    }

    using UpdateFixture::game;
    using UpdateFixture::secureServer;

    const Core::Path published = folder / "published";
    ContentCatalog catalog;
};

TEST_F(DownloadTest, NewCodeReplacesTheRunningOneAndOnlyItsBundleIsFetched) {
    Publish();
    ASSERT_EQ(Update(), "");
    ASSERT_TRUE(Start());
    EXPECT_THAT(Heard(), ElementsAre("hub", "battle", "edition 1 start 1"));
    // Kept only to compare addresses later; it is not dereferenced after the shutdown.
    const Core::Type* before = Core::Module::FindTypeAnywhere("HotFix.Main");
    const size_t fetched = secureServer.Requests("*.bundle").size();
    EXPECT_EQ(fetched, catalog.bundles.size());

    SetModule("HotFix", "TestMain2");
    Publish();
    ShutDown();
    ASSERT_EQ(Update(), "");
    ASSERT_TRUE(Start());
    EXPECT_THAT(Heard(), ElementsAre("shut down", "edition 2 start 1"));  // The hub and the battle are unchanged.
    EXPECT_NE(Core::Module::FindTypeAnywhere("HotFix.Main"), before);
    EXPECT_EQ(Core::Module::All().size(), 4U);

    const auto requests = secureServer.Requests("*.bundle");
    EXPECT_EQ(requests.size(), fetched + 1);
    EXPECT_THAT(requests.back().path, testing::EndsWith(Bundle("HotFix").name));
    // Had the replaced HotFix bundle stayed in the cache, there would be one file more than the
    // catalog has bundles.
    EXPECT_EQ(Cached().size(), catalog.bundles.size());
}

// One way to spoil an update. The failure is a fragment that the message must contain, and the
// flag tells whether the new catalog itself is refused or only a bundle it names.
struct Hostility {
    std::string name;
    void (*spoil)(DownloadTest& test);
    std::string failure;
    bool spoilsTheCatalog;
};

// GoogleTest finds this by its signature and uses the output as the test's name, so names in the
// table must be unique and made of letters and digits.
void PrintTo(const Hostility& hostility, std::ostream* out) { *out << hostility.name; }

void FlipByte(const Core::Path& file) {
    Core::Bytes bytes = Core::ReadFile(file);
    // Flips the lowest bit of the middle byte. The size stays the same, so only a check of the
    // content can notice. The file must not be empty.
    bytes[bytes.size() / 2] ^= 1;
    Core::ReplaceFile(file, bytes);
}

const Backend::Response ErrorPage{.body = "<html>Please log in to use this network.</html>"};
// Offers 2^60 zero bytes without announcing a length, so the receiver can stop only by counting
// what has arrived.
const Backend::Response Endless{.file = {{"/dev/zero", 0, uint64_t{1} << 60}}, .announcesLength = false};

const Hostility Hostilities[] = {
    {"FlippedByteInABundle", [](auto& test) { FlipByte(test.published / test.Bundle("HotFix").name); },
     "not what the catalog says", false},
    {"EndlessBundle", [](auto& test) { test.secureServer.Answer("*.bundle", Endless); }, "larger", false},
    {"BundleCutShort", [](auto& test) { test.secureServer.Misbehave("*.bundle", {Fault::Kind::Cut, 0}); },
     "could not be downloaded", false},
    {"ErrorPageForABundle", [](auto& test) { test.secureServer.Answer("*.bundle", ErrorPage); },
     "not what the catalog says", false},
    {"FlippedByteInTheCatalog", [](auto& test) { FlipByte(test.published / ContentCatalog::FileName); }, "signature",
     true},
    {"WrongSigningKey", [](auto& test) { test.Offer(test.catalog.Write(Pack::Keys::Make().privateKey)); }, "signature",
     true},
    {"OlderCatalog",
     [](auto& test) {
         // Signed with the genuine key, so the signature passes and the number alone must get the
         // catalog refused.
         test.catalog.number = 1;
         test.Offer(test.catalog.Write(test.game.keys.privateKey));
     },
     "no newer", true},
    {"NameThatLeavesTheFolder",
     [](auto& test) {
         test.catalog.bundles.front().name = "../../files/DB.bytes";
         test.Offer(test.catalog.Write(test.game.keys.privateKey));
     },
     "bad name", true},
    {"HashThatLeavesTheFolder",
     [](auto& test) {
         // Three digits give way to three characters, so the length is still right and only the
         // characters are wrong. Cache files are named after this hash, so it would otherwise
         // become part of a path.
         test.catalog.bundles.front().sha256.replace(0, 3, "../");
         test.Offer(test.catalog.Write(test.game.keys.privateKey));
     },
     "bad hash", true},
    {"EndlessCatalog", [](auto& test) { test.secureServer.Answer("*.signed", Endless); }, "larger", true},
    {"ErrorPageForTheCatalog", [](auto& test) { test.secureServer.Answer("*.signed", ErrorPage); }, "no catalog", true},
    {"ErrorPageForEverything", [](auto& test) { test.secureServer.Answer("*", ErrorPage); }, "no hash", true},
};

class HostileServerTest : public DownloadTest, public testing::WithParamInterface<Hostility> {};

TEST_P(HostileServerTest, FailsWithNothingRunAndTheEarlierContentIntact) {
    Publish();
    ASSERT_EQ(Update(), "");
    const auto earlier = Cached();
    SetModule("HotFix", "TestMain2");
    Publish();
    // Read before spoiling, since several table rows overwrite the catalog file.
    const Core::Bytes genuine = Core::ReadFile(published / ContentCatalog::FileName);
    GetParam().spoil(*this);

    EXPECT_THAT(Update(), HasSubstr(GetParam().failure));
    // Compares names and hashes, so earlier bundles may be neither removed nor altered, and no new
    // whole file may have appeared.
    EXPECT_EQ(Cached(), earlier);
    EXPECT_THAT(Heard(), IsEmpty());

    // Not even an app that starts again and goes on regardless gets to run the spoiled code.
    Ended(AssetDelivery::InitializeAsync());
    EXPECT_EQ(Core::AsText(Load("texts/hello.txt")), "Hello");
    if (!GetParam().spoilsTheCatalog) ExpectError("load fail!!!");
    // With the catalog refused, the earlier one stays in force and its cached code starts. With a
    // good catalog but a spoiled bundle, the new code is named but cannot be had, so the start
    // fails and logs the error expected above.
    EXPECT_EQ(Start(), GetParam().spoilsTheCatalog);
    EXPECT_THAT(Logged("edition 2"), IsEmpty());
    ShutDown();

    // And nothing that the server left behind stands in the way once it behaves.
    secureServer.Behave();
    secureServer.ServeFolder("/any/base/", published);
    // The spoiled catalog is put right before Publish writes into the same folder again.
    Offer(genuine);
    Publish();
    EXPECT_EQ(Update(), "");
    EXPECT_TRUE(Start());
    // Contains rather than an exact list, because in the rows where the earlier edition started,
    // its events are heard here too.
    EXPECT_THAT(Heard(), testing::Contains("edition 2 start 1"));
}

INSTANTIATE_TEST_SUITE_P(, HostileServerTest, testing::ValuesIn(Hostilities), testing::PrintToStringParamName());

TEST_F(DownloadTest, ACatalogInUpperCaseDigitsIsTakenAndAskedForOnlyOnce) {
    Publish();
    for (Host::CatalogBundle& bundle : catalog.bundles) bundle.sha256 = Core::ToUpper(bundle.sha256);
    std::string file(Core::AsText(catalog.Write(game.keys.privateKey)));
    const size_t line = file.find('\n');
    // The first line is changed after signing and the update must still succeed, so its case may
    // not matter either.
    file.replace(0, line, Core::ToUpper(file.substr(0, line)));
    Core::ReplaceFile(published / ContentCatalog::FileName, Core::AsBytes(file));
    // Written directly because Offer would store the hash as HashOf gives it, without raising its
    // letters.
    Core::ReplaceFile(published / ContentCatalog::HashFileName,
                      Core::AsBytes(Core::ToUpper(Host::HashOf(Core::AsBytes(file)))));

    ASSERT_EQ(Update(), "");
    EXPECT_EQ(Core::AsText(Load("texts/hello.txt")), "Hello");
    EXPECT_EQ(Update(), "");
    // Comparing the hashes letter by letter would take the catalog for a new one and request it a
    // second time.
    EXPECT_EQ(secureServer.Requests("*/catalog.signed").size(), 1U);
}

TEST_F(DownloadTest, ABrokenTransferResumesAndCountsOnlyWhatIsLeft) {
    const Core::Bytes large = BreakOffALargeDownload();
    const int64_t missing = Missing();
    const auto status = Ended(AssetDelivery::DownloadDependenciesAsync("all")).GetDownloadStatus();
    EXPECT_EQ(status.totalBytes, missing);
    EXPECT_EQ(status.downloadedBytes, missing);
    // The part holds offsets 0 to 4,999,999, so the request continues at 5,000,000.
    EXPECT_EQ(secureServer.Requests("*/large-*").back().Header("Range"), "bytes=5000000-");
    EXPECT_TRUE(Load("large/file.bin") == large);
}

TEST_F(DownloadTest, AServerThatIgnoresRangesStillGivesTheRightFile) {
    const Core::Bytes large = BreakOffALargeDownload();
    // The answer starts at the file's first byte although the request asks for 5,000,000 onwards.
    // Appending it to the part would give a wrong file.
    secureServer.Answer("*/large-*", Backend::Response::FromFile({}, published / Bundle("large").name));
    EXPECT_TRUE(Load("large/file.bin") == large);
    EXPECT_EQ(secureServer.Requests("*/large-*").size(), 2U);
}

TEST_F(DownloadTest, ADamagedPartOrBundleInTheCacheIsFetchedAgain) {
    const Core::Bytes large = BreakOffALargeDownload();
    // Cache files share one folder and bear their bundle's hash as name, so any whole file reveals
    // the folder. At least one other bundle must have arrived by now.
    const Core::Path cached = Cached().begin()->first.parent_path() / Bundle("large").sha256;
    FlipByte(Core::Path(cached) += ".part");
    // The damage at byte 2,500,000 lies in the part that is kept, so resuming yields a wrong hash.
    // The same update must then fetch the bundle anew.
    EXPECT_EQ(Update(), "");
    FlipByte(cached);
    EXPECT_TRUE(Load("large/file.bin") == large);
    EXPECT_EQ(Cached().at(cached), Bundle("large").sha256);
}

/// Both where the last piece is written and where an earlier one is, while the rest still arrives.
TEST_F(DownloadTest, ABundleThatFindsTheDiskFullFailsAndIsFetchedAgainOnceThereIsRoom) {
    game.content.Set("news/today.txt", Core::ToBytes("Old"));
    Publish();
    ASSERT_EQ(Update(), "");
    const Core::Path cache = Cached().begin()->first.parent_path();
    AllowError("Disk full");
    // The 3 bytes make a bundle small enough for the failure to come with the last piece; with
    // 2,000,000 a write fails while more is still arriving.
    for (const size_t size : {size_t{3}, size_t{2'000'000}}) {
        const Core::Bytes news = Core::RandomBytes(size);
        game.content.Set("news/today.txt", news);
        Publish();
        const Core::Path part = Core::Path(cache / Bundle("news").sha256) += ".part";
        // On Linux, every write to /dev/full fails for lack of space. The link sits where the
        // download will write its part, so it must be in place before the update.
        std::filesystem::create_symlink("/dev/full", part);
        EXPECT_THAT(Update(), HasSubstr("Disk full"));
        EXPECT_GT(Missing(), 0);

        // Removes the link itself, not the device it points to.
        std::filesystem::remove(part);
        EXPECT_EQ(Update(), "");
        EXPECT_TRUE(Load("news/today.txt") == news);
    }
}

TEST_F(DownloadTest, SeveralBundlesComeAtOnceAndEachOnlyOnceUntilNobodyWantsThem) {
    Publish();
    // Takes the catalog without downloading, so that the bundles are still missing when the stalls
    // are set.
    Ended(AssetDelivery::UpdateCatalogs());
    secureServer.Misbehave("*.bundle", {Fault::Kind::Stall, 1}, 4);
    const auto first = AssetDelivery::DownloadDependenciesAsync("all");
    const auto second = AssetDelivery::DownloadDependenciesAsync("all");
    // Each stalled transfer delivers one byte, so a total of 4 shows four bundles under way at
    // once.
    RunUntil([&] { return second.GetDownloadStatus().downloadedBytes == 4; });
    AssetDelivery::Release(first);
    RunFrames(3);
    EXPECT_EQ(secureServer.Requests("*.bundle").size(), 4U);

    // With the last handle gone the stalled transfers must end; an update that joined them would
    // never finish. The four faults are used up, so new requests get through.
    AssetDelivery::Release(second);
    EXPECT_EQ(Update(), "");
    EXPECT_EQ(Missing(), 0);
}

TEST_F(DownloadTest, QuittingDuringADownloadCallsTheLoadingOff) {
    Publish();
    Ended(AssetDelivery::UpdateCatalogs());
    secureServer.Misbehave("*/HotFix-*", {Fault::Kind::Stall, 1});
    const auto loading = Framework::GameApp::RunTime->Load();
    // Waits for the request to reach the server, so the shutdown falls in the middle of the
    // download.
    RunUntil([&] { return !secureServer.Requests("*/HotFix-*").empty(); });
    engine.Shutdown();
    EXPECT_THROW(loading.Result(), Core::Cancelled);
}

TEST_F(DownloadTest, PackagedBundlesAreNotFetchedAndClearingKeepsTheCatalog) {
    game.content.Set("news/today.txt", Core::ToBytes("Old"));
    Publish();
    Pack::Publisher(game.keys).Package(catalog, published, folder / "packaged");
    const Core::Bytes older = Core::ReadFile(published / ContentCatalog::FileName);
    const auto held = Ended(AssetDelivery::LoadAssetAsync<Host::TextAsset>("news/today.txt"));

    game.content.Set("news/today.txt", Core::ToBytes("New"));
    Publish();
    EXPECT_EQ(Update(), "");
    // Only the changed bundle is requested; the others come from the package.
    EXPECT_EQ(secureServer.Requests("*.bundle").size(), 1U);
    EXPECT_EQ(Core::AsText(Load("news/today.txt")), "New");
    EXPECT_EQ(held.Result()->Text(), "Old");

    AssetDelivery::ClearDependencyCacheAsync("news/today.txt");
    EXPECT_EQ(Missing(), Bundle("news").size);
    EXPECT_EQ(Update(), "");
    EXPECT_TRUE(AssetDelivery::ClearCache());
    Ended(AssetDelivery::InitializeAsync());
    // Falling back to the packaged catalog would give 0 here, as its bundles are all packaged. The
    // news bundle's size proves that the newer catalog survived.
    EXPECT_EQ(Missing(), Bundle("news").size);
    Offer(older);
    EXPECT_THAT(Update(), HasSubstr("no newer"));
}

TEST_F(DownloadTest, RewritingRedirectsTheHashTheCatalogAndTheBundles) {
    Publish();
    // The server has nothing under this folder, so the update succeeds only if the addresses are
    // rewritten.
    AssetDelivery::SetRemoteFolder(secureServer.Url("/elsewhere/"));
    std::set<std::string> keys;
    AssetDelivery::SetInternalIdTransformFunc([&](const Host::ResourceLocation& location) {
        keys.insert(location.primaryKey);
        return Core::Replace(location.internalId, "/elsewhere/", "/any/base/");
    });
    EXPECT_EQ(Update(), "");
    EXPECT_TRUE(keys.contains(std::string(AssetDelivery::MainCatalogHashKey)));
    EXPECT_THAT(secureServer.Requests("/elsewhere/*"), IsEmpty());
}

TEST_F(DownloadTest, AFurtherCatalogKeepsItsBundlesThroughUpdatesOfTheMainOne) {
    Pack::Content extra;
    extra.Set("extra/level.txt", Core::ToBytes("Level"));
    Pack::Publisher(game.keys).WriteContent(extra, published / "extra");
    const auto locator =
        Ended(AssetDelivery::LoadContentCatalogAsync(secureServer.Url("/any/base/extra/catalog.signed")));
    EXPECT_EQ(Core::AsText(Load("extra/level.txt")), "Level");

    Publish();
    EXPECT_EQ(Update(), "");
    // The extra bundle is absent from the main catalog, yet the cleanup after the update must
    // spare it, hence one file more.
    EXPECT_EQ(Cached().size(), catalog.bundles.size() + 1);
    AssetDelivery::RemoveResourceLocator(locator.Result());
    EXPECT_THAT(Load("extra/level.txt"), IsEmpty());
}

TEST_F(DownloadTest, TheHttpHelperGivesABundleOrNone) {
    Publish();
    const auto http = Spawn<Framework::Http::HttpManager>();
    const auto get = [&](const std::string& name) {
        // The optional tells "not answered yet" from an answer that holds a null bundle.
        std::optional<std::shared_ptr<Host::AssetBundle>> answer;
        http->GetAssetBundle(secureServer.Url("/any/base/" + name), [&](const auto& bundle) { answer = bundle; });
        RunUntil([&] { return answer.has_value(); });
        return *answer;
    };
    EXPECT_EQ(get(Bundle("texts").name)->Load<Host::TextAsset>("texts/hello.txt")->Text(), "Hello");
    EXPECT_FALSE(get("missing"));
    // This file exists on the server but is not a bundle, so a successful transfer must still end
    // in none.
    EXPECT_FALSE(get("catalog.hash"));
}

}  // namespace
