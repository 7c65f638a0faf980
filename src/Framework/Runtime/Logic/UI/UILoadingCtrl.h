#pragma once

#include <string>

#include "Framework/Runtime/Logic/Tweening/SequencePool.h"
#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "Framework/Runtime/Logic/UI/CustomText.h"

namespace Framework::Logic::UI {

/// A spinner that can give way to a retry button. Its owner makes all the calls.
class UILoadingCtrl final : public Host::Component {
    VELKO_CLASS(UILoadingCtrl);

public:
    /// The retry button works between these two.
    void OnInit();
    void OnDeInit();

    /// Shows it as loading. The spinner turns, also in a pause, until `OnClose`.
    void OnShow();
    void OnClose() { mSeqPool.Clear(); }
    void Hide() { Owner()->SetActive(false); }

    void ShowRetry(Core::Action callback);
    void SetRetryText(std::string text) { textRetry->SetText(std::move(text)); }
    void SetText(std::string retryText, const std::string& /*loadingText*/) { SetRetryText(std::move(retryText)); }

    std::string Path;  ///< This and `inteval` are for the game's own use.
    Host::Ref<Host::RectLayout> rotate;
    Host::Ref<Host::SceneObject> wifiObj;
    Host::Ref<Host::SceneObject> retryObj;
    Host::Ref<CustomButton> buttonRetry;
    Host::Ref<CustomText> textRetry;
    float inteval = 0.5F;

private:
    void OnRetryClicked() const;

    Tweening::SequencePool mSeqPool;
    Core::Action retryCallback;
};

}  // namespace Framework::Logic::UI
