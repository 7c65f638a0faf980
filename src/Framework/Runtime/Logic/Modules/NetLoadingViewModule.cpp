/*
 * Runs one sequence for each open, which waits and then fades the overlay in, while `OnUpdate`
 * keeps the spinner turning.
 */
#include "Framework/Runtime/Logic/Modules/NetLoadingViewModule.h"

#include "Log/Runtime/VLog.h"

namespace Framework {

VELKO_DESCRIBE(NetLoadingViewModuleOpenData) { VELKO_FIELDS(m_delayTime, m_fadeTime); }
VELKO_DESCRIBE(NetLoadingViewModule, BaseViewModule) { VELKO_FIELDS(m_canvasGroup, m_rotate, m_delayTime, m_fadeTime); }

void NetLoadingViewModule::OnOpen(const Core::Value& data) {
    VLog::Log(" NetLoadingViewModule.OnOpen");
    if (const auto* times = data.TryAs<NetLoadingViewModuleOpenData>()) {
        m_delayTime = times->m_delayTime;
        m_fadeTime = times->m_fadeTime;
    }
    // An earlier open may have left the overlay visible, so the delay has to begin from 0.
    m_canvasGroup->alpha = 0;
    m_sequences.Get()->AppendInterval(m_delayTime).AppendFade(m_canvasGroup, 1, m_fadeTime);
}

void NetLoadingViewModule::OnClose() {
    VLog::Log(" NetLoadingViewModule.OnClose");
    m_sequences.Clear();
}

void NetLoadingViewModule::OnUpdate(float deltaTime, float /*unscaledDeltaTime*/) {
    // Half a turn each second: a frame of 0.02 s takes 3.6 degrees off z.
    m_rotate->SetLocalEulerAngles({0, 0, m_rotate->LocalEulerAngles().z - 180 * deltaTime});
}

}  // namespace Framework
