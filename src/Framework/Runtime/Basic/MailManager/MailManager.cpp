/*
 * Passes the game's start and end calls on to an installed mail manager, which gets its version
 * and address on installation; without one the calls do nothing.
 */
#include "Framework/Runtime/Basic/MailManager/MailManager.h"

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/GameApp.h"

namespace Framework::MailManager {

VELKO_DESCRIBE(MailManager, Host::Component) {
    VELKO_FIELDS(m_isEnable, m_url);
    type.Field("m_version", &MailManager::Version);
}

const std::string& MailManager::Url() {
    if (m_url.empty()) m_url = GameApp::NetWork->MailHttpUrl();
    return m_url;
}

void MailManager::SetManager(std::shared_ptr<IMailManager> manager) {
    m_manager = manager;
    if (manager) manager->SetData(Version, Url());
}

void MailManager::OnInit() const {
    if (const auto manager = m_manager) manager->OnInit();
}

void MailManager::OnDeInit() {
    // The local copy keeps the manager alive during the call, even if the call replaces
    // `m_manager`.
    if (const auto manager = m_manager) manager->OnDeInit();
    m_manager = nullptr;
}

}  // namespace Framework::MailManager
