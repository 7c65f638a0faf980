/*
 * The sample's main menu. Its buttons log in, send a ping, open the other screens or restart the
 * game. Answers and events do not touch the gold and status texts themselves: they store what is
 * to be shown and raise a flag, and the next OnUpdate makes the texts. Logging in is a coroutine
 * that asks the server for user and token, passes them on, and then enables the buttons that need
 * a login.
 */
#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/SDKManager/SDKLogin.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/Basic/SocketNet/ISocketNet.h"
#include "Framework/Runtime/GameLauncher.h"
#include "Profile.h"
#include "SettingsScreen.h"
#include "View.h"
#include "core/DateTime.h"
#include "core/reflection/Json.h"
#include "game.pb.h"
#include "host/net/Http.h"
#include "sdk/base/Base/MainThreadTaskQueue.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"
#include "sdk/tool/Event/VelkoSDKEventKey.h"
#include "sdk/tool/VelkoSDKManager.h"

namespace HotFix {

/// Change this, run `./dev publish`, and press "Restart".
constexpr const char* Greeting = "Hello from HotFix";

/// Opened with the `Profile`. It stays open below the other screens.
class HomeView final : public View {
    VELKO_CLASS(HomeView);

    void OnCreate(const Core::Value& profile) override {
        // The same object that the mail screen gets, so gold claimed there shows up here.
        m_profile = profile.To<std::shared_ptr<Profile>>();
        m_greeting->SetText(Greeting);
        OnClick("Menu/Login", [this] { GameApp::SDK->Login->OnSDKLogin(Core::Bind(this, &HomeView::OnAccount)); });
        OnClick("Menu/Request", Core::Bind(this, &HomeView::SendPing));
        OnClick("Menu/Mail", [profile] { GameApp::View->OpenView(ScreenId::Mail, profile); });
        OnClick("Menu/Chat", [] { GameApp::View->OpenView(ScreenId::Chat); });
        OnClick("Menu/Battle", [] { GameApp::View->OpenView(ScreenId::Battle); });
        OnClick("Menu/Settings", &SettingsPopup::Open);
        OnClick("Menu/Restart", [] { Framework::GameLauncher::Builder->OnRestart(); });
        ShowLoggedIn(false);
        // Only raises a flag; the texts are translated again in the next OnUpdate.
        GameApp::Event->RegisterEvent(
            Framework::LocalMessageName::CC_REFRESH_LANGUAGE_FINISH,
            Core::Bind(this, [this](int32_t, const std::shared_ptr<Framework::BaseEventArgs>&) { m_relabel = true; }));
    }

    /// Texts are made again only when what they show has changed, so that an idle frame allocates nothing.
    void OnUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) override {
        Velko::Base::MainThreadTaskQueue::ExecuteTasks();  // The native hub's answers wait for the game to do this.
        // Read and cleared once, before both checks, so that one change of language reaches both
        // texts.
        const bool relabel = std::exchange(m_relabel, false);
        if (relabel || std::exchange(m_shownGold, m_profile->gold) != m_profile->gold) {
            m_gold->SetText(Translate(TextId::Gold, m_profile->gold));
        }
        if (relabel || std::exchange(m_statusChanged, false))
            m_status->SetText(Translate(m_statusText, m_statusDetail));
    }

    // LogIn takes its own copy of the account, because the coroutine goes on after this reference
    // may have ended.
    void OnAccount(const std::string& account) { LogIn(account); }

    /// Trades the channel's account for the game's user and token, and hands those to mail and chat.
    Core::Task<> LogIn(std::string account) {
        // Lives as long as the coroutine, so it ends on the early return too.
        const NetworkWait wait;
        const Host::HttpResponse response = co_await Host::Http::Send(
            {.url = GameApp::NetWork->Url() + "/login",
             .method = "POST",
             .body = Core::ToBytes(Core::Json::Write(Core::Value::Map{{"account", account}}))});
        // The buttons that need a login stay disabled, and the player can try again.
        if (!response.Succeeded()) co_return Say(TextId::Failed, response.error);
        const Core::Value user = Core::Json::Parse(response.Text())["data"];

        using namespace Velko::CustomEvent;
        // Stored first, since the event below sends it on.
        GameApp::NetWork->m_userID = user["userId"].ToString();
        Velko::VelkoSDKManager::StartInit();
        VelkoEventDispatch::SendImmediate(VelkoSDKEventKey::velkoSDK_SetUserId, GameApp::NetWork->m_userID);
        GameApp::SocketNet->SetTokenAfterLogin(user["userId"].To<int64_t>(), user["token"].ToString());
        // Comes last, when user and token are in place for the screens that these buttons open.
        ShowLoggedIn(true);
        Say(TextId::LoggedIn, account);
    }

    void SendPing() {
        const auto ping = std::make_shared<Ping>();
        // The server is expected to send this time back, which lets OnPong work without
        // remembering the request.
        ping->set_sent_at(Core::DateTime::UtcNow().UnixMilliseconds());
        GameApp::NetWork->Send(ping, Core::Bind(this, &HomeView::OnPong), /*isShowMask=*/true);
    }

    void OnPong(const Framework::NetWork::MessagePtr& response) {
        const auto pong = std::static_pointer_cast<Ping>(response);
        // Zero is what protobuf gives for a number that was not set, so such an answer counts as
        // failed, like a missing one.
        if (!pong || pong->sent_at() == 0) return Say(TextId::Failed, "Ping");
        // Both times come from this device's clock, so their difference is the round trip: sent at
        // 1000 and answered at 1045 shows 45.
        Say(TextId::Answered, std::to_string(Core::DateTime::UtcNow().UnixMilliseconds() - pong->sent_at()));
    }

    void ShowLoggedIn(bool isLoggedIn) const {
        for (const Ref<CustomButton>& button : m_needLogin) {
            button->SetInteractable(isLoggedIn);
            isLoggedIn ? button->SetNormal() : button->SetGray();
        }
    }

    // Replaces what was said before; of two calls within one frame only the second is seen.
    void Say(TextId text, std::string detail) {
        m_statusText = text;
        m_statusDetail = std::move(detail);
        m_statusChanged = true;
    }

    std::shared_ptr<Profile> m_profile;
    TextId m_statusText = TextId::LoggedOut;
    std::string m_statusDetail;
    // This flag and the next start as true, so that the first frame fills in the texts.
    bool m_statusChanged = true;
    bool m_relabel = true;
    // Empty until first compared, and so unequal to any amount, 0 included.
    std::optional<int64_t> m_shownGold;

    Ref<Host::Text> m_greeting;
    Ref<Host::Text> m_gold;
    Ref<Host::Text> m_status;
    std::vector<Ref<CustomButton>> m_needLogin;
};

VELKO_DESCRIBE(HomeView, Framework::BaseViewModule) { VELKO_FIELDS(m_greeting, m_gold, m_status, m_needLogin); }

}  // namespace HotFix
