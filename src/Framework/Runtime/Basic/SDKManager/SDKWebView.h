#pragma once

#include <memory>
#include <string>

#include "core/reflection/Value.h"

namespace Framework {

namespace VelkoWebview {
class GameFeedbackWebview;
}

/// Opens the feedback page, one at a time. Main thread only.
class SDKWebView {
public:
    /// Replaces a page that is still open, whose callback is then never called. Without a network the callback gets
    /// false at once; otherwise it is the page's `OnClose`. `param` is what the player has paid in all, or none.
    void OpenFeedbackWebview(const std::string& url, Core::Value param = {},
                             Core::Delegate<void(bool)> onFinished = {});

    /// The player's id on the game's server, for the page.
    [[nodiscard]] int64_t ServerUserid() const { return m_serverUserid; }
    void SetServerUserid(int64_t id) { m_serverUserid = id; }

private:
    int64_t m_serverUserid = 0;
    std::shared_ptr<VelkoWebview::GameFeedbackWebview> m_page;
};

}  // namespace Framework
