/*
 * Switches between a turning spinner and a retry button. `OnInit` needs `buttonRetry` to be set,
 * while `OnDeInit` copes with its loss.
 */
#include "Framework/Runtime/Logic/UI/UILoadingCtrl.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(UILoadingCtrl, Host::Component) {
    VELKO_FIELDS(Path, rotate, wifiObj, retryObj, buttonRetry, textRetry, inteval);
}

void UILoadingCtrl::OnInit() { buttonRetry->onClick.Add(Core::Bind(this, &UILoadingCtrl::OnRetryClicked)); }

void UILoadingCtrl::OnDeInit() {
    if (buttonRetry) buttonRetry->onClick.Remove(Core::Bind(this, &UILoadingCtrl::OnRetryClicked));
}

void UILoadingCtrl::OnShow() {
    Owner()->SetActive(true);
    wifiObj->SetActive(true);
    retryObj->SetActive(false);
    mSeqPool.Get()->AppendLocalRotationBy(rotate, {0, 0, 360}, 2).UseUnscaledTime().LoopForever();
}

void UILoadingCtrl::ShowRetry(Core::Action callback) {
    retryCallback = std::move(callback);
    wifiObj->SetActive(false);
    retryObj->SetActive(true);
}

// The callback is kept after a click, so one `ShowRetry` serves repeated attempts, but it does not
// run while the object is switched off.
void UILoadingCtrl::OnRetryClicked() const {
    if (Owner()->ActiveSelf() && retryCallback) retryCallback();
}

}  // namespace Framework::Logic::UI
