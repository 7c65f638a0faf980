/*
 * Follows logins and purchases through the SDK to the services behind it. The fake Reporter and
 * Attribution write what they receive to the console with the prefix "out: ", as the hub's calls
 * also appear, so one log keeps the order across services. Sent() reads that log in portions and
 * tidies it for comparison. Channel messages leave at once, while attribution events wait in a
 * queue that the tests empty by running eleven seconds.
 */
#include <cmath>
#include <regex>

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/reflection/Json.h"
#include "host/code/CodeRuntime.h"
#include "host/services/AttributionLog.h"
#include "host/system/Settings.h"
#include "sdk/adapters/ReYunAndroidAndiOSImplment.h"
#include "sdk/base/DefaultAbility/DefaultPlatformAbilities.h"
#include "sdk/base/Util/EncryptedPrefs.h"
#include "sdk/mail/MailManager.h"

#include "support/HostTest.h"
#include "support/Program.h"
#include "support/TestContent.h"

namespace Framework {
namespace {

using namespace Velko::Base;
using Core::Value;
using Lines = std::vector<std::string>;
using testing::ElementsAre;
using testing::IsEmpty;

void Out(std::string_view call, const Value& details) {
    Core::Console::Log(Core::Format("out: {0} {1}", call, details));
}

struct Reporter final : DefaultReportAbility {
    void Track(const std::string& name, const Value::Map& properties) override { Out(name, properties); }
    void SetSuperProperties(const Value::Map& properties) override { Out("super", properties); }
    std::string GetDeviceId() override { return "d-1"; }
    // Not ASCII on purpose of the check: the base parameters show this id as "Z_" and the device
    // id "d-1" as "Zd_1", so characters outside letters and digits turn into underscores.
    std::string GetDistinctId() override { return "é"; }
};

struct Attribution final : Host::AttributionLog {
    std::string DeviceId() const override { return "device"; }
    void Record(std::string_view call, const Value::List& arguments, const Parameters& parameters) override {
        // Throws before the line is written, so a failed call leaves no trace among the calls
        // sent.
        if (call == failing) throw Core::IoError("The service is down.");
        Out(Core::Format("{0}{1}", call, Value(arguments)), parameters);
    }

    std::string failing;
};

class LoginTest : public HostTest {
protected:
    static constexpr const char* ConfigKey = "Assets/_Resources/VelkoSDK/Config/ReYunConfig.json";

    LoginTest() {
        const Value::Map settings{{"server.debug.gameUrl", "http://game.invalid"},
                                  {"prefs.key", "0123456789abcdefghijklmnopqrstuv"},
                                  {"prefs.iv", "AAAAAAAAAAAAAAAAAAAAAA=="},
                                  {"manifest.CHANNEL_ID", 1001},
                                  {"manifest.CHANNEL_NAME", "CHANNEL_Shop"}};
        // The settings are in place before the SDK starts. Tests that need another channel
        // overwrite them after this constructor and before LogIn.
        for (const auto& [name, value] : settings) Host::Settings::Set(name, value);
        Host::CodeRuntime::LoadModule("Zavuzizu2", Core::ToBytes(folder.Read(ProgramFolder() / HUB_MODULE)));
        GameApp::NetWork = Spawn<NetWork::NetWorkManager>();
        sdk->Init();
        VelkoAblilty::SetReportAbility(std::make_shared<Reporter>());
        Host::Attribution::SetService(attribution);
    }

    /// Up to where the attribution listens, and only queues.
    void LogIn() {
        sdk->Login->OnSDKLogin([this](const std::string& account) { accounts.push_back(account); });
        RunFrames(3);
    }

    // Prices are in hundredths: 799 is 7 whole units, and the expected payloads carry 7.
    static void Buy(const std::string& order, float hundredths) {
        VelkoAblilty::CpGameDataColloctor()->OnIapSuccess(CpGameIAPData{order, "wx", hundredths, "gems"});
    }

    /// What has left the app since the last call, without the quotes, and with "BASE" for the base parameters.
    Lines Sent() {
        static const std::regex quotes(R"([\\"])");
        static const std::regex base(R"(param1:Zd_1,param2:Z_,param3:\d{10})");
        Lines lines = Logged("out: ");
        // Logged gives the whole log each time. exchange stores the new length and returns the old
        // one, and that many lines are dropped from the front: after 3 lines were read and 5
        // exist, the last 2 remain.
        lines.erase(lines.begin(), lines.begin() + std::exchange(m_sent, std::ssize(lines)));
        for (std::string& line : lines) {
            // Quotes go first, because the pattern for the base parameters is written without
            // them. The 5 is the length of "out: ".
            line = std::regex_replace(std::regex_replace(line.substr(5), quotes, ""), base, "BASE");
        }
        return lines;
    }

    TestContent content{{ConfigKey, R"({"configs": [{"packageName": "com.velko.player", "appkey": "s3cret"}]})"}};
    Host::Ref<SDKManager> sdk = Spawn<SDKManager>();
    std::shared_ptr<Attribution> attribution = std::make_shared<Attribution>();
    Lines accounts;

private:
    std::ptrdiff_t m_sent = 0;
};

/// The payloads of a new player's login, a purchase of 7 units and the logout. The twins differ in one member.
std::array<std::string, 4> HubPayloads(const std::string& function, bool hasLoginType) {
    // The doubled brace is Format's way to write a single one. The odd spellings of the member
    // names are part of the payload and have to match it letter for letter.
    const auto head = [&](const char* action, const char* channel, const char* loginType) {
        return Core::Format("{0} {{actionName:{1},trackEventName:null,channelName:{2},", function, action, channel) +
               (hasLoginType ? Core::Format("loginType:{0},", loginType) : "");
    };
    const std::string unpaid =
        ",purchaseItemType:null,purchaseItemName:null,isPaySucess:false,price:0,purchaseItemId:null,"
        "purchaseItemCount:0,storeName:null,currencyType:null,";
    // The order is setUid, newUser, purchase, logout, and ChannelCases picks them by these
    // indexes.
    return {head("setUid", "null", "phone") + "isRegesterSuccess:false" + unpaid + "uid:7,customMsg:null}",
            head("newUser", "CHANNEL_Shop", "null") + "isRegesterSuccess:true" + unpaid + "uid:null,customMsg:null}",
            head("purchase", "null", "null") +
                "isRegesterSuccess:false,purchaseItemType:gems,purchaseItemName:gems,isPaySucess:true,price:7,"
                "purchaseItemId:gems,purchaseItemCount:1,storeName:wx,currencyType:CNY,uid:null,customMsg:null}",
            head("logout", "null", "null") + "isRegesterSuccess:false" + unpaid + "uid:null,customMsg:null}"};
}

struct ChannelCase {
    const char* name;
    int32_t channel;
    const char* platform;
    // What leaves before the queue's wait is over. The field after it tells whether the
    // attribution service hears of the channel at all.
    Lines atOnce;
    bool attributed;
};

std::vector<ChannelCase> ChannelCases() {
    const auto ranger = HubPayloads("funtion.ranger.track", false);
    const auto twin = HubPayloads("funtion.youlianghui.track", true);
    const std::string login = "ranger_login {uid:7}";
    const std::string bought = "_iap {price:7,purchaseItemId:gems}";
    const auto toutiao = [](const char* action, const char* isNew, const char* uid) {
        return Core::Format(
            "event.toutiao.track {{actionName:{0},isRegesterSuccess:{1},enableIdfa:false,"
            "purchaseItemName:null,isPaySucess:false,price:0,purchaseItemId:null,currencyType:null,"
            "uid:{2}}}",
            action, isNew, uid);
    };
    // For YouLiangHui the twin's messages follow the ranger's step by step, not in a block at the
    // end. On iOS the 799 hundredths are first cut to 7 units and then scaled, which gives 700 in
    // one message and 70000 in the other, and the logout sends nothing.
    return {
        {"Store", 1500, "Android", {}, false},
        {"Official",
         1001,
         "Android",
         {ranger[0], login, ranger[1], "ranger_new_user {}", ranger[2], "ranger" + bought, ranger[3]},
         true},
        {"YouLiangHui",
         1006,
         "Android",
         {ranger[0], login, ranger[1], "ranger_new_user {}", twin[0], twin[1], "youlianghui_new_user {}", ranger[2],
          "ranger" + bought, twin[2], "youlianghui" + bought, ranger[3], twin[3]},
         true},
        {"Ios",
         1000,
         "IOS",
         {toutiao("start", "false", "null"), toutiao("newUser", "true", "7"), toutiao("login", "false", "7"),
          "tt_iap {iapId:gems,price:70000,localPrice:7}",
          ("event.toutiao.track {actionName:purchase,isRegesterSuccess:false,enableIdfa:false,purchaseItemName:gems,"
           "isPaySucess:true,price:700,purchaseItemId:gems,currencyType:CNY,uid:null}")},
         true},
    };
}

struct ChannelTest : LoginTest, testing::WithParamInterface<ChannelCase> {};
// The case's name becomes part of the test's name, so names must be unique and made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, ChannelTest, testing::ValuesIn(ChannelCases()),
                         [](const auto& test) { return test.param.name; });

TEST_P(ChannelTest, ALoginAndAPurchaseReachTheChannelsServices) {
    // The fixture has already run Init with channel 1001, so channel and platform have to be read
    // at login for these cases to differ.
    Host::Settings::Set("manifest.CHANNEL_ID", GetParam().channel);
    Host::Settings::Set("app.platform", GetParam().platform);
    LogIn();
    EXPECT_EQ(Sent(), GetParam().attributed ? Lines{"pre_initialize[] {}"} : Lines{});

    const auto collector = VelkoAblilty::CpGameDataColloctor();
    collector->OnGameLogin(std::make_shared<CpPlayerData>(CpPlayerData{"7", "phone", true, 2}));
    RunFrame();
    Buy("o1", 799);
    collector->OnLogout();
    // The logout came before the queue was sent, yet the events expected below still go out.
    EXPECT_EQ(Sent(), GetParam().atOnce);

    RunFor(11s);
    // The order of the queue. A first purchase gives event_3, and its 7 units already pass the
    // threshold of 6 for event_6, whose param4 of 0 says that it was not sent before.
    const Lines attributed{"initialize[shop,null] {BASE}",
                           "super {tio_id:device}",
                           "event[event_1] {BASE}",
                           "registration[7] {BASE}",
                           "ry_login_new_user {uid:7}",
                           "login[7,shop] {BASE}",
                           "ry_login {uid:7,channel:shop,tempParams:{BASE}}",
                           "event[event_30] {BASE,param4:2}",
                           "event[event_2] {BASE}",
                           "ry_iap {ryTID:o1,ryType:wx,CNY:7.0,tempParams:{BASE,param4:7,param5:o1},step:purchase}",
                           "payment[o1,wx,CNY,7.0] {BASE,param4:7,param5:o1}",
                           "reyun_first_iap {tempParams:{BASE,param4:7,param5:o1}}",
                           "event[event_3] {BASE,param4:7,param5:o1}",
                           "reyun_purchase_6 {tempParams:{BASE,param4:0,param5:7}}",
                           "event[event_6] {BASE,param4:0,param5:7}"};
    EXPECT_EQ(Sent(), GetParam().attributed ? attributed : Lines{});
    EXPECT_THAT(Logged("s3cret"), IsEmpty());
}

TEST_F(LoginTest, ARunOfPurchasesGivesItsCountAndThresholdEventsInTheOrderOfTheirDelays) {
    LogIn();
    RunFor(11s);
    // Each entry reads event(param4,param5), with param5 the price in whole units. For 5, 10 and
    // 11 param4 is the number of purchases; for 6 to 9 it is how often that event was sent before.
    // The total goes 0, 6, 7, 69, 70, so event 6 starts with the third purchase, and 7, 8 and 9
    // with the fourth. Events 10 and 11 mark the third and the fifth purchase.
    const std::pair<float, std::string> purchases[] = {
        {99, ""},          // Less than a unit: counted, and not attributed.
        {600, "5(2,6) "},  // 6 is not above 6.
        {100, "5(3,1) 6(0,1) 10(3,1) "},
        {6200, "5(4,62) 6(1,62) 7(0,62) 8(0,62) 9(0,62) "},
        {100, "5(5,1) 6(2,1) 11(5,1) 7(1,1) 8(1,1) 9(1,1) "},
    };
    // Must match the whole line, so payments and events with nothing but the base parameters are
    // left out.
    const std::regex slot(R"(event\[event_(\d+)\] \{BASE,param4:(\d+),param5:(\d+)\})");
    for (const auto& [price, expected] : purchases) {
        Buy("o", price);
        // Steps of 5 ms let events with different delays fall into different frames. That is how
        // 11 shows up between 6 and 7.
        RunFor(1s, 5ms);
        std::string slots;
        for (const std::string& line : Sent()) {
            if (std::regex_match(line, slot)) slots += std::regex_replace(line, slot, "$1($2,$3) ");
        }
        EXPECT_EQ(slots, expected) << price;
    }
}

TEST_F(LoginTest, ARestartStartsTheHubAgainAndDoublesNoAdapter) {
    LogIn();
    LogIn();
    // A second login without Init reuses the running hub.
    EXPECT_EQ(Logged("hub started").size(), 1);
    sdk->Init();
    LogIn();
    EXPECT_EQ(Logged("hub started").size(), 2);
    EXPECT_THAT(accounts, ElementsAre("account", "account", "account"));
    EXPECT_THAT(Core::Json::Serialize(Velko::Mail::MailManager::GetReqClientData()),
                testing::HasSubstr(R"("channelId":1001,"os":2)"));
    Buy("o", 100);
    // An adapter added again by the restart would send this purchase twice.
    EXPECT_EQ(Logged("out: funtion.ranger.track").size(), 1);
}

TEST_F(LoginTest, BadPricesCountNothingAndTotalsSaturate) {
    LogIn();
    const auto collector = VelkoAblilty::CpGameDataColloctor();
    const auto player = collector->GetPlayerData();
    // Sums arrive in hundredths and are kept in whole units: 12345 gives 123 and 199 gives 1. With
    // the 6 units bought below they become 129 and 7, and the count goes from 2 to 3. The empty
    // update after it changes nothing.
    collector->OnInitPaymentInfo(CpPlayerPaymentData{"7", 12345, 199, 2});
    collector->OnInitPaymentInfo(std::nullopt);
    ExpectError("price is zero");
    // The last price is 2^31, one more than an int32_t can hold. None of the five may move a sum
    // or the count.
    for (const float price : {0.0F, -1.0F, NAN, INFINITY, 0x1p31F}) Buy("o", price);
    Buy("o", 600);
    EXPECT_EQ(std::tuple(player->totalPaymentSum, player->totalPaymentSumInMonth, player->paymentCount),
              std::tuple(129, 7, 3));

    // The count has the wrong width and makes the update throw, but the sum is taken over already.
    // The next 6 units would pass INT32_MAX, so the sum stops there, while the count goes on from
    // 3 to 4 and shows that the 1 was not taken.
    const Value::Map update{{"totalPaymentSum", INT32_MAX - 1}, {"paymentCount", int64_t{1}}};
    EXPECT_THROW(collector->OnUserDataUpdate(update), Core::InvalidCastError);
    Buy("o", 600);
    EXPECT_EQ(std::pair(player->totalPaymentSum, player->paymentCount), std::pair(INT32_MAX, 4));
}

TEST_F(LoginTest, AnEarlierRunsQueueIsSentAndOnlyWhatFailedStays) {
    // Stored before the login, which is what picks up the queue of an earlier run.
    EncryptedPrefs::SetString("savedChannelEvents", R"([{"eventName": "login", "data": {"uid": "7"}},
                                                        {"eventName": "purchase", "data": {"orderId": "old"}}])");
    // The stored login fails first, and both purchases behind it must still go out. Afterwards the
    // queue holds that login alone: sent events are removed, the failed one is kept.
    attribution->failing = "login";
    ExpectError("The service is down.");
    LogIn();
    Buy("new", 100);
    RunFor(11s);
    EXPECT_THAT(Logged("out: payment"), ElementsAre(testing::HasSubstr("old"), testing::HasSubstr("new")));
    const auto left = Core::Json::Deserialize<std::vector<Velko::Adapters::ReYunEvent>>(
        EncryptedPrefs::GetString("savedChannelEvents", ""));
    EXPECT_THAT(left, ElementsAre(testing::Field(&Velko::Adapters::ReYunEvent::eventName, "login")));
}

TEST_F(LoginTest, ADamagedConfigurationIsNotQuoted) {
    // Replaces the fixture's configuration with one that breaks off in the middle. Init has run by
    // now, so it is the login that reads it. The error may not repeat the text, since that holds
    // the key.
    content.Add(ConfigKey, R"({"configs": [{"appkey": "s3cret")");
    ExpectError("ReYunConfig prase failed!");
    LogIn();
    EXPECT_THAT(Sent(), IsEmpty());
    EXPECT_THAT(Logged("s3cret"), IsEmpty());
}

TEST_F(LoginTest, TheServicesAnswerBecomesSuperProperties) {
    LogIn();
    // An answer other than 200 puts its status into the three properties. An empty channel is left
    // out, so only csite is set. Valid JSON without info is passed on as it came, and text that
    // does not parse gives an error event, whose message is left open by comparing only the start.
    const std::tuple<std::string, int32_t, std::string> answers[] = {
        {"x", 404, "super {reyun_spreadname:404,reyun_channel:404,reyun_csite:404}"},
        {R"({"info": {"channel": "", "csite": "9"}})", 200, "super {reyun_csite:9}"},
        {"{}", 200, "ry_attribution {result:{},status:200}"},
        {"{", 200, "ry_attribution_error {result:{,status:200,errorMsg:"},
    };
    for (const auto& [result, status, expected] : answers) {
        // Drops what the login or the round before has sent, so that exactly two lines remain to
        // compare.
        Sent();
        attribution->callbacks.onAttribution(result, status);
        EXPECT_THAT(Sent(), ElementsAre(testing::StartsWith("reyun_att"), testing::StartsWith(expected)));
    }
}

}  // namespace
}  // namespace Framework
