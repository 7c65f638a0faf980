/*
 * Tests the cloud configuration and two helpers that come with it. Configuration requests get a
 * series of good and broken answers from the test's own server, to show that data once received
 * outlives later failures. The date parser is run over many notations in a fixed time zone, which
 * is put back at the end, and the spending record is followed across a change of day and month.
 */
#include "core/ScopeExit.h"
#include "core/reflection/Json.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/cloud_config/TimerHelper.h"
#include "sdk/cloud_config/UserExpenseData.h"
#include "sdk/cloud_config/VelkoCloudConfigModule.h"

#include "support/NetworkTest.h"

namespace {

using namespace VelkoSDK::CloudConfig;
using Core::DateTime;
using CloudConfigTest = NetworkTest;

TEST_F(CloudConfigTest, AFailureKeepsTheDataAndLetsTheNextRequestGo) {
    ExpectError("RequestCloudConfig failed");
    Velko::Base::SDKModuleMananger::Instance().CreateModule<VelkoCloudConfigModule>(secureServer.Url());
    const auto config = Velko::Base::VelkoAblilty::CloudConfigAbility();
    const char* good = R"({"data":{"jsonStr":"{\"level\":3}"}})";
    // The good answer comes first, so that there is data to keep, and last, to show that a request
    // succeeds again after the failures. Between them stand a page that is not JSON, broken inner
    // JSON, an error code with valid data and an answer without data.
    for (const char* body :
         {good, "<html>", R"({"data":{"jsonStr":"{"}})", R"({"code":1,"data":{"jsonStr":"{}"}})", "{}", good}) {
        secureServer.Answer("/api/v1/config", {.body = body});
        const auto first = config->RequestCloudConfig();
        // The first request is still under way, so this one is turned down with false.
        EXPECT_FALSE(Await(config->RequestCloudConfig()));
        EXPECT_EQ(Await(first), body == good) << body;
        // Readiness follows the latest request, while the level of 3 remains readable through
        // every failure.
        EXPECT_EQ(config->IsReady(), body == good);
        EXPECT_EQ(config->Get<int32_t>("level"), 3);
    }
    // One request per answer: those turned down did not reach the server.
    ASSERT_EQ(secureServer.Requests().size(), 6U);
    // The timestamp is in ticks counted from the year 1. Milliseconds since 1970 would be far
    // smaller than this bound.
    EXPECT_GT(Core::Json::Parse(secureServer.Requests().back().body)["timestamp"].To<int64_t>(),
              DateTime::UnixEpochTicks);
}

TEST(TimerHelperTest, ReadsTheDatesOfManyCultures) {
    const char* zone = std::getenv("TZ");
    // Copies the old value, as the pointer from getenv may not survive setenv. The restoring also
    // happens if the test ends early, so other tests do not inherit the zone.
    const Core::ScopeExit restore([was = zone ? std::optional<std::string>(zone) : std::nullopt] {
        was ? setenv("TZ", was->c_str(), 1) : unsetenv("TZ");
        tzset();
    });
    // The sign is reversed in this notation: UTC-8 is eight hours ahead of UTC.
    setenv("TZ", "UTC-8", 1);
    tzset();
    // A text with a zone is converted to local time: 10:20:30 Z becomes 18:20:30, and at -0100 it
    // is 11:20:30 UTC and so 19:20:30. A text without one is taken as local already. An impossible
    // day such as 31 February gives the earliest date instead of an exception, as does text that
    // is no date.
    for (const auto& [text, expected] : {std::pair("2024-03-05|10.20.30", "2024-03-05 10:20:30"),
                                         {"2024-03-05T10:20:30Z", "2024-03-05 18:20:30"},
                                         {"Tue, 5 Mar 2024 10:20:30 -0100", "2024-03-05 19:20:30"},
                                         {"05/03/2024 10:20:30", "2024-03-05 10:20:30"},
                                         {"03/05/2024 10:20:30", "2024-03-05 10:20:30"},
                                         {"12/25/2024 12:05 AM", "2024-12-25 00:05:00"},
                                         {"5.3.2024 г. 9:20:30", "2024-03-05 09:20:30"},
                                         {"05.11.2024 10:22.59", "2024-11-05 10:22:59"},
                                         {"2024-03-05 PM 1.20.30", "2024-03-05 13:20:30"},
                                         {"25/12/24", "2024-12-25 00:00:00"},
                                         {"31/02/2024 10:20:30", "0001-01-01 00:00:00"},
                                         {"March", "0001-01-01 00:00:00"},
                                         {"", "0001-01-01 00:00:00"}}) {
        EXPECT_EQ(TimerHelper::ParseToDateTime(text).ToString("yyyy-MM-dd HH:mm:ss"), expected) << text;
    }
    // Hours are not folded into days: 90125 is 25 × 3600 + 2 × 60 + 5.
    EXPECT_EQ(TimerHelper::FormatTime(90125), "25 : 02 : 05");
}

TEST(UserExpenseDataTest, StartsEachDayAndMonthFromNothing) {
    UserExpenseData spent;
    // February 1 starts both the month and the day again, February 2 the day alone. The last three
    // purchases make up the month and the last two the day.
    for (const char* day : {"2023-01-31", "2023-02-01", "2023-02-02", "2023-02-02"}) spent.Add(1, DateTime::Parse(day));
    EXPECT_EQ(std::tuple(spent.Total(), spent.Monthly(), spent.Daily()), std::tuple(4, 3, 2));
    // The day in the name is counted from the start of the year: 31 days of January and 2 of
    // February.
    EXPECT_EQ(spent.dailyExpense.name, "purchase_day_33");
}

}  // namespace
