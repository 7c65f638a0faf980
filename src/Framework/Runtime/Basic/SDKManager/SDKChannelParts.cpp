/*
 * Turns the game's payment and rewarded-video calls into calls on the installed channel ability,
 * and folds the ability's separate result and error handlers into the callbacks the game passes.
 * Neither class keeps state: what an answer needs is copied into its handlers, so it may come
 * after the call has returned.
 */
#include "Framework/Runtime/Basic/SDKManager/SDKChannelParts.h"

#include "Log/Runtime/VLog.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/tool/MaskSecrets.h"

namespace Framework {

using Velko::Base::VelkoAblilty;

void SDKPay::OnPay(const std::string& msg, Core::Delegate<void(bool, const std::string&)> callback) const {
    // Makes one of the two handlers. This lambda borrows `callback`, but the one it returns has
    // its own copy. An error that comes with code 0 still reports false, because `isResult` is
    // false there.
    const auto answering = [&callback](bool isResult) {
        return [callback, isResult](int32_t code, const std::string& message) {
            VLog::LogFormat("code:{0}   msg:{1}", code, Velko::MaskSecrets(message));
            if (callback) callback(isResult && code == 0, message);
        };
    };
    VelkoAblilty::ChannelAbility()->Pay(msg, answering(true), answering(false));
}

void SDKPay::OnPayChoose(const std::vector<std::string>& payList, int32_t price,
                         Velko::Base::ResultCallback callback) const {
    VelkoAblilty::ChannelAbility()->PayChoose(payList, price, callback, callback);
}

bool SDKPay::IsHasWXInstalled() const { return VelkoAblilty::ChannelAbility()->IsWxInstalled(); }

bool SDKAds::CheckAndPlayVideo(const std::string& /*adid*/, Core::Delegate<void(bool)> onclose, Core::Action onShow,
                               Core::Delegate<void(const std::string&)> onPlayFail) const {
    // Shared with the handlers, which may outlive this call. The return value sees only a failure
    // that came during `checkAndPlay`.
    const auto failed = std::make_shared<bool>(false);
    const auto onError = [=](int32_t code, const std::string& response) {
        *failed = true;
        if (onPlayFail) onPlayFail(response);
        if (onclose && code != -1) onclose(false);
    };
    const auto onResult = [=](int32_t code, const std::string& response) {
        if (code != 0) return onError(code, response);
        if (onclose) onclose(true);
        if (onShow) onShow();
    };
    VelkoAblilty::ChannelAbility()->checkAndPlay(onResult, onError);
    return !*failed;
}

}  // namespace Framework
