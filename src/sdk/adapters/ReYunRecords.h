/*
 * Holds the configuration, the events and their data as plain records, and the names by which
 * events are told apart. The records are registered for reflection, through which the
 * configuration is read from JSON and waiting events are stored and restored. Renaming a field or
 * changing its type therefore also affects texts written by an earlier run.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"

namespace Velko::Adapters {

// The package name is compared exactly, including case.
struct ReYunConfig {
    std::string packageName;
    std::string appkey;
};
VELKO_RECORD(ReYunConfig, packageName, appkey)

/// The asset "ReYunConfig.json". An empty package name stands for the app's own.
struct ReYunConfigData {
    [[nodiscard]] std::optional<ReYunConfig> GetConfig(const std::string& packageName = {}) const;

    /// None also for an empty key.
    [[nodiscard]] std::optional<std::string> GetAppKey(const std::string& packageName = {}) const;
    // True even if the entry's key is empty, so it does not replace a check of GetAppKey.
    [[nodiscard]] bool IsConfigExist(const std::string& packageName = {}) const {
        return GetConfig(packageName).has_value();
    }

    // If a package name occurs twice, the first entry counts.
    std::vector<ReYunConfig> configs;
};
VELKO_RECORD(ReYunConfigData, configs)

struct ReYunAppEventAllData {
    // Reported as the duration with EVENT_APP_END.
    int64_t appRuntime = 0;
    int64_t loginDays = 0;
    std::optional<std::string> uid;
    std::optional<std::string> orderId;
    std::optional<std::string> productId;
    std::optional<std::string> currencyType;
    int32_t price = 0;  ///< Whole units.
    int32_t count = 0;
    std::optional<std::string> channel;  ///< How it was paid.
};
VELKO_RECORD(ReYunAppEventAllData, appRuntime, loginDays, uid, orderId, productId, currencyType, price, count, channel)

/// One report on its way, as it is stored while it waits.
struct ReYunEvent {
    std::string eventName;
    int64_t time = 0;  ///< Seconds since 1970.
    // Zero or less means at once.
    int32_t delayMilSec = 0;
    // None where the parameters say enough, as for the events of the purchase thresholds.
    std::optional<ReYunAppEventAllData> data;
    Core::Value::Map tempParams;
};
VELKO_RECORD(ReYunEvent, eventName, time, delayMilSec, data, tempParams)

struct ReYunPurchaseData {
    std::optional<std::string> orderId;
    std::optional<std::string> productId;
    std::optional<std::string> currencyType;
    int32_t price = 0;
    int32_t count = 0;
    std::optional<std::string> channel;
};
VELKO_RECORD(ReYunPurchaseData, orderId, productId, currencyType, price, count, channel)

struct ReYunPurchaseEvent {
    std::string eventName;
    int64_t time = 0;
    std::optional<ReYunPurchaseData> data;
    Core::Value::Map tempParams;
};
VELKO_RECORD(ReYunPurchaseEvent, eventName, time, data, tempParams)

namespace ReYunEventNames {
// This name and the next three have their own branch in SendEvent; the others go through its table
// of slots. Waiting events are stored with these texts, so after a change a restored event would
// miss its branch or row.
inline constexpr const char* EVENT_PURCHASE = "purchase";
inline constexpr const char* EVENT_LOGIN_SERVER_NEW_USER = "game_server_new_user";
inline constexpr const char* EVENT_LOGIN_SERVER_LOGIN = "login";
inline constexpr const char* EVENT_APP_END = "app_end";
inline constexpr const char* EVENT_DAY1_RETENTION = "day1_retention";
inline constexpr const char* EVENT_LOGIN_DAYS = "retention";
inline constexpr const char* EVENT_FIRST_IAP = "first_iap";
inline constexpr const char* EVENT_RV = "rv";
inline constexpr const char* EVENT_SECOND_IAP = "iaptimes_2";
inline constexpr const char* EVENT_IAP_6 = "purchase_6";
inline constexpr const char* EVENT_IAP_12 = "purchase_12";
inline constexpr const char* EVENT_IAP_48 = "purchase_48";
inline constexpr const char* EVENT_IAP_68 = "purchase_68";
inline constexpr const char* EVENT_IAP_COUNT_3 = "iaptimes_3";
inline constexpr const char* EVENT_IAP_COUNT_5 = "iaptimes_5";
inline constexpr const char* EVENT_IAP_COUNT_10 = "iaptimes_10";
// The first purchase if it comes on login day 2 or later; EVENT_FIRST_IAP has no such condition.
inline constexpr const char* EVENT_IAP_COUNT_1 = "iaptimes_first";
inline constexpr const char* EVENT_COMMON = "common";
}  // namespace ReYunEventNames

}  // namespace Velko::Adapters
