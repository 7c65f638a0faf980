// The whole app, from the boot scene through the real update screen to running code.

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/GameLauncher.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/EventArgsPreloadProgress.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "backend/Services.h"
#include "core/crypto/Aes.h"
#include "core/reflection/Json.h"
#include "core/text/Parse.h"
#include "core/text/Text.h"
#include "host/delivery/AssetDelivery.h"
#include "host/delivery/CatalogSet.h"
#include "host/platform/PlatformBridge.h"
#include "host/services/AnalyticsLog.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "pack/Publisher.h"
#include "sdk/ui/VelkoUI.h"

#include "support/NetworkTest.h"
#include "support/Program.h"
#include "support/ScreenTest.h"
#include "support/SmallDisk.h"

namespace Framework {
namespace {

/// The sanitizers reserve more address space than a limit leaves.
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool Sanitized = true;
#else
constexpr bool Sanitized = false;
#endif

using Backend::Fault;
using Host::Settings::Set;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// Publishes a release on the secure server before the app starts. A test then sets up its faults,
// settings or content, calls Boot, and plays frames until a tip or a line of the log shows how far
// the app has come.
class BootTest : public WithScreen<NetworkTest> {
protected:
    BootTest() {
        // Twice the size each way that WithScreen has set just before.
        Host::Screen::SetSize(540, 960);
        Backend::AddServices(secureServer,
                             {.cdn = folder / "cdn", .config = {{"upgradeURI", "https://store.test/app"}}});
        // The base constructor has already trusted the certificate, so tls.caFile names its root
        // here. The path goes into the settings because a player run as a process of its own reads
        // them from a file.
        settings = Backend::PlayerSettings(secureServer, Host::Settings::Get("tls.caFile"));
        for (const auto& [name, value] : keys.PlayerSettings()) settings.Set(name, value);
        settings.Set("save.password", "of the test");
        for (const auto& [name, value] : settings) Set(name, value);

        // These two modules stay the same in each release; Publish changes the one named HotFix,
        // so that a new edition differs in a single bundle.
        content.AddModule("Zavuzizu2", ProgramFolder() / MODULE_FOLDER "/TestHub.so", keys);
        content.AddModule("ZarUriDevaza", ProgramFolder() / MODULE_FOLDER "/TestBattle.so", keys);
        Publish(1);
    }

    /// For the app's version code, under the number given, or else under the one that the publisher picks.
    void Publish(int edition, std::string code = "1", int64_t number = 0, const std::string& root = "cdn") {
        // The edition picks the library, TestObserver1.so or TestObserver2.so, while the module's
        // name stays HotFix.
        content.AddModule("HotFix", ProgramFolder() / Core::Format(MODULE_FOLDER "/TestObserver{0}.so", edition), keys);
        const Pack::Release release{"Android_CN", "1.0.0", std::move(code)};
        Host::ContentCatalog catalog = Pack::Publisher(keys).WriteRelease(content, release, folder / root);
        if (number == 0) return;
        // A number of the test's own means signing the catalog again. The hash file is made from
        // the signed bytes, so both files must be replaced together, or the two would disagree.
        catalog.number = number;
        const Core::Bytes file = catalog.Write(keys.privateKey);
        const Core::Path published = folder / root / release.ContentFolder();
        Core::ReplaceFile(published / Host::ContentCatalog::FileName, file);
        Core::ReplaceFile(published / Host::ContentCatalog::HashFileName, Core::AsBytes(Host::HashOf(file)));
    }

    void PublishLarge(size_t bytes) {
        // Random bytes hardly compress, so the download stays about as large as the size asked
        // for.
        content.Set("large/file.bin", Core::RandomBytes(bytes));
        Publish(1);
    }

    void AnswerVersion(std::string text) { secureServer.Answer("*/VersionNew", {.body = std::move(text)}); }

    void Boot() {
        Await(Host::LoadScene("Boot"));
        // Tests go on using this object after OnRestart, without finding it anew.
        screen = GameLauncher::Builder->Owner()->Find("UI/First/Pool/CheckAssetsUI");
    }

    /// Time goes on, but slowly enough for no time-out to come.
    void Play(const Core::Delegate<bool()>& until) { RunUntil(until, 1ms); }
    // Counts the starts of the game's own code, not the restarts asked for: a restart during the
    // first update still leads to start 1.
    void PlayUntilStarted(int start = 1) {
        Play([&] { return !Logged(Core::Format("start {0}", start)).empty(); });
    }

    /// Its content.
    std::string AwaitTip() {
        // Returns at once if a tip is already up, so a test that expects several must have closed
        // the one before, as Press does with its button.
        Play([&] { return screen->Find("Tip")->ActiveSelf(); });
        return TextAt("Tip/Panel/Content");
    }

    [[nodiscard]] std::string TextAt(std::string_view path) const {
        return screen->Find(path)->GetComponent<Host::Text>()->GetText();
    }
    [[nodiscard]] float Bar() const { return screen->GetComponentInChildren<Host::Slider>()->Value(); }
    [[nodiscard]] Object Button(const std::string& name) const { return screen->Find("Tip/Panel/Buttons/" + name); }

    // A whole second passes in one frame before the click, so two presses in a row lie at least
    // that far apart in the app's time.
    void Press(const std::string& button) {
        RunFrame(1s);
        Click(Button(button));
    }

    [[nodiscard]] std::string Milestones() const {
        std::vector<std::string> points;
        // The log holds one JSON object per line. Trimming drops the last line break, which would
        // otherwise leave an empty piece that is not JSON.
        for (const std::string& line : Core::Split(Core::Trim(folder.Read(Host::AnalyticsLog::FilePath())), '\n')) {
            const Core::Value event = Core::Json::Parse(line);
            if (event["event"] == "UpdateCheck") points.push_back(event["properties"]["appUpdatePoint"].ToString());
        }
        return Core::Join(points, " ");
    }

    /// What the game has noted since the last call.
    std::string Observed() {
        std::vector<std::string> notes = Logged("game: ");
        // The exchange stores the new count and hands back the old one: with 3 notes seen and 5
        // logged now, the first 3 are erased and 2 remain. This needs the log to grow only at its
        // end.
        notes.erase(notes.begin(), notes.begin() + std::exchange(m_observed, std::ssize(notes)));
        return Core::Replace(Core::Join(notes, ", "), "game: ", "");
    }

    const Pack::Keys keys = Pack::Keys::Make();
    Pack::Content content;
    // What the host was given at the start, kept to be written out for player processes. A later
    // Set in a test changes the host alone, not this map.
    Core::Value::Map settings;
    Object screen;

private:
    std::ptrdiff_t m_observed = 0;
};

TEST_F(BootTest, TheCurrentVersionRunsAndIsTickedAndTornDownInOrder) {
    Boot();
    PlayUntilStarted();
    RunFor(1s);
    // The update fills the bar to 0.8 and leaves the rest to the game's preloading. Of the two
    // events below, the first carries no data and the second carries 1; together they must fill
    // the bar exactly once.
    EXPECT_EQ(Bar(), 0.8F);
    GameApp::Event->DispatchNow(LocalMessageName::CC_PreloadProgress);
    GameApp::Event->DispatchNow(LocalMessageName::CC_PreloadProgress,
                                GameApp::Event->GetEvent<EventArgsPreloadProgress>()->SetData(1));
    RunFor(1s);
    EXPECT_EQ(Logged("bar full").size(), 1U);
    // The finish of the resource check may be absent; the other milestones must all come, in this
    // order.
    EXPECT_THAT(Milestones(), testing::MatchesRegex(
                                  "Begin AppUpdateCheckFinish CheckResourceUpdateBegin (CheckResourceUpdateFinish )?"
                                  "UpdateResourceFinish DllLoadFinish LoadResourceFinish"));

    // Drops the notes of the start-up, so that the next call returns just what the following frame
    // and the two state changes cause.
    Observed();
    // Unlike DispatchNow above, this event is handled in the next frame, where it comes before the
    // updates.
    GameApp::Event->Dispatch(100);
    RunFrame();
    engine.SetFocus(false);
    engine.SetPaused(true);
    EXPECT_EQ(Observed(),
              "event, screen update, state update, screen late, state late, state focus False, state pause True");

    // The exception comes in the middle of the shutdown. The notes expected after "entry shutdown"
    // prove that the remaining steps still run, and the live loads that they still let go of their
    // assets.
    Set("test.throwsAt", "entry shutdown");
    ExpectError("thrown on purpose");
    engine.Shutdown();
    EXPECT_EQ(Observed(),
              "state shutdown, screen closed, entry shutdown, data unregistered, handler dropped, routine stopped, "
              "state unregistered");
    EXPECT_EQ(Host::AssetDelivery::LiveLoads(), 0);
}

TEST_F(BootTest, ARestartRunsNewlyPublishedCodeOnTheSameSave) {
    Boot();
    PlayUntilStarted();
    // Published while the first edition runs; it must go unnoticed until the restart.
    Publish(2);
    const size_t fetched = secureServer.Requests("*.bundle").size();

    GameLauncher::Builder->OnRestart();
    // The restart takes effect after a delay: 299 ms on, the old code has not yet been shut down.
    RunFor(299ms);
    EXPECT_THAT(Logged("entry shutdown"), IsEmpty());
    PlayUntilStarted(2);
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1", "game: edition 2, start 2"));
    // Exactly one more bundle: HotFix changed, and the rest comes from what the first start had
    // fetched.
    EXPECT_EQ(secureServer.Requests("*.bundle").size(), fetched + 1);
    EXPECT_EQ(Logged("clear cache!").size(), 1U);
}

// A screen without behaviour. The test registers it by its full name, which is the name that the
// warning must show.
struct LeftOpen : Velko::UI::CN::UILogicBase {
    VELKO_CLASS(LeftOpen);
};
VELKO_DESCRIBE(LeftOpen, Velko::UI::CN::UILogicBase) {}

TEST_F(BootTest, ARestartWarnsOfBindingScreensThatTheCodeBeforeItLeftOpen) {
    Boot();
    PlayUntilStarted();
    // The resource module has to exist before the screen is opened, since the screen's template is
    // loaded as content.
    Velko::Base::SDKModuleMananger::Instance().GetOrCreateModule<Velko::UI::CN::GameAssets::ResourceModule>();
    Package("screens/7.template.json", R"({"name": "Left", "components": {"RectLayout": {"stretch": [0, 0, 0, 0]}}})");
    auto& screens = Velko::UI::CN::VelkoUIModule::Get();
    screens.AddUIConfig({7, Core::TypeOf<LeftOpen>().FullName(), "screens/7"});
    screens.OpenPopupUI(7);
    RunFrame();
    // Makes sure that a screen really is open; otherwise a missing warning below would say nothing
    // about the restart.
    ASSERT_EQ(screens.AllUIs().size(), 1U);

    GameLauncher::Builder->OnRestart();
    PlayUntilStarted(2);
    EXPECT_THAT(Logged("the restart finds screens"), ElementsAre(HasSubstr(": 7 (Framework.LeftOpen). The game")));
}

TEST_F(BootTest, AnUpdateThatIsNotForcedOpensTheStoreOrIsSkipped) {
    // The version equals the app's own 1.0.0 but for a further zero, and the flag is true: this
    // makes an offer, not a demand. The byte order mark, the blanks and the line end must not
    // disturb the reading.
    AnswerVersion("\xEF\xBB\xBF 1.0.0.0 , true\r\n");
    std::vector<std::string> opened;
    Host::Application::OpeningURL().Add([&](const std::string& url) { opened.push_back(url); });
    Boot();
    EXPECT_THAT(AwaitTip(), HasSubstr("发现新版本"));
    KeepPicture("update-offer");

    // The offer stays up after Ok, so a second press opens the store a second time.
    Press("Ok");
    Press("Ok");
    EXPECT_THAT(opened, ElementsAre("https://store.test/app", "https://store.test/app"));

    // A store channel whose address is not set opens nothing, and names the setting.
    const std::string channel = GameApp::Config->GetString(GameAppConfigNames::ChannelName);
    Set("build.ChannelName", "GoogleStore");
    ExpectError("The setting \"store.GoogleStore\" is missing.");
    Press("Ok");
    EXPECT_EQ(opened.size(), 2U);
    Set("build.ChannelName", channel);
    // Skips the offer, and the start goes on with the version that is installed.
    Press("Cancel");
    PlayUntilStarted();
}

TEST_F(BootTest, AForcedUpdateOnMobileDataOffersThePackageOrQuitting) {
    // Here the version itself is higher, 1.1 against 1.0.0, and that forces the update: the tip
    // has no Cancel.
    AnswerVersion("1.1,1");
    Boot();
    AwaitTip();
    EXPECT_FALSE(Button("Cancel")->ActiveSelf());
    EXPECT_THAT(Logged("需要升级App"), testing::SizeIs(1));
    EXPECT_THAT(Logged("The newest version published, 1.1, is above this app's own, 1.0.0: the app must be updated"),
                testing::SizeIs(1));

    // The switch sits in a JSON text inside the JSON answer, hence the escaped quotes.
    secureServer.Answer("*/api/v1/config",
                        {.body = R"({"code": 0, "data": {"jsonStr": "{\"enableDownloadApk\": true}"}})"});
    Set("manifest.CHANNEL_ID", 1004);
    Set("package.host", "https://packages.test");
    Set("net.reachability", "carrier");
    std::string downloaded;
    // Takes the place of the platform's downloader and just notes the address it is given.
    Host::PlatformBridge::RegisterClass("com.velko.appdownload.AppDownloadUtil")
        ->Define("StartDownload",
                 [&](const std::string& url, bool, bool, const Core::Value&, const Core::Value&) { downloaded = url; });
    GameLauncher::Builder->OnRestart();
    // The forced tip from before the restart may still be up, and AwaitTip would return it at
    // once. The new tip is told apart by its Cancel button, so the test waits for that first.
    Play([&] { return Button("Cancel")->ActiveInHierarchy(); });
    EXPECT_THAT(AwaitTip(), HasSubstr("流量费用"));

    Press("Ok");
    EXPECT_EQ(downloaded, "https://packages.test/download/official/kuaishou.apk");
    // On this tip Cancel quits the app, since a forced update cannot be skipped; the game's code
    // has not run at all.
    Press("Cancel");
    EXPECT_TRUE(Host::Application::QuitRequested());
    EXPECT_THAT(Logged("edition"), IsEmpty());
}

TEST_F(BootTest, EachErrorTipNamesItsCodeAndItsButtonTriesAgain) {
    // The handler runs on the server's threads, so the count is atomic. It is shared because the
    // server belongs to the fixture and outlives this test's body.
    const auto next = std::make_shared<std::atomic<size_t>>(0);
    secureServer.Route("*/VersionNew", [next](const Backend::Request&) {
        const Backend::Response answers[] = {{.status = 503}, {}, {.body = "<html>"}, {.body = "1.0.0"}};
        // The first three requests get a 503, an empty body and a page; the fourth and all later
        // ones get 1.0.0, as the index stops at 3.
        return answers[std::min<size_t>((*next)++, 3)];
    });
    // Cuts one catalog answer after 3 bytes, which causes the first of the -100010 tips below.
    secureServer.Misbehave("*/catalog*", {Fault::Kind::Cut, 3}, 1);
    const std::string list = "cdn/Android_CN_1.0.0.1_Release/hotUpdateConfig.json";
    const std::string goodList = folder.Read(list);
    for (const char* part : {"app update check error", "-410", "not valid JSON", "AssetDelivery"}) AllowError(part);

    Boot();
    // The 503 gives -410; the empty answer and the page arrive but hold no version, and give -411
    // each.
    for (const char* code : {"-410", "-411", "-411"}) {
        EXPECT_THAT(AwaitTip(), HasSubstr(code));
        Press("Ok");
    }
    EXPECT_THAT(Logged("app update check error"),
                ElementsAre(HasSubstr("VersionNew\nThe check for the newest version got status 503. If the server "
                                      "answers, \"cdn.release\" names the folder that holds the channels' folders")));
    // Each turn puts the next list in place before Ok tries again. The tip of the first turn comes
    // from the cut catalog, that of the second from the page, that of the third from the empty
    // object; the good list then lets the start go on.
    for (const std::string& nextList : {std::string("<html>"), std::string("{}"), goodList}) {
        EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));
        EXPECT_FALSE(Button("Cancel")->ActiveSelf());
        folder.Write(list, nextList);
        Press("Ok");
    }
    PlayUntilStarted();
    // Once for the page and once for the empty object; the remaining tip was the catalog's.
    EXPECT_EQ(Logged("download hotUpdateConfigUrl Fail!").size(), 2U);
}

TEST_F(BootTest, ALargeDownloadOnMobileDataWaitsForConsentAndThenOutlastsABreak) {
    PublishLarge(11 << 20);
    Set("net.reachability", "carrier");
    // The first download breaks off after 6 MiB of the 11, and the next one is served in full.
    secureServer.Misbehave("*/large-*", {Fault::Kind::Cut, 6 << 20}, 1);
    AllowError("large-");
    Boot();
    // The size asked about covers everything still to be fetched, so it lies a little above the
    // large file's own 11 MiB.
    EXPECT_THAT(AwaitTip(), testing::ContainsRegex("1[12]\\.[0-9][0-9]MB"));
    // Not a single bundle may be asked for before the player agrees.
    EXPECT_THAT(secureServer.Requests("*.bundle"), IsEmpty());
    KeepPicture("update-prompt");

    Press("Ok");
    PlayUntilStarted();
    // The second try asks for the missing part alone, from byte 6291456 on, which is where the
    // first was cut.
    EXPECT_EQ(secureServer.Requests("*/large-*").back().Header("Range"), Core::Format("bytes={0}-", 6 << 20));
}

TEST_F(BootTest, WithoutWifiOrConsentABrokenDownloadIsAnErrorAndTheBarShowsWhatCame) {
    // Small enough on mobile data to start without a question, unlike the 11 MiB of the test
    // before: the first tip here is already the error.
    PublishLarge(8 << 20);
    Set("net.reachability", "carrier");
    secureServer.Misbehave("*/large-*", {Fault::Kind::Cut, 1 << 20}, 1);
    // Applies once the single cut is used up: the next try halts half way, which keeps the bar
    // still enough to be looked at.
    secureServer.Misbehave("*/large-*", {Fault::Kind::Stall, 4 << 20});
    AllowError("large-");
    Boot();
    EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));
    Press("Ok");
    Play([&] { return Bar() > 0.5F && Bar() < 1; });
    // The total counts what was missing when this try began. The 1 MiB from before the cut is
    // kept, so somewhat over 7 of the 8 MiB are left.
    EXPECT_THAT(TextAt("ProgressText"), testing::ContainsRegex("MB / 7\\.[0-9][0-9]MB$"));
    KeepPicture("update-downloading");
}

/// Where the app update finds its content, and what the install left of its floor.
struct AppUpdate {
    std::string name;
    bool moves;         ///< To another host, port and path, the host spelt in upper case.
    bool beforeFloors;  ///< The install kept its catalogs as an app without floors did, and has no floor.
};

// PrintToStringParamName makes the test's name from this text, so each name must be unique and
// hold nothing but letters, digits and underscores.
void PrintTo(const AppUpdate& update, std::ostream* out) { *out << update.name; }

class AppUpdateTest : public BootTest, public testing::WithParamInterface<AppUpdate> {
protected:
    /// Lays the kept catalogs out as an app of an earlier edition did: all in one folder, without a floor.
    static void ForgetFloors() {
        const Core::Path catalogs = Host::Application::PersistentDataPath() / "catalogs";
        // The folders are listed in full first, because the loop below adds files to the listed
        // folder and removes entries from it.
        std::vector<Core::Path> series;
        for (const auto& entry : std::filesystem::directory_iterator(catalogs)) series.push_back(entry.path());
        for (const Core::Path& one : series) {
            for (const auto& kept : std::filesystem::directory_iterator(one)) {
                // Without its floor, an install has just the kept catalog itself to tell how new
                // its content was.
                if (kept.path().filename() != "floor")
                    std::filesystem::copy(kept.path(), catalogs / kept.path().filename());
            }
            std::filesystem::remove_all(one);
        }
    }

    // Shares the certificate of the other server, so the host trusts it without a further root.
    Backend::Server moved{{.certificate = certificate}};
};

TEST_P(AppUpdateTest, NeverBringsBackContentOlderThanWhatWasInstalled) {
    // Installs catalog 2000, the mark that the two later publications are measured against.
    Publish(1, "1", 2000);
    Boot();
    PlayUntilStarted();
    if (GetParam().beforeFloors) ForgetFloors();
    Backend::Server& server = GetParam().moves ? moved : secureServer;
    const std::string root = GetParam().moves ? "moved" : "cdn";
    if (GetParam().moves) {
        moved.ServeFolder("/elsewhere/", folder / root);
        Set("cdn.release", Core::Format("https://LOCALHOST:{0}/elsewhere", moved.Port()));
    }

    // The new build's folder gets an older publication than the one installed, as a replay of it would be.
    Publish(2, "2", 1000, root);
    // Makes the app pass for the next build, which looks for its content in the folder of 1.0.0.2.
    Set("build.VersionCode", "2");
    AllowError("AssetDelivery");
    GameLauncher::Builder->OnRestart();
    EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));
    // 1000 lies below the installed 2000, so the catalog is refused although it is properly signed
    // and is the first one in its folder.
    EXPECT_THAT(Logged("Catalog 1000 is no newer than catalog 2000"), testing::SizeIs(1));

    // 3000 lies above 2000, so the same button now leads to a start.
    Publish(2, "2", 3000, root);
    Press("Ok");
    PlayUntilStarted(2);
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1", "game: edition 2, start 2"));
    // Two requests: one for the refused catalog 1000 and one for the accepted 3000.
    EXPECT_THAT(server.Requests("*_1.0.0.2_*/catalog.signed"), testing::SizeIs(2));
}

INSTANTIATE_TEST_SUITE_P(, AppUpdateTest,
                         testing::Values(AppUpdate{"OnTheSameServer", false, false},
                                         AppUpdate{"OnAServerThatMoved", true, false},
                                         AppUpdate{"OnAServerThatMovedAfterAnInstallWithoutFloors", true, true}),
                         testing::PrintToStringParamName());

TEST_F(BootTest, AKeptFileThatCannotBeReadCountsAsNone) {
    Boot();
    PlayUntilStarted();
    std::vector<Core::Path> kept;
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(Host::Application::PersistentDataPath() / "catalogs")) {
        if (file.is_regular_file()) kept.push_back(file.path());
    }
    ASSERT_EQ(kept.size(), 2U);  // The catalog and the floor.

    // Each one defeats a careless read or replacement in its own way: reading /proc/self/mem from
    // its start fails, opening a pipe that nobody writes to blocks, and a folder with something
    // inside can be neither read as a file nor replaced by a rename.
    const std::pair<const char*, void (*)(const Core::Path&)> spoils[] = {
        {"a read error", [](const Core::Path& path) { std::filesystem::create_symlink("/proc/self/mem", path); }},
        {"a pipe", [](const Core::Path& path) { ASSERT_EQ(mkfifo(path.c_str(), 0600), 0); }},
        {"a folder", [](const Core::Path& path) { std::filesystem::create_directories(path / "inside"); }},
    };
    int start = 1;
    for (const auto& [name, spoil] : spoils) {
        SCOPED_TRACE(name);
        for (const Core::Path& path : kept) {
            std::filesystem::remove_all(path);
            spoil(path);
        }
        GameLauncher::Builder->OnRestart();
        PlayUntilStarted(++start);
        // symlink_status does not follow links. Through the link, /proc/self/mem would pass for a
        // regular file, and a spoilt entry left in place would go unnoticed.
        for (const Core::Path& path : kept)
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }

    // A file where their folder belongs, or where the folder of all catalogs does.
    const Core::Path series = kept.front().parent_path();
    // The loop's variable hides the fixture's folder. The second turn removes the parent, so the
    // app has to make both levels again.
    for (const Core::Path& folder : {series, series.parent_path()}) {
        SCOPED_TRACE(folder);
        std::filesystem::remove_all(folder);
        Core::ReplaceFile(folder, Core::AsBytes(std::string_view("in the way")));
        GameLauncher::Builder->OnRestart();
        PlayUntilStarted(++start);
        for (const Core::Path& path : kept)
            EXPECT_TRUE(std::filesystem::is_regular_file(std::filesystem::symlink_status(path)));
    }
}

TEST_F(BootTest, ACatalogThatFindsTheDiskFullIsTriedAgainOnWifiUntilThereIsRoom) {
    Boot();
    PlayUntilStarted();
    const Core::Path catalogs = Host::Application::PersistentDataPath() / "catalogs";
    // Keeps the bytes of each file, to show later that failed replacements left them untouched.
    std::map<Core::Path, std::string> kept;
    for (const auto& file : std::filesystem::recursive_directory_iterator(catalogs)) {
        if (file.is_regular_file()) kept[file.path()] = folder.Read(file.path());
    }

    // A kept file is replaced through a temporary one beside it, here on the device that is always full.
    std::vector<Core::Path> full;
    // The temporary name carries a count that the test does not know, so the names from 1 to 499
    // are all taken beforehand. Each links to /dev/full, where a write fails as it does on a full
    // disk.
    for (const auto& [path, bytes] : kept) {
        for (int count = 1; count < 500; ++count) full.push_back(Core::Format("{0}.{1}.tmp", path, count));
    }
    for (const Core::Path& path : full) std::filesystem::create_symlink("/dev/full", path);
    Publish(2);
    AllowError("Disk full");
    GameLauncher::Builder->OnRestart();
    // The first boot accounts for one request, so the fourth shows that the app has tried again by
    // itself after the restart.
    Play([&] { return secureServer.Requests("*/catalog.signed").size() == 4; });
    for (const auto& [path, bytes] : kept) EXPECT_EQ(folder.Read(path), bytes);
    // On Wi-Fi the repeated tries go on without troubling the player.
    EXPECT_FALSE(screen->Find("Tip")->ActiveSelf());

    // With the links gone, the next try finds room and the start completes without a press.
    for (const Core::Path& path : full) std::filesystem::remove(path);
    PlayUntilStarted(2);
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1", "game: edition 2, start 2"));
}

// An update that a nearly full disk stopped half way, and that a later publication withdraws, leaves room for that one.
TEST_F(BootTest, APartialDownloadThatFilledTheDiskMakesRoomForTheCatalogThatWithdrawsIt) {
    const Core::Path data = Host::Application::PersistentDataPath().parent_path();
    // Mounted before Boot, so that all the app writes lands on it. It is unmounted at the end of
    // this body, while the app still lives; the lazy unmount allows for files that are still open.
    const SmallDisk disk(data, 64 << 20);
    if (!disk.Failure().empty()) GTEST_SKIP() << "No tmpfs could be mounted: " << disk.Failure();
    // The mount hides whatever the folder held, so its subfolders are made anew.
    for (const char* below : {"files", "cache"}) std::filesystem::create_directories(data / below);
    Boot();
    PlayUntilStarted();
    // Leaves 2 MiB free: enough to begin the download of 4 MiB, not enough to finish it.
    disk.Resize(disk.Used() + (2 << 20));

    PublishLarge(4 << 20);
    // On mobile data a failed download ends in a tip instead of being tried again without end.
    Set("net.reachability", "carrier");
    for (const char* part : {"Disk full", "GameDbMgr cannot write"}) AllowError(part);
    GameLauncher::Builder->OnRestart();
    EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));
    const auto parts = [&] {
        std::vector<uint64_t> sizes;
        for (const auto& file : std::filesystem::recursive_directory_iterator(Host::BundleCacheFolder())) {
            if (file.path().extension() == ".part") sizes.push_back(file.file_size());
        }
        return sizes;
    };
    // Exactly one partial file, with more than 1 MiB in it: the free space really is taken up when
    // the next release comes.
    ASSERT_THAT(parts(), ElementsAre(testing::Gt(1 << 20)));

    // The new release no longer has the large file, so its partial download is of no more use and
    // must give way to the new catalog.
    content.Remove("large/file.bin");
    Publish(2);
    // Starts twice, so that what the first start wrote to the small disk must also carry the next
    // one.
    for (int start = 2; start <= 3; ++start) {
        GameLauncher::Builder->OnRestart();
        PlayUntilStarted(start);
    }
    EXPECT_THAT(parts(), IsEmpty());
    EXPECT_THAT(Logged("edition"),
                ElementsAre("game: edition 1, start 1", "game: edition 2, start 2", "game: edition 2, start 3"));
}

TEST_F(BootTest, ADamagedBundleThatCannotBeFetchedAgainEndsAsAFailedDownload) {
    Boot();
    PlayUntilStarted();
    for (const auto& file : std::filesystem::recursive_directory_iterator(Host::BundleCacheFolder())) {
        if (!file.is_regular_file()) continue;
        std::string bytes = folder.Read(file.path());
        // Flips one bit in the middle. The size stays the same, so the damage shows in the content
        // alone.
        bytes[bytes.size() / 2] ^= 1;
        folder.Write(file.path(), bytes);
    }
    // Each attempt to replace the damaged bundles fails too, until Behave is called below.
    secureServer.Misbehave("*.bundle", {Fault::Kind::Reset});
    for (const char* part : {"load fail!!!", "loadError"}) AllowError(part);
    GameLauncher::Builder->OnRestart();
    // The player sees the same code as for a download that failed, not an error of loading.
    EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));

    secureServer.Behave();
    Press("Ok");
    PlayUntilStarted(2);
}

TEST_F(BootTest, ThePreReleaseSwitchTakesContentFromTheDebugServerAndBack) {
    Backend::Server debugServer({.certificate = certificate});
    debugServer.ServeFolder("/", folder / "pre");
    Set("cdn.debug", debugServer.Url());
    // The debug server gets the higher number, 5000 against 2000, so that going back later means
    // going to an older catalog.
    Publish(2, "1", 5000, "pre");
    Publish(1, "1", 2000);
    // Must be set before Boot, since the choice of server is made during the start.
    Logic::Utility::Prefs::SetBool("PreReleaseCdnSwitchKey", true);
    Boot();
    PlayUntilStarted();
    EXPECT_THAT(secureServer.Requests("*_1.0.0.1_*"), IsEmpty());
    // The switch moves the content alone; the version check still goes to the release server.
    EXPECT_THAT(debugServer.Requests("*/VersionNew"), IsEmpty());

    // The release server's content is older, but each server has a floor of its own.
    Logic::Utility::Prefs::SetBool("PreReleaseCdnSwitchKey", false);
    Host::AssetDelivery::SetInternalIdTransformFunc({});  // As the next process of the app would start.
    GameLauncher::Builder->OnRestart();
    PlayUntilStarted(2);
    // Catalog 2000 is accepted after 5000, because the two numbers are held against different
    // floors.
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 2, start 1", "game: edition 1, start 2"));
}

TEST_F(BootTest, AStartUpThatFailsLeavesAnAppThatTicksAndQuits) {
    // Takes away an address that the start needs. The error comes before the first request, and
    // the frames after it must run without the parts that were never set up.
    Set("server.release.accountUrl", {});
    ExpectError("server.release.accountUrl");
    Boot();
    RunFor(1s);
    EXPECT_THAT(secureServer.Requests(), IsEmpty());
}

/// The request at which the server falls silent.
class WaitingBootTest : public BootTest, public testing::WithParamInterface<const char*> {
protected:
    WaitingBootTest() {
        // Just the first matching request is left hanging, so the one that follows a restart gets
        // its answer.
        secureServer.Misbehave(GetParam(), {Fault::Kind::Stall}, 1);
        Boot();
        // Returns when the server has the request, so each test begins while the app is waiting
        // for that very answer.
        Play([&] { return !secureServer.Requests(GetParam()).empty(); });
    }
};

TEST_P(WaitingBootTest, AQuitEndsTheWaitAndHoldsNothing) {
    engine.Shutdown();
    // Loads under way at the quit must be released, not just abandoned.
    EXPECT_EQ(Host::AssetDelivery::LiveLoads(), 0);
    EXPECT_THAT(Logged("edition"), IsEmpty());
}

TEST_P(WaitingBootTest, ARestartEndsTheWaitAndStartsTheGameOnce) {
    GameLauncher::Builder->OnRestart();
    PlayUntilStarted();
    // Gives a first start that was not really ended the time to come through; it would show as a
    // second line of the edition.
    RunFor(2s);
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1"));
}

INSTANTIATE_TEST_SUITE_P(At, WaitingBootTest,
                         testing::Values("*/api/v1/config", "*/VersionNew", "*/catalog*", "*/hotUpdateConfig.json",
                                         "*.bundle"));

/// Each of the five fetches of a start-up, with the code of the tip that ends a failed one; none for a bundle, which is
/// tried again by itself on Wi-Fi.
const auto EveryFetch = testing::Values(
    std::pair("*/VersionNew", "-410"), std::pair("*/catalog.hash", "-100010"), std::pair("*/catalog.signed", "-100010"),
    std::pair("*/hotUpdateConfig.json", "-100010"), std::pair("*.bundle", static_cast<const char*>(nullptr)));

/// The request whose answer trickles, and the code of the tip that ends its wait; none where the download is tried
/// again by itself, as it is on Wi-Fi.
class TricklingBootTest : public BootTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(TricklingBootTest, ATrickleEndsWithinItsBoundAndTheNextTryRuns) {
    const auto [pattern, code] = GetParam();
    // The pause of 300 ms below is shorter than this one second, so the line is not silent long
    // enough to count as stalled. It is the rate, under 1000 bytes a second, that must end the
    // wait.
    Set("net.stallSeconds", 1);
    Set("net.lowestBytesPerSecond", 1000);
    secureServer.Misbehave(pattern, {.kind = Fault::Kind::Trickle, .pause = 300ms}, 1);
    for (const char* part : {"Less than 1000 bytes/sec", "app update check error", "-410"}) AllowError(part);
    Boot();
    Play([&] { return !secureServer.Requests(pattern).empty(); });

    using Clock = std::chrono::steady_clock;
    // Measured on the real clock, because a frame of Play counts for 1 ms only, and from the
    // arrival of the request, so that the time to boot is left out.
    const auto began = Clock::now();
    if (code) {
        EXPECT_THAT(AwaitTip(), HasSubstr(code));
    } else {
        // The bundle that trickled is asked for again; the others may come and go meanwhile.
        const std::string trickled = secureServer.Requests(pattern).front().path;
        Play([&] { return secureServer.Requests(trickled).size() == 2; });
    }
    EXPECT_LT(Clock::now() - began, 10s);  // A second, and a margin that no load of the machine eats.
    // A failed fetch with a tip goes on after a press; the bundle has already been asked for
    // again.
    if (code) Press("Ok");
    PlayUntilStarted();
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1"));
}

INSTANTIATE_TEST_SUITE_P(At, TricklingBootTest, EveryFetch);

/// The request whose answer sends trailers without end, and the code of the tip that ends its wait.
class FloodingBootTest : public BootTest, public testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(FloodingBootTest, EndlessTrailersMeetTheLimitOfTheBody) {
    const auto [pattern, code] = GetParam();
    // Trailers follow the body of an answer and are easily left out of its count. Here they must
    // add up to this 1 MiB and end the fetch, while the ordinary files all fit below it.
    Set("net.maxBodyBytes", 1 << 20);
    secureServer.Misbehave(pattern, {.kind = Fault::Kind::Trailers, .pause = 0ms}, 1);
    for (const char* part : {"larger than the limit", "app update check error", "-410"}) AllowError(part);
    Boot();
    // The bundle has no tip: its fetch is repeated by itself, and the second answer is sound.
    if (code) {
        EXPECT_THAT(AwaitTip(), HasSubstr(code));
        Press("Ok");
    }
    PlayUntilStarted();
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1"));
}

INSTANTIATE_TEST_SUITE_P(At, FloodingBootTest, EveryFetch);

TEST_F(BootTest, AHugeContentListIsAFailedFetchWithinLittleMemory) {
    const std::string list = "cdn/Android_CN_1.0.0.1_Release/hotUpdateConfig.json";
    const std::string goodList = folder.Read(list);
    // Within the largest body taken, so that the list itself is what is refused.
    std::string huge = R"({"hotUpdateList": [)";
    while (huge.size() < 63 << 20) huge += R"("a",)";
    // The last entry has no comma after it, so the list is valid JSON and can be refused for its
    // length alone.
    huge += R"("all"]})";
    folder.Write(list, huge);
    // Swapping with an empty string frees the 63 MiB, which clear would keep; they would otherwise
    // count as used below.
    std::string().swap(huge);
    AllowError("content list has more than");

    // Read as tokens, the list would take more than this.
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    const rlimit held = limit;
    // The first number in statm is the size of the whole address space in pages.
    const auto pages = Core::ParseNumber<uint64_t>(Core::Split(folder.Read("/proc/self/statm"), ' ').front());
    // Allows 1 GiB beyond what is in use now: 50000 pages of 4096 bytes give 204800000, and the
    // limit becomes 1278541824. A soft limit above the hard one would be refused, hence the
    // minimum.
    limit.rlim_cur = std::min<rlim_t>(limit.rlim_max, pages.value_or(0) * 4096 + (rlim_t{1} << 30));
    if (!Sanitized) setrlimit(RLIMIT_AS, &limit);
    Boot();
    EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));
    // Restored before the good list is read, so that the limit covers the refusal and nothing
    // else.
    setrlimit(RLIMIT_AS, &held);

    folder.Write(list, goodList);
    Press("Ok");
    PlayUntilStarted();
}

TEST_F(BootTest, ThePlayerRefusesBadUseInOneLineAndQuitsInOrderOnASignal) {
    // Runs the player in the background, so that the shell commands in then can signal it as $!.
    // They must end in "wait $!", which makes the shell's exit status the player's own.
    const auto run = [&](const std::string& options, const std::string& then = "wait $!") {
        const int status =
            std::system(Core::Format("cd '{0}'; {1} --headless --data player --settings s.json {2} >out 2>&1 & {3}",
                                     folder.Path(), ProgramLine(PLAYER_PROGRAM), options, then)
                            .c_str());
        return std::pair(WEXITSTATUS(status), folder.Read("out"));
    };
    folder.Write("s.json", Core::Json::Write(settings));
    std::filesystem::create_directories(folder / "unwritable/files/.writable");  // Not even root can write there.
    // Each pair holds the options and a word that the message must contain. The options follow
    // those that run gives itself, so a case can name another data folder or settings file.
    for (const auto& [options, named] : {std::pair("--size 0x5", "--size"),
                                         {"--data s.json", "data folder"},
                                         {"--data unwritable", "unwritable\" cannot be written"},
                                         {"--set", "--set"},
                                         {"--fast", "--fast"},
                                         {"--set net.reachability=wifi", "net.reachability"},
                                         {"--set save.password=", "save.password"},
                                         {"--set build.CdnType=2", "CdnType"},
                                         {"--settings absent.json", "absent.json"}}) {
        const auto [status, output] = run(options);
        EXPECT_EQ(status, 2) << options;
        // Splitting one line with its line break gives the line and an empty piece, so exactly one
        // line was written.
        EXPECT_THAT(Core::Split(output, '\n'), ElementsAre(HasSubstr(named), ""));
    }

    // Emptied first, so that grep cannot read the output of an earlier run before the new player
    // opens the file.
    folder.Write("out", "");
    // Waits for the game's code to run before it sends the signal. The kill -0 ends the loop if
    // the player has died, which would otherwise be waited for without end.
    const auto [status, output] = run(
        "--quit-after 60", "until grep -q edition out || ! kill -0 $!; do sleep 0.05; done; kill -TERM $!; wait $!");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("entry shutdown"));

    // When the update cannot be had, the game's code never starts, and a script can tell. Five seconds leave an
    // emulated player the time to fail its first fetch.
    const auto [failedStatus, failedOutput] =
        run("--quit-after 5 --set cdn.release=" + DeadPort(DeadPort::Kind::Refusing).Url("https"));
    // The dead port is a temporary that lives to the end of the declaration above, so it stays
    // taken during the whole run.
    EXPECT_EQ(failedStatus, 3);
    EXPECT_THAT(failedOutput, HasSubstr("-410"));
    // An interrupt a second after the launch also ends in an orderly quit, whatever stage the
    // start has reached.
    EXPECT_EQ(run("--quit-after 60", "sleep 1; kill -INT $!; wait $!").first, 0);
}

TEST_F(BootTest, ASecondAppOnADataFolderInUseRefusesToStartAndTouchesNothingOfTheFirst) {
    Boot();
    PlayUntilStarted();
    // Notes the time of the last write beside each path, so that a file rewritten with the same
    // bytes shows as well as one added or removed.
    const auto listing = [&] {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder / "data")) {
            files.push_back(Core::Format("{0} {1}", entry.path(), entry.last_write_time().time_since_epoch().count()));
        }
        return files;
    };
    // No frame of the first app runs between the two listings, since the call below returns only
    // when the second app has ended.
    const auto before = listing();
    folder.Write("s.json", Core::Json::Write(settings));
    const int status =
        std::system(Core::Format("cd '{0}'; {1} --headless --data data --settings s.json --quit-after 5 >out 2>&1",
                                 folder.Path(), ProgramLine(PLAYER_PROGRAM))
                        .c_str());
    // The same status as for bad use, and the quit after 5 seconds keeps a player that did start
    // from holding up the test.
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_THAT(folder.Read("out"), HasSubstr("data\" is in use by another running app"));
    EXPECT_EQ(listing(), before);
}

}  // namespace
}  // namespace Framework
