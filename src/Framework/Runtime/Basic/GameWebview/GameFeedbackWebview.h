#pragma once

#include <optional>
#include <string>

#include "Framework/Runtime/Basic/GameWebview/FullScreenWebView.h"
#include "core/reflection/Value.h"

namespace Framework::VelkoWebview {

/// The feedback page. Once it has loaded it is shown, and its function get_player_info is told who the player is.
///
/// It ends once. The page's messages "close" and "unregister" and the back key call `OnClose`, and "unregister" then
/// dispatches `CC_WEBVIEW_USER_LOGOFF`. A page error, 8 s without a page, and the loss of its scene call nobody.
class GameFeedbackWebview : public FullScreenWebView {
public:
    /// The page reads it by its spelling.
    struct PlayerInfo {
        std::string serveruserid;
        std::string serveruseridsub;
        std::string uuid;
        std::string platform;
        std::string sdklogintype;
        std::string sdkloginid;
        std::string devicemodel;
        int32_t memorysize = 0;
        std::string appversion;
        std::string operationsystem;
        std::string graphicsDeviceName;
        std::string nettype;
        std::string tga_deviceid;
        std::string tga_distinctid;
        std::optional<std::string> ip;
        std::string packageName;
        int32_t totalrecharge = 0;
    };

    explicit GameFeedbackWebview(std::string url) { tryloadUrl = std::move(url); }

    /// `param` is what the player has paid in all: an integer, or none.
    void Show(Core::Value param = {});

    void StartBackKeyCheck();
    void RemoveBackCheckTimer();

    /// The JSON of a `PlayerInfo`. A parameter that is neither none nor an integer is an `InvalidCastError`.
    [[nodiscard]] static std::string GetPlayerInfo(const Core::Value& param);

    void OnPageFinished(View view, int32_t statusCode, const std::string& url) override;
    void OnPageErrorReceived(View view, int32_t errorCode, const std::string& errorMessage) override;
    void OnMessageReceived(View view, const Host::WebMessage& message) override;
    void Clean() override;

    Core::Delegate<void(bool)> OnClose;  ///< May be empty, and may open another page.

private:
    void CheckBackKey(int32_t count);
    void Close();

    Core::Value mParam;
    bool mDisposed = false;
    int32_t m_backKeyTimer = 0;
};
VELKO_RECORD(GameFeedbackWebview::PlayerInfo, serveruserid, serveruseridsub, uuid, platform, sdklogintype, sdkloginid,
             devicemodel, memorysize, appversion, operationsystem, graphicsDeviceName, nettype, tga_deviceid,
             tga_distinctid, ip, packageName, totalrecharge)

}  // namespace Framework::VelkoWebview
