// The whole app, from the boot scene through the real update screen to running code.

#include <sys/wait.h>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "Framework/Runtime/GameLauncher.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/EventArgsPreloadProgress.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "backend/Services.h"
#include "core/crypto/Aes.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/delivery/AssetDelivery.h"
#include "host/platform/PlatformBridge.h"
#include "host/services/AnalyticsLog.h"
#include "host/system/Application.h"
#include "host/system/Settings.h"
#include "host/ui/Slider.h"
#include "host/ui/Text.h"
#include "pack/Publisher.h"

#include "support/NetworkTest.h"
#include "support/ScreenTest.h"

namespace Framework {
namespace {

using Backend::Fault;
using Host::Settings::Set;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class BootTest : public WithScreen<NetworkTest> {
protected:
    BootTest() {
        Host::Screen::SetSize(540, 960);
        Backend::AddServices(secureServer,
                             {.cdn = folder / "cdn", .config = {{"upgradeURI", "https://store.test/app"}}});
        settings = Backend::PlayerSettings(secureServer, Host::Settings::Get("tls.caFile"));
        for (const auto& [name, value] : keys.PlayerSettings()) settings.Set(name, value);
        settings.Set("save.password", "of the test");
        for (const auto& [name, value] : settings) Set(name, value);

        content.AddModule("Zavuzizu2", MODULE_FOLDER "/TestHub.so", keys);
        content.AddModule("ZarUriDevaza", MODULE_FOLDER "/TestBattle.so", keys);
        Publish(1);
    }

    void Publish(int edition) {
        content.AddModule("HotFix", Core::Format(MODULE_FOLDER "/TestObserver{0}.so", edition), keys);
        Pack::Publisher(keys).WriteRelease(content, {"Android_CN", "1.0.0", "1"}, folder / "cdn");
    }

    void PublishLarge(size_t bytes) {
        content.Set("large/file.bin", Core::RandomBytes(bytes));
        Publish(1);
    }

    void AnswerVersion(std::string text) { secureServer.Answer("*/VersionNew", {.body = std::move(text)}); }

    void Boot() {
        Await(Host::LoadScene("Boot"));
        screen = GameLauncher::Builder->Owner()->Find("UI/First/Pool/CheckAssetsUI");
    }

    /// Time goes on, but slowly enough for no time-out to come.
    void Play(const Core::Delegate<bool()>& until) { RunUntil(until, 1ms); }
    void PlayUntilStarted(int start = 1) {
        Play([&] { return !Logged(Core::Format("start {0}", start)).empty(); });
    }

    /// Its content.
    std::string AwaitTip() {
        Play([&] { return screen->Find("Tip")->ActiveSelf(); });
        return TextAt("Tip/Panel/Content");
    }

    [[nodiscard]] std::string TextAt(std::string_view path) const {
        return screen->Find(path)->GetComponent<Host::Text>()->GetText();
    }
    [[nodiscard]] float Bar() const { return screen->GetComponentInChildren<Host::Slider>()->Value(); }
    [[nodiscard]] Object Button(const std::string& name) const { return screen->Find("Tip/Panel/Buttons/" + name); }

    void Press(const std::string& button) {
        RunFrame(1s);
        Click(Button(button));
    }

    [[nodiscard]] std::string Milestones() const {
        std::vector<std::string> points;
        for (const std::string& line : Core::Split(Core::Trim(folder.Read(Host::AnalyticsLog::FilePath())), '\n')) {
            const Core::Value event = Core::Json::Parse(line);
            if (event["event"] == "UpdateCheck") points.push_back(event["properties"]["appUpdatePoint"].ToString());
        }
        return Core::Join(points, " ");
    }

    /// What the game has noted since the last call.
    std::string Observed() {
        std::vector<std::string> notes = Logged("game: ");
        notes.erase(notes.begin(), notes.begin() + std::exchange(m_observed, std::ssize(notes)));
        return Core::Replace(Core::Join(notes, ", "), "game: ", "");
    }

    const Pack::Keys keys = Pack::Keys::Make();
    Pack::Content content;
    Core::Value::Map settings;
    Object screen;

private:
    std::ptrdiff_t m_observed = 0;
};

TEST_F(BootTest, TheCurrentVersionRunsAndIsTickedAndTornDownInOrder) {
    Boot();
    PlayUntilStarted();
    RunFor(1s);
    EXPECT_EQ(Bar(), 0.8F);
    GameApp::Event->DispatchNow(LocalMessageName::CC_PreloadProgress);
    GameApp::Event->DispatchNow(LocalMessageName::CC_PreloadProgress,
                                GameApp::Event->GetEvent<EventArgsPreloadProgress>()->SetData(1));
    RunFor(1s);
    EXPECT_EQ(Logged("bar full").size(), 1U);
    EXPECT_THAT(Milestones(), testing::MatchesRegex(
                                  "Begin AppUpdateCheckFinish CheckResourceUpdateBegin (CheckResourceUpdateFinish )?"
                                  "UpdateResourceFinish DllLoadFinish LoadResourceFinish"));

    Observed();
    GameApp::Event->Dispatch(100);
    RunFrame();
    engine.SetFocus(false);
    engine.SetPaused(true);
    EXPECT_EQ(Observed(),
              "event, screen update, state update, screen late, state late, state focus False, state pause True");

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
    Publish(2);
    const size_t fetched = secureServer.Requests("*.bundle").size();

    GameLauncher::Builder->OnRestart();
    RunFor(299ms);
    EXPECT_THAT(Logged("entry shutdown"), IsEmpty());
    PlayUntilStarted(2);
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1", "game: edition 2, start 2"));
    EXPECT_EQ(secureServer.Requests("*.bundle").size(), fetched + 1);
    EXPECT_EQ(Logged("clear cache!").size(), 1U);
}

TEST_F(BootTest, AnUpdateThatIsNotForcedOpensTheStoreOrIsSkipped) {
    AnswerVersion("\xEF\xBB\xBF 1.0.0.0 , true\r\n");
    std::vector<std::string> opened;
    Host::Application::OpeningURL().Add([&](const std::string& url) { opened.push_back(url); });
    Boot();
    EXPECT_THAT(AwaitTip(), HasSubstr("发现新版本"));
    KeepPicture("update-offer");

    Press("Ok");
    Press("Ok");
    EXPECT_THAT(opened, ElementsAre("https://store.test/app", "https://store.test/app"));
    Press("Cancel");
    PlayUntilStarted();
}

TEST_F(BootTest, AForcedUpdateOnMobileDataOffersThePackageOrQuitting) {
    AnswerVersion("1.1,1");
    Boot();
    AwaitTip();
    EXPECT_FALSE(Button("Cancel")->ActiveSelf());

    secureServer.Answer("*/api/v1/config",
                        {.body = R"({"code": 0, "data": {"jsonStr": "{\"enableDownloadApk\": true}"}})"});
    Set("manifest.CHANNEL_ID", 1004);
    Set("package.host", "https://packages.test");
    Set("net.reachability", "carrier");
    std::string downloaded;
    Host::PlatformBridge::RegisterClass("com.velko.appdownload.AppDownloadUtil")
        ->Define("StartDownload",
                 [&](const std::string& url, bool, bool, const Core::Value&, const Core::Value&) { downloaded = url; });
    GameLauncher::Builder->OnRestart();
    Play([&] { return Button("Cancel")->ActiveInHierarchy(); });
    EXPECT_THAT(AwaitTip(), HasSubstr("流量费用"));

    Press("Ok");
    EXPECT_EQ(downloaded, "https://packages.test/download/official/kuaishou.apk");
    Press("Cancel");
    EXPECT_TRUE(Host::Application::QuitRequested());
    EXPECT_THAT(Logged("edition"), IsEmpty());
}

TEST_F(BootTest, EachErrorTipNamesItsCodeAndItsButtonTriesAgain) {
    const auto next = std::make_shared<std::atomic<size_t>>(0);
    secureServer.Route("*/VersionNew", [next](const Backend::Request&) {
        const Backend::Response answers[] = {{.status = 503}, {}, {.body = "<html>"}, {.body = "1.0.0"}};
        return answers[std::min<size_t>((*next)++, 3)];
    });
    secureServer.Misbehave("*/catalog*", {Fault::Kind::Cut, 3}, 1);
    const std::string list = "cdn/Android_CN_1.0.0.1_Release/hotUpdateConfig.json";
    const std::string goodList = folder.Read(list);
    for (const char* part : {"app update check error", "-410", "not valid JSON", "AssetDelivery"}) AllowError(part);

    Boot();
    for (const char* code : {"-410", "-411", "-411"}) {
        EXPECT_THAT(AwaitTip(), HasSubstr(code));
        Press("Ok");
    }
    for (const std::string& nextList : {std::string("<html>"), std::string("{}"), goodList}) {
        EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));
        EXPECT_FALSE(Button("Cancel")->ActiveSelf());
        folder.Write(list, nextList);
        Press("Ok");
    }
    PlayUntilStarted();
    EXPECT_EQ(Logged("download hotUpdateConfigUrl Fail!").size(), 2U);
}

TEST_F(BootTest, ALargeDownloadOnMobileDataWaitsForConsentAndThenOutlastsABreak) {
    PublishLarge(11 << 20);
    Set("net.reachability", "carrier");
    secureServer.Misbehave("*/large-*", {Fault::Kind::Cut, 6 << 20}, 1);
    AllowError("large-");
    Boot();
    EXPECT_THAT(AwaitTip(), testing::ContainsRegex("1[12]\\.[0-9][0-9]MB"));
    EXPECT_THAT(secureServer.Requests("*.bundle"), IsEmpty());
    KeepPicture("update-prompt");

    Press("Ok");
    PlayUntilStarted();
    EXPECT_EQ(secureServer.Requests("*/large-*").back().Header("Range"), Core::Format("bytes={0}-", 6 << 20));
}

TEST_F(BootTest, WithoutWifiOrConsentABrokenDownloadIsAnErrorAndTheBarShowsWhatCame) {
    PublishLarge(8 << 20);
    Set("net.reachability", "carrier");
    secureServer.Misbehave("*/large-*", {Fault::Kind::Cut, 1 << 20}, 1);
    secureServer.Misbehave("*/large-*", {Fault::Kind::Stall, 4 << 20});
    AllowError("large-");
    Boot();
    EXPECT_THAT(AwaitTip(), HasSubstr("-100010"));
    Press("Ok");
    Play([&] { return Bar() > 0.5F && Bar() < 1; });
    EXPECT_THAT(TextAt("ProgressText"), testing::ContainsRegex("MB / 7\\.[0-9][0-9]MB$"));
    KeepPicture("update-downloading");
}

TEST_F(BootTest, ThePreReleaseSwitchTakesContentFromTheDebugServer) {
    Backend::Server debugServer({.certificate = certificate});
    debugServer.ServeFolder("/", folder / "cdn");
    Set("cdn.debug", debugServer.Url());
    Logic::Utility::Prefs::SetBool("PreReleaseCdnSwitchKey", true);
    Boot();
    PlayUntilStarted();
    EXPECT_THAT(secureServer.Requests("*_1.0.0.1_*"), IsEmpty());
    EXPECT_THAT(debugServer.Requests("*/VersionNew"), IsEmpty());
}

TEST_F(BootTest, AStartUpThatFailsLeavesAnAppThatTicksAndQuits) {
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
        secureServer.Misbehave(GetParam(), {Fault::Kind::Stall}, 1);
        Boot();
        Play([&] { return !secureServer.Requests(GetParam()).empty(); });
    }
};

TEST_P(WaitingBootTest, AQuitEndsTheWaitAndHoldsNothing) {
    engine.Shutdown();
    EXPECT_EQ(Host::AssetDelivery::LiveLoads(), 0);
    EXPECT_THAT(Logged("edition"), IsEmpty());
}

TEST_P(WaitingBootTest, ARestartEndsTheWaitAndStartsTheGameOnce) {
    GameLauncher::Builder->OnRestart();
    PlayUntilStarted();
    RunFor(2s);
    EXPECT_THAT(Logged("edition"), ElementsAre("game: edition 1, start 1"));
}

INSTANTIATE_TEST_SUITE_P(At, WaitingBootTest,
                         testing::Values("*/api/v1/config", "*/VersionNew", "*/catalog*", "*/hotUpdateConfig.json",
                                         "*.bundle"));

TEST_F(BootTest, ThePlayerRefusesBadUseInOneLineAndQuitsInOrderOnASignal) {
    const auto run = [&](const std::string& options, const std::string& then = "wait $!") {
        const int status = std::system(Core::Format("cd '{0}'; " PLAYER_PROGRAM
                                                    " --headless --data player --settings s.json {1} >out 2>&1 & {2}",
                                                    folder.Path(), options, then)
                                           .c_str());
        return std::pair(WEXITSTATUS(status), folder.Read("out"));
    };
    folder.Write("s.json", Core::Json::Write(settings));
    std::filesystem::create_directories(folder / "unwritable/files/.writable");  // Not even root can write there.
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
        EXPECT_THAT(Core::Split(output, '\n'), ElementsAre(HasSubstr(named), ""));
    }

    folder.Write("out", "");
    const auto [status, output] = run(
        "--quit-after 60", "until grep -q edition out || ! kill -0 $!; do sleep 0.05; done; kill -TERM $!; wait $!");
    EXPECT_EQ(status, 0);
    EXPECT_THAT(output, HasSubstr("entry shutdown"));
}

}  // namespace
}  // namespace Framework
