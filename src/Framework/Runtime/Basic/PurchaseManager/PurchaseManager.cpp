/*
 * Passes start, end and price requests on to the purchase manager and cache that the game has set,
 * either of which may be absent.
 */
#include "Framework/Runtime/Basic/PurchaseManager/PurchaseManager.h"

namespace Framework::PurchaseManager {

VELKO_DESCRIBE(PurchaseManager, Host::Component) { VELKO_FIELDS(m_isEnable); }

void PurchaseManager::OnInit() const {
    if (m_caches) m_caches->OnInit();
    // The local copy keeps the manager alive even if its own callback replaces `m_manager`.
    if (const auto manager = m_manager) manager->OnInit();
}

void PurchaseManager::OnDeInit() {
    if (m_caches) m_caches->OnDeInit();
    if (const auto manager = m_manager) manager->OnDeInit();
    m_manager = nullptr;
    m_caches = nullptr;
}

std::string PurchaseManager::GetPriceForProductID(const std::string& productID) const {
    const auto manager = m_manager;
    return manager ? manager->GetPriceByProductID(productID) : "";
}

}  // namespace Framework::PurchaseManager
