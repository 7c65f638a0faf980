/*
 * Keeps the unfinished purchases as one JSON text in the user's preferences. `OnInit` reads it
 * into `m_data`, and `Add` and `Remove` change that list and write the whole of it back through
 * `Save`. An empty `m_data` means not loaded, and turns these calls into no-ops.
 */
#include "Framework/Runtime/Basic/PurchaseManager/BasePurchaseCaches.h"

#include <algorithm>

#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "Log/Runtime/VLog.h"
#include "core/reflection/Json.h"

namespace Framework::PurchaseManager {
namespace {

namespace Prefs = Logic::Utility::Prefs;

constexpr std::string_view CacheKey = "PUCHASECACHE_Key";

CachesData WithoutReceipts(CachesData data) {
    for (auto& purchase : data.m_datas) {
        // The copied list still shares its records, so each is cloned before masking; otherwise
        // the real receipt would be overwritten in `m_data`.
        purchase = std::make_shared<ProductMessageData>(*purchase);
        purchase->Receipt = "***";
    }
    return data;
}

}  // namespace

void BasePurchaseCaches::OnInit() {
    // Clearing first leaves `m_data` empty if the parsing below throws, so no later `Save` can
    // replace the stored text.
    OnDeInit();
    const std::string stored = Prefs::GetUserString(CacheKey);
    m_data = stored.empty() ? CachesData() : Core::Json::Deserialize<CachesData>(stored);
    std::erase(m_data->m_datas, nullptr);
}

void BasePurchaseCaches::OnDeInit() {
    m_data.reset();
    m_isChecking = false;
}

void BasePurchaseCaches::Add(std::shared_ptr<ProductMessageData> data) {
    if (!data || !m_data) return;
    m_data->m_datas.push_back(data);
    Save();
    VLog::Log("[PurchaseManager]PuchaseCachesController Add id=", data->ProductID);
}

void BasePurchaseCaches::Remove(std::shared_ptr<ProductMessageData> data) {
    if (!data || !m_data) return;
    auto& purchases = m_data->m_datas;
    if (const auto found = std::ranges::find(purchases, data); found != purchases.end()) purchases.erase(found);
    Save();
    VLog::Log("[PurchaseManager]PuchaseCachesController Remove id=", data->ProductID);
}

void BasePurchaseCaches::Save() {
    if (!m_data) return;
    Prefs::SetUserString(CacheKey, Core::Json::Serialize(*m_data));
    VLog::Log("[PurchaseManager]PuchaseCachesController Save = ", Core::Json::Serialize(WithoutReceipts(*m_data)));
}

void BasePurchaseCaches::CheckCaches(Core::Action finished) {
    VLog::Log("[PurchaseManager]PuchaseCachesController CheckCaches Start");
    // `m_data` is tested first, so a call before `OnInit` does not use up the one start.
    if (m_data && !std::exchange(m_isChecking, true)) OnCheckNext(std::move(finished));
}

}  // namespace Framework::PurchaseManager
