#include "Framework/Runtime/Basic/GameWebview/GameFeedbackWebview.h"

#include <limits>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "Framework/Runtime/Basic/EventSystem/LocalMessageName.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/Basic/VelkoTimer/VelkoTimer.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "Log/Runtime/VLog.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/input/Input.h"
#include "host/system/Application.h"

namespace Framework::VelkoWebview {
namespace {

using VelkoTimerManager::VelkoTimer;

std::string ScriptLiteral(std::string text) {
    constexpr std::pair<std::string_view, std::string_view> escapes[] = {
        {"\\", "\\\\"}, {"'", "\\'"}, {"\r", "\\r"}, {"\n", "\\n"}, {"\u2028", "\\u2028"}, {"\u2029", "\\u2029"}};
    for (const auto& [plain, escaped] : escapes) text = Core::Replace(text, plain, escaped);
    return "'" + text + "'";
}

void LogAnswer(const std::optional<Host::ScriptResult>& result) {
    if (!result) return VLog::LogError("FeedBack == send_player_info response is null!");
    VLog::Log("FeedBack == EvaluateJavaScript send_player_info response  identifier:", result->identifier,
              " resultCode:", result->resultCode, " data:", result->data);
}

}  // namespace

void GameFeedbackWebview::Show(Core::Value param) {
    mParam = std::move(param);
    mDisposed = false;
    mIsMaskMode = true;
    webviewFrameTopAndBottomSpace = 100;
    InitWebView();
    StartOutTimer(8);
    StartBackKeyCheck();
}

void GameFeedbackWebview::StartBackKeyCheck() {
    RemoveBackCheckTimer();
    if (mDisposed) return;

    // A key is down for one frame only, so any interval would miss it in short frames and in a pause.
    m_backKeyTimer = VelkoTimer::Instance()->Execute(Core::Bind(this, &GameFeedbackWebview::CheckBackKey), 0,
                                                     std::numeric_limits<int32_t>::max());
}

void GameFeedbackWebview::RemoveBackCheckTimer() { VelkoTimer::Cancel(std::exchange(m_backKeyTimer, 0)); }

void GameFeedbackWebview::CheckBackKey(int32_t /*count*/) {
    // Timers outlive scenes and restarts, and the window does not.
    if (!m_window) return Clean();
    if (!Host::Input::GetKeyDown(Host::Key::Escape)) return;
    VLog::Log("=== hide");
    Core::Guarded([this] { Close(); });
}

std::string GameFeedbackWebview::GetPlayerInfo(const Core::Value& param) {
    if (!param.IsNone() && !param.IsInteger()) throw Core::InvalidCastError("The total recharge must be an integer.");
    const auto& device = Logic::Platform::PlatformHelper::Instance();
    return Core::Json::Serialize(PlayerInfo{.serveruserid = std::to_string(GameApp::SDK->WebView->ServerUserid()),
                                            .uuid = device.GetUUID(),
                                            .platform = device.GetPlatformID(),
                                            .sdkloginid = GameApp::SDK->Login->m_account,
                                            .devicemodel = device.GetDeviceModel(),
                                            .memorysize = device.GetSystemMemorySize(),
                                            .appversion = device.GetAppVersion(),
                                            .operationsystem = device.GetOperationSystem(),
                                            .graphicsDeviceName = device.GetGraphicsDeviceName(),
                                            .tga_deviceid = GameApp::SDK->Analytics->GetDeviceID(),
                                            .tga_distinctid = GameApp::SDK->Analytics->GetDistinctID(),
                                            .packageName = Host::Application::Identifier(),
                                            .totalrecharge = param.IsNone() ? 0 : param.To<int32_t>()});
}

void GameFeedbackWebview::OnPageFinished(View view, int32_t statusCode, const std::string& url) {
    if (mDisposed) return;
    FullScreenWebView::OnPageFinished(view, statusCode, url);
    if (webView) {
        webView->EvaluateJavaScript("get_player_info(" + ScriptLiteral(GetPlayerInfo(mParam)) + ")", &LogAnswer);
    }
    ShowWebView();
}

void GameFeedbackWebview::OnPageErrorReceived(View view, int32_t errorCode, const std::string& errorMessage) {
    if (mDisposed) return;
    FullScreenWebView::OnPageErrorReceived(view, errorCode, errorMessage);
    HideWebView();
    Clean();
}

void GameFeedbackWebview::OnMessageReceived(View /*view*/, const Host::WebMessage& message) {
    const bool isLogOff = message.path == "unregister";
    if (mDisposed || (!isLogOff && message.path != "close")) return;
    Close();
    if (isLogOff) GameApp::Event->DispatchNow(LocalMessageName::CC_WEBVIEW_USER_LOGOFF);
}

void GameFeedbackWebview::Close() {
    const auto pinned = shared_from_this();
    HideWebView();
    Clean();
    if (OnClose) OnClose(true);
}

void GameFeedbackWebview::Clean() {
    const auto pinned = shared_from_this();
    FullScreenWebView::Clean();
    RemoveBackCheckTimer();
    mDisposed = true;
}

}  // namespace Framework::VelkoWebview
