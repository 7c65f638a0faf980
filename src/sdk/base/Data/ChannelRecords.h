/*
 * Holds plain value records for a user, a player's statistics and payment totals, and one
 * purchase; they carry data and have no behaviour. Each VELKO_RECORD line names its struct's
 * fields in declaration order, so a field that is added or renamed has to be changed in both
 * places.
 */
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "core/reflection/Reflection.h"

// What the game and a channel's SDK tell each other.
namespace Velko::Base {

struct ChannelUserInfo {
    std::string UserId;
    std::string AccessToken;
    // Optional, so that no map at all can be told from an empty one.
    std::optional<Core::Value::Map> allDynamicInfo;
};
VELKO_RECORD(ChannelUserInfo, UserId, AccessToken, allDynamicInfo)

struct CpPlayerData {
    std::string userId;
    std::string loginType;
    bool isNew = false;
    int32_t loginDays = 0;
    int32_t loginCount = 0;
    int32_t purchaseAmount = 0;
    int32_t purchaseCount = 0;
    int32_t purchaseMonthAmount = 0;
    // 64 bits wide, since a signed 32-bit count of seconds ends at 2147483647, in 2038.
    int64_t registTimeMark = 0;  ///< Seconds since 1970.
    int32_t totalPaymentSum = 0;
    int32_t totalPaymentSumInMonth = 0;
    int32_t paymentCount = 0;
};
VELKO_RECORD(CpPlayerData, userId, loginType, isNew, loginDays, loginCount, purchaseAmount, purchaseCount,
             purchaseMonthAmount, registTimeMark, totalPaymentSum, totalPaymentSumInMonth, paymentCount)

struct CpPlayerPaymentData {
    std::string userId;
    int32_t totalPaymentSum = 0;
    int32_t totalPaymentSumInMonth = 0;
    int32_t paymentCount = 0;
};
VELKO_RECORD(CpPlayerPaymentData, userId, totalPaymentSum, totalPaymentSumInMonth, paymentCount)

struct CpGameIAPData {
    std::string orderId;
    std::string payType;
    // A price of 6.00 is thus held as 600.
    float price = 0;  ///< Hundredths of the currency's unit.
    std::string productName;
};
VELKO_RECORD(CpGameIAPData, orderId, payType, price, productName)

}  // namespace Velko::Base
