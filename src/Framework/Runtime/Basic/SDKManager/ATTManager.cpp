#include "Framework/Runtime/Basic/SDKManager/ATTManager.h"

#include "Log/Runtime/VLog.h"
#include "host/system/Preferences.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"

namespace Framework {
namespace {

ATTControl::CallbackHandler& Waiting() {
    static auto& callback = *new ATTControl::CallbackHandler;
    return callback;
}

void Announce(Core::Value answer) {
    Velko::CustomEvent::VelkoEventDispatch::SendImmediate("event.ios.idfa.init.callback", std::move(answer));
}

}  // namespace

void ATTControl::RequestAdvertisingIdentifier(bool /*compatible*/, CallbackHandler callback) {
    Waiting() = std::move(callback);
    Callback(ATTStatus::Authorized, "00000000-0000-0000-0000-000000000000");
}

void ATTControl::Callback(ATTStatus status, const std::string& identifier) {
    if (const CallbackHandler callback = std::exchange(Waiting(), {})) callback(status, identifier);
}

void ATTManager::OnInit() { Announce(true); }

bool ATTManager::CheckShowIDFA() {
    if (Host::Preferences::GetInt("IDFA") != 0) {
        Announce(m_state == ATTStatus::Authorized);
        return false;
    }
    ATTControl::RequestAdvertisingIdentifier(false, Core::Bind(this, &ATTManager::OnAnswer));
    return true;
}

void ATTManager::OnAnswer(ATTStatus status, const std::string& identifier) {
    VLog::Log("IDFA == Callback:", status, " ", ATTStatus::Authorized);
    m_id = identifier;
    m_state = status;
    m_isFinished = true;
}

void ATTManager::OnUpdate() {
    if (!m_isFinished || std::exchange(m_isWait, true)) return;
    Host::Preferences::SetInt("IDFA", static_cast<int32_t>(m_state));
    Host::Preferences::SetString("IDFA_VALUE", m_id);
    Host::Preferences::SetInt("IDFA_RESULT", m_state == ATTStatus::Authorized ? 1 : 0);
    Announce(m_state);
}

}  // namespace Framework
