#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Framework/Runtime/Basic/PurchaseManager/BasePurchaseCaches.h"
#include "host/scene/Component.h"

namespace Framework::PurchaseManager {

/// The game's own purchase manager.
class IPurchaseManager {
public:
    using BuyCallback = Core::Delegate<void(bool success, const std::vector<std::pair<int32_t, int32_t>>& rewards)>;

    virtual ~IPurchaseManager() = default;

    virtual void OnInit() = 0;
    virtual void OnDeInit() = 0;

    /// The price as the user sees it, and its currency's code.
    virtual std::string GetPriceByProductID(const std::string& productID) = 0;
    virtual std::string GetIsoCodeForProductID(const std::string& productID) = 0;

    /// `product` gets the store's own record.
    virtual bool GetProductDataForProductID(const std::string& productID, Core::Value& product) = 0;

    /// With `isAD` it is paid for by watching an ad.
    virtual void Buy(int32_t shopId, int32_t goodsId, int32_t number,
                     const Core::OrderedMap<std::string, std::string>& extraInfo, BuyCallback isSuccess, bool isAD) = 0;
};

/// Holds the game's purchase manager and its cache. The game starts and ends them; the teardown leaves them alone.
class PurchaseManager : public Host::Component {
    VELKO_CLASS(PurchaseManager);

public:
    [[nodiscard]] bool IsEnable() const { return m_isEnable; }
    [[nodiscard]] std::shared_ptr<IPurchaseManager> Manager() const { return m_manager; }
    [[nodiscard]] std::shared_ptr<BasePurchaseCaches> Caches() const { return m_caches; }

    /// What is replaced is not told.
    void SetManager(std::shared_ptr<IPurchaseManager> manager) { m_manager = std::move(manager); }
    void SetCaches(std::shared_ptr<BasePurchaseCaches> caches) { m_caches = std::move(caches); }

    /// The cache first, and then the manager. `OnDeInit` also drops both.
    void OnInit() const;
    void OnDeInit();

    /// Empty without a manager.
    [[nodiscard]] std::string GetPriceForProductID(const std::string& productID) const;

private:
    bool m_isEnable = false;
    std::shared_ptr<IPurchaseManager> m_manager;
    std::shared_ptr<BasePurchaseCaches> m_caches;
};

}  // namespace Framework::PurchaseManager
