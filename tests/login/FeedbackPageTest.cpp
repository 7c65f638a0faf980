/*
 * Follows the feedback page from opening to its end, with a local server for the page and a
 * desktop web view in place of a browser. Opening loads the page, then a script with the player's
 * information reaches the handler set by the fixture, and messages sent through the view close it
 * again. The tests read two shared strings: script holds the last script, heard the callbacks and
 * events in their order.
 */
#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "Framework/Runtime/Basic/EventSystem/LocalMessageName.h"
#include "Framework/Runtime/Basic/GameAppConfig/GameAppConfigManager.h"
#include "Framework/Runtime/Basic/GameWebview/GameFeedbackWebview.h"
#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/reflection/Json.h"
#include "host/scene/Scene.h"
#include "host/services/DesktopWebView.h"
#include "host/system/Settings.h"

#include "support/NetworkTest.h"
#include "support/ScreenTest.h"

namespace Framework {
namespace {

using Host::DesktopWebView;

// Reports a connection, which opening a page asks for; without a manager the page is refused, as
// the last test shows.
struct Online final : NetWork::INetWorkManager {
    void SetData(const std::string&, int32_t, NetWork::NetWorkUsingType) override {}
    bool IsNetConnect() override { return true; }
    Host::Routine SendWebRequest(NetWork::NetWorkSendData, int32_t) override { return {}; }
    void HandleCommonData(const NetWork::MessagePtr&) override {}
};

class FeedbackPageTest : public WithScreen<NetworkTest> {
protected:
    FeedbackPageTest() {
        Host::Settings::Set("server.debug.gameUrl", server.Url());
        server.Answer("/feedback", {.body = "<html></html>"});
        Host::CreatePersistent(GameApp::Config);
        Host::CreatePersistent(GameApp::Event);
        Host::CreatePersistent(GameApp::NetWork);
        Host::CreatePersistent(GameApp::SDK);
        GameApp::NetWork->SetNetworkManager(std::make_shared<Online>());
        GameApp::SDK->Init();
        GameApp::Event->RegisterEvent(LocalMessageName::CC_WEBVIEW_USER_LOGOFF,
                                      [this](int32_t, const auto&) { heard += "logoff "; });
        DesktopWebView::SetScriptHandler([this](Host::Ref<DesktopWebView>, const std::string& given) {
            script = given;
            return Host::ScriptResult();
        });
    }

    static Host::Ref<DesktopWebView> View() { return Host::FindComponent<DesktopWebView>(Host::Inactive::Include); }

    void Open(const std::string& url) {
        GameApp::SDK->WebView->OpenFeedbackWebview(url, 68,
                                                   [this](bool ok) { heard += Core::Format("closed {0} ", ok); });
    }

    void Load() {
        // Cleared first, or the wait below would end at once on the script of an earlier page.
        script.clear();
        Open(server.Url("/feedback"));
        RunUntil([this] { return !script.empty(); });
    }

    std::string script;
    std::string heard;
};

TEST_F(FeedbackPageTest, ThePageGetsThePlayersInformationUnchanged) {
    // Holds what could end or break a quoted script literal: both quotes, backslashes, line ends,
    // the separators U+2028 and U+2029, and a backslash as the last character.
    const std::string account = "a'); \"b\" \\' \r\n\u2028\u2029\\";
    GameApp::SDK->Login->m_account = account;
    // Above 2^53, where a script's numbers no longer hold each integer, and expected below as a
    // quoted string.
    GameApp::SDK->WebView->SetServerUserid(1LL << 60);
    Load();
    KeepPicture("feedback");

    // Reads the literal as a page would.
    ASSERT_TRUE(script.starts_with("get_player_info('"));
    std::string json;
    size_t at = script.find('\'') + 1;
    // Drops a backslash and takes the character after it as it is, until a bare quote ends the
    // literal. A line feed in the account is \n in the JSON and \\n in the literal, and so comes
    // back as \n. A literal without an end makes at() throw instead of running on.
    for (; script.at(at) != '\''; ++at) json += script.at(script[at] == '\\' ? ++at : at);
    EXPECT_EQ(script.substr(at), "')");
    EXPECT_THAT(script, testing::Not(testing::ContainsRegex("\r|\n|\u2028|\u2029")));
    EXPECT_EQ(json, VelkoWebview::GameFeedbackWebview::GetPlayerInfo(68));
    EXPECT_EQ(Core::Json::Parse(json)["sdkloginid"].ToString(), account);
    EXPECT_TRUE(json.starts_with(R"({"serveruserid":"1152921504606846976","serveruseridsub":"",)"));
    EXPECT_TRUE(json.ends_with(R"("ip":null,"packageName":"com.velko.player","totalrecharge":68})"));
    EXPECT_TRUE(View()->Owner()->Find("WebViewPanel"));
}

TEST_F(FeedbackPageTest, EachEndingEndsItOnce) {
    const DeadPort refusing(DeadPort::Kind::Refusing);
    const DeadPort silent(DeadPort::Kind::Silent);
    const auto say = [this](const char* message) {
        Load();
        // The first two addresses must do nothing, and the repeated message must not close twice.
        // View() is looked up for each one, so the view has to last until the frame that follows,
        // even after its close.
        for (const char* address : {"other://close", "webview://scroll", message, message})
            View()->SendMessage(address);
        RunFrame();
    };
    const auto pressBack = [this] {
        Load();
        Host::Input::InjectKeyPress(Host::Key::Escape);
        RunFrame(1ms);
    };
    const auto fail = [&] {
        Open(refusing.Url());
        RunUntil([] { return !View(); });
    };
    const auto timeOut = [&] {
        Open(silent.Url());
        // Together with the 200 ms below this brackets the time limit: still open at 7.9 seconds,
        // gone at 8.1.
        RunFor(7900ms);
        EXPECT_TRUE(View());
        RunFor(200ms);
    };
    const auto restart = [this] {
        Load();
        GameApp::SDK->Init();
        Host::DestroyNow(View()->Owner()->Root());
        RunFrame();
    };
    // Only an ending that comes from the page or the player calls back. A failed load, a timeout
    // and a restart end in silence. For unregister the callback comes before the log off event.
    const std::pair<Core::Action, std::string> endings[] = {
        {[&] { say("webview://close"); }, "closed True "},
        {[&] { say("velko://unregister?why=1"); }, "closed True logoff "},
        {pressBack, "closed True "},
        {fail, ""},
        {timeOut, ""},
        {restart, ""},
    };
    size_t ended = 0;
    for (const auto& [end, expected] : endings) {
        SCOPED_TRACE(ended++);
        heard.clear();
        end();
        EXPECT_FALSE(Host::FindComponent<VelkoWebview::VelkoWebviewWindowUI>(Host::Inactive::Include));
        // Counted after the ending, so that another key press and nine seconds, longer than the
        // load's time limit, show whether a leftover timer or key handler cleans up again.
        const size_t cleanings = Logged("--- webview clean").size();
        PressKey(Host::Key::Escape);
        RunFor(9s, 100ms);
        EXPECT_EQ(heard, expected);
        EXPECT_EQ(Logged("--- webview clean").size(), cleanings);
    }
}

TEST_F(FeedbackPageTest, APageMayBeReplacedFromItsOwnCloseAndNeedsNoCallback) {
    // Runs inside the close of the first page and opens the second with neither amount nor
    // callback. The wait below therefore looks for a total of 0, which the first page, opened with
    // 5, cannot give.
    const auto openNext = [this](bool) { GameApp::SDK->WebView->OpenFeedbackWebview(server.Url("/feedback")); };
    GameApp::SDK->WebView->OpenFeedbackWebview(server.Url("/feedback"), 5, openNext);
    View()->SendMessage("webview://unregister");
    RunUntil([this] { return script.ends_with("\"totalrecharge\":0}')"); });
    View()->SendMessage("webview://close");
    RunFrame();
    EXPECT_FALSE(View());
    EXPECT_EQ(heard, "logoff ");

    GameApp::NetWork->SetNetworkManager(nullptr);
    // With no network manager the callback gets False within the call itself, before a frame has
    // run.
    Open(server.Url("/feedback"));
    EXPECT_EQ(heard, "logoff closed False ");
}

}  // namespace
}  // namespace Framework
