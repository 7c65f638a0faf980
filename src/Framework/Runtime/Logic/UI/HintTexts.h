#pragma once

#include "Framework/Runtime/Logic/UI/CustomButton.h"
#include "host/ui/Animator.h"
#include "host/ui/Text.h"

namespace Framework::Logic::UI {

/// A text that is clear whenever it is enabled, until its idle animation takes over a moment later.
class HintText : public Host::Component {
    VELKO_CLASS(HintText);

public:
    Host::Ref<Host::Text> Text_Content;
    Host::Ref<Host::Animator> m_idleAni;

protected:
    HintText() = default;

    void StartIdleAfter(int32_t frames);

private:
    Host::Routine EnableIdleAfter(int32_t frames);
};

/// "Tap to close", with the button that does it.
class TapToCloseCtrl : public HintText {
    VELKO_CLASS(TapToCloseCtrl);

public:
    void Show(bool show);

    Host::Ref<Host::SceneObject> child;
    Host::Ref<CustomButton> Button_Close;
    Core::Action OnClose;

protected:
    /// For a subclass, once the button is wired.
    virtual void OnAwake() {}

    void OnWake() override;
    void OnEnable() override { StartIdleAfter(2); }
};

class TextAlphaPingPong : public HintText {
    VELKO_CLASS(TextAlphaPingPong);

public:
    Host::Ref<Host::SceneObject> m_child;  ///< Activated whenever this is enabled.

protected:
    void OnEnable() override;
};

}  // namespace Framework::Logic::UI
