#include "sdk/im/LlcMgr.h"

#include "host/loop/Time.h"
#include "host/scene/Scene.h"
#include "host/system/Application.h"
#include "sdk/im/LlcImpl.h"

namespace VelkoSDK::Llc {
namespace {

/// A manager in the scene publishes itself as it wakes, so there is never one to search for.
Host::Ref<LlcMgr>& Published() {
    static auto& manager = *new Host::Ref<LlcMgr>;
    return manager;
}

}  // namespace

VELKO_DESCRIBE(LlcMgr, Host::Component) {}

std::shared_ptr<ILlc> LlcMgr::Instance() {
    if (!Published()) Host::CreatePersistent(Published());
    return Published()->m_client;
}

void LlcMgr::KillCoroutine(const LlcCoroutine& coroutine) {
    if (coroutine.Handler) coroutine.Handler.Stop();
}

void LlcMgr::OnWake() {
    Owner()->KeepAcrossScenes();
    const Host::Ref<LlcMgr> earlier = std::exchange(Published(), this);
    if (earlier && earlier.Get() != this) Host::Destroy(earlier->Owner());
    m_client = std::make_shared<LlcImpl>(Published());
}

void LlcMgr::OnFrame() {
    m_client->OnUpdate(Host::Time::UnscaledDeltaTime(),
                       Host::Application::InternetReachability() != Host::NetworkReachability::None);
}

}  // namespace VelkoSDK::Llc
