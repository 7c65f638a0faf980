/*
 * Keeps running totals per period by storing each under a key for its month or day, and starting
 * again at 0 when the key changes.
 */
#include "sdk/cloud_config/UserExpenseData.h"

namespace VelkoSDK::CloudConfig {
namespace {

void Renew(UserDoubleDataEntry& entry, std::string key) {
    if (entry.name != key) entry = {std::move(key)};
}

}  // namespace

void UserExpenseData::Refresh(Core::DateTime now) {
    const Core::DateTime::Parts today = now.ToParts();
    const auto daysBefore =
        std::chrono::floor<std::chrono::days>(now - Core::DateTime::FromParts({.year = today.year}));
    // On 5 March 2024 the keys end in 3 and 65, the day of the year.
    Renew(monthlyExpense, Core::Format(KEY_MONTH_SPEND, today.month));
    Renew(dailyExpense, Core::Format(KEY_DAY_SPEND, daysBefore.count() + 1));
}

void UserExpenseData::Add(double value, Core::DateTime now) {
    Refresh(now);
    Total() += value;
    Monthly() += value;
    Daily() += value;
}

}  // namespace VelkoSDK::CloudConfig
