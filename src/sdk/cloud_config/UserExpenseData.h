#pragma once

#include <cstdint>
#include <string>

#include "core/DateTime.h"

namespace VelkoSDK::CloudConfig {

template <class T>
struct NamedEntry {
    std::string name;
    T value{};

    friend void DescribeType(Core::TypeBuilder<NamedEntry>& type) { VELKO_FIELDS(name, value); }
};
using UserDataEntry = NamedEntry<int32_t>;
using UserLongDataEntry = NamedEntry<int64_t>;
using UserDoubleDataEntry = NamedEntry<double>;

/// What a user has spent in all, this month and today, by the local clock. The keys carry no year.
struct UserExpenseData {
    static constexpr const char* KEY_TOTAL_SPEND = "purchase_total";
    static constexpr const char* KEY_MONTH_SPEND = "purchase_month_{0}";
    static constexpr const char* KEY_DAY_SPEND = "purchase_day_{0}";

    UserExpenseData() { Refresh(); }

    /// Starts the month and the day from 0 when they are over.
    void Refresh(Core::DateTime now = Core::DateTime::Now());
    void Add(double value, Core::DateTime now = Core::DateTime::Now());

    double& Total() { return totalExpense.value; }
    double& Monthly() { return monthlyExpense.value; }
    double& Daily() { return dailyExpense.value; }

    UserDoubleDataEntry totalExpense{KEY_TOTAL_SPEND};
    UserDoubleDataEntry monthlyExpense;
    UserDoubleDataEntry dailyExpense;
};
VELKO_RECORD(UserExpenseData, totalExpense, monthlyExpense, dailyExpense)

}  // namespace VelkoSDK::CloudConfig
