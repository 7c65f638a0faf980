#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"

namespace Framework::PurchaseManager {

struct ProductMessageData {
    std::string ProductID;
    std::string Receipt;
    int64_t PreorderId = 0;
};
VELKO_RECORD(ProductMessageData, ProductID, Receipt, PreorderId)

struct CachesData {
    std::vector<std::shared_ptr<ProductMessageData>> m_datas;
};
VELKO_RECORD(CachesData, m_datas)

/// The user's unfinished purchases, kept in the preferences. The game's subclass finishes them. Before `OnInit` and
/// after `OnDeInit` nothing has any effect.
class BasePurchaseCaches {
public:
    virtual ~BasePurchaseCaches() = default;

    /// Loads the current user's purchases. Throws when what is stored is not of their shape, and leaves it stored.
    void OnInit();
    void OnDeInit();

    /// Both save at once. `Remove` goes by the record's identity.
    virtual void Add(std::shared_ptr<ProductMessageData> data);
    virtual void Remove(std::shared_ptr<ProductMessageData> data);
    virtual void Save();

    /// Starts `OnCheckNext`, once for each `OnInit`. Otherwise `finished` is never called.
    void CheckCaches(Core::Action finished);

protected:
    /// Works through the purchases, and calls `finished` at their end.
    virtual void OnCheckNext(Core::Action finished) = 0;

    std::optional<CachesData> m_data;
    bool m_isChecking = false;
};

}  // namespace Framework::PurchaseManager
