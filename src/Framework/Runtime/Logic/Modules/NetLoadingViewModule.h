#pragma once

#include "Framework/Runtime/Basic/ViewModule/BaseViewModule.h"
#include "Framework/Runtime/Logic/Tweening/SequencePool.h"
#include "host/ui/Canvas.h"

namespace Framework {

/// Given as the data of an open, its times hold for that open and all later ones.
struct NetLoadingViewModuleOpenData {
    VELKO_CLASS(NetLoadingViewModuleOpenData);

    float m_delayTime = 0.3F;
    float m_fadeTime = 0.3F;
};

/// The overlay of `ViewModuleManager::ShowNetLoading`: a spinner that fades in after a delay, so that a short wait
/// never shows it. It runs on scaled time.
class NetLoadingViewModule : public BaseViewModule {
    VELKO_CLASS(NetLoadingViewModule);

public:
    void OnCreate(const Core::Value& /*data*/) override {}
    void OnOpen(const Core::Value& data) override;
    void OnClose() override;
    void OnDelete() override {}
    void OnUpdate(float deltaTime, float unscaledDeltaTime) override;
    void RegisterEvents(Host::Ref<EventSystemManager> /*manager*/) override {}
    void UnRegisterEvents(Host::Ref<EventSystemManager> /*manager*/) override {}

    Host::Ref<Host::CanvasGroup> m_canvasGroup;
    Host::Ref<Host::RectLayout> m_rotate;
    float m_delayTime = 0.5F;
    float m_fadeTime = 0.3F;

private:
    Logic::Tweening::SequencePool m_sequences;
};

}  // namespace Framework
