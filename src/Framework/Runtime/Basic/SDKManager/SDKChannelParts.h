#pragma once

#include <string>
#include <vector>

#include "sdk/base/AbilityInterface/ResultCallback.h"

// These forward to the channel ability, and so throw `NotImplementedError` until the game has installed one.
// An empty callback is skipped.
namespace Framework {

class SDKPay {
public:
    void OnPay(const std::string& msg, Core::Delegate<void(bool success, const std::string& message)> callback) const;

    /// The callback gets the result and the error alike.
    void OnPayChoose(const std::vector<std::string>& payList, int32_t price,
                     Velko::Base::ResultCallback callback) const;

    [[nodiscard]] bool IsHasWXInstalled() const;
};

class SDKAds {
public:
    /// Plays the channel's rewarded video. When it has been watched: `onclose(true)`, then `onShow`. Otherwise
    /// `onPlayFail`, then `onclose(false)` unless the code is -1. False when that has happened before it returns.
    bool CheckAndPlayVideo(const std::string& adid, Core::Delegate<void(bool rewarded)> onclose, Core::Action onShow,
                           Core::Delegate<void(const std::string& message)> onPlayFail) const;
};

}  // namespace Framework
