#include <csignal>

#include <sys/resource.h>

#include "Framework/Runtime/Basic/PurchaseManager/BasePurchaseCaches.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/Logic/Modules/CheckAssets/MyCertificate.h"
#include "Framework/Runtime/Logic/Platform/PlatformHelper.h"
#include "Framework/Runtime/Logic/Utility/Prefs.h"
#include "core/crypto/Certificate.h"
#include "core/crypto/Digest.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/services/AnalyticsLog.h"
#include "host/system/Preferences.h"
#include "host/system/Settings.h"
#include "sdk/base/DefaultAbility/DefaultChannelAbilities.h"

#include "support/NetworkTest.h"

namespace Framework {
namespace {

namespace Prefs = Logic::Utility::Prefs;
using testing::ElementsAre;
using Velko::Base::ResultCallback;
using Velko::Base::VelkoAblilty;

using SDKManagerTest = NetworkTest;

struct Level final : APropertiesGetter {
    Core::Value::Map GetDynamicSuperProperties() override { return {{"level", 7}}; }
};

TEST_F(SDKManagerTest, EventsAreSentOnlyOnceStartedAndCarryTheSuperProperties) {
    const auto sdk = Spawn<SDKManager>();
    // Sent before Init, this event is dropped and does not appear in the log.
    SDKAnalytics(sdk).Track("too early");
    sdk->Init();
    // Installed after Init, so app_install and app_start have gone out without it. From here on
    // each event asks the getter for the current level.
    sdk->Analytics->DynamicSuperPropertiesGetter->Getter = std::make_shared<Level>();
    sdk->Analytics->Login("42");
    sdk->Analytics->Track("won", {{"stars", 3}});
    EXPECT_EQ(VelkoAblilty::ReportAbility()->GetDistinctId(), Logic::Platform::PlatformHelper::GetUUID());
    // Shutting down sends app_end, which still carries the account and the super properties.
    engine.Shutdown();

    std::vector<std::string> events;
    for (const std::string& line : Core::Split(Core::Trim(folder.Read(Host::AnalyticsLog::FilePath())), '\n')) {
        const Core::Value event = Core::Json::Parse(line);
        // An event before the login has an empty account, which leaves two spaces in a row in the
        // expected text.
        events.push_back(Core::Format("{0} {1} {2}", event["event"], event["account_id"], event["properties"]));
    }
    EXPECT_THAT(events,
                ElementsAre("app_install  {}", "app_start  {}", R"(won 42 {"is_release":"0","level":7,"stars":3})",
                            R"(app_end 42 {"is_release":"0","level":7})"));
}

TEST_F(SDKManagerTest, AnEventThatTheDiskCannotHoldLeavesNoHalfLineBehind) {
    const auto sdk = Spawn<SDKManager>();
    sdk->Init();
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Keeps the old limit, so writing can succeed again after the failed event.
    const rlimit roomy = limit;
    // Leaves room for 100 more bytes, too few for an event with 1000 characters of padding. Part
    // of the line may reach the file before the write fails.
    limit.rlim_cur = std::filesystem::file_size(Host::AnalyticsLog::FilePath()) + 100;
    // Without this the signal for an exceeded file size would end the process instead of failing
    // the write.
    std::signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limit), 0);
    ExpectError("Could not write");
    sdk->Analytics->Track("lost", {{"padding", std::string(1000, 'x')}});
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &roomy), 0);
    sdk->Analytics->Track("kept");

    std::vector<std::string> events;
    // Parsing every line is the real check: a leftover piece of the lost event would join the next
    // line and make it unreadable.
    for (const std::string& line : Core::Split(Core::Trim(folder.Read(Host::AnalyticsLog::FilePath())), '\n')) {
        events.push_back(Core::Json::Parse(line)["event"].ToString());
    }
    EXPECT_THAT(events, ElementsAre("app_install", "app_start", "kept"));
}

TEST_F(SDKManagerTest, ConsentIsAskedForOnceAndStoredInTheNextFrame) {
    const auto sdk = Spawn<SDKManager>();
    sdk->Init();
    EXPECT_TRUE(sdk->AttManager->CheckShowIDFA());
    // The call that asks does not store the answer itself. The following OnUpdate does, and from
    // then on the question is not due again.
    EXPECT_FALSE(Host::Preferences::HasKey("IDFA"));
    sdk->OnUpdate(0, 0);
    EXPECT_EQ(Host::Preferences::GetInt("IDFA_RESULT"), 1);
    EXPECT_FALSE(sdk->AttManager->CheckShowIDFA());
}

// Answers at once, within the call, through one of the two callbacks. A test picks the callback
// and the code beforehand.
struct Channel final : Velko::Base::DefaultIChannelAbility {
    void checkAndPlay(ResultCallback onResult, ResultCallback onError) override {
        (isError ? onError : onResult)(code, "why");
    }

    bool isError = false;
    int32_t code = 0;
};

TEST_F(SDKManagerTest, OnlyAVideoThatEndsWithCodeZeroEarnsItsReward) {
    const auto channel = std::make_shared<Channel>();
    VelkoAblilty::SetChannelAbility(channel);
    // Each case gives whether the error callback is used, the code, and the calls in order
    // followed by the return value. Code 0 closes with a reward and then shows. Code 3 fails and
    // closes without a reward on either path, while -1 as an error fails without closing at all.
    const std::tuple<bool, int32_t, std::string> cases[] = {
        {false, 0, "close True, show, True"},
        {false, 3, "fail why, close False, False"},
        {true, 3, "fail why, close False, False"},
        {true, -1, "fail why, False"},
    };
    for (const auto& [isError, code, expected] : cases) {
        channel->isError = isError;
        channel->code = code;
        std::string calls;
        // The callbacks append to one string, so their order is tested along with their arguments.
        const bool played = SDKAds().CheckAndPlayVideo(
            "", [&](bool rewarded) { calls += Core::Format("close {0}, ", rewarded); }, [&] { calls += "show, "; },
            [&](const std::string& why) { calls += "fail " + why + ", "; });
        EXPECT_EQ(calls + Core::ToText(played), expected);
    }
}

// Counts the checks and never runs the action it is given, so a check that has started does not
// end. The using declaration makes the stored data visible to the test.
struct Caches final : PurchaseManager::BasePurchaseCaches {
    void OnCheckNext(Core::Action) override { ++checks; }
    using BasePurchaseCaches::m_data;
    int checks = 0;
};

TEST_F(SDKManagerTest, UnfinishedPurchasesAreKeptForEachUserAndTheirReceiptsNeverLogged) {
    using PurchaseManager::ProductMessageData;
    Caches caches;
    Prefs::SetUserId("1");
    caches.OnInit();
    for (const char* id : {"gems", "gold"})
        caches.Add(std::make_shared<ProductMessageData>(ProductMessageData{id, "proof", 1LL << 60}));
    caches.Remove(caches.m_data->m_datas.front());
    caches.CheckCaches({});
    // The first check is still waiting for its action, so this call must not start another, and
    // the count stays at 1.
    caches.CheckCaches({});
    EXPECT_EQ(caches.checks, 1);
    // The user id is part of the key, which keeps the purchases of several users apart. The order
    // number 1 << 60 must come out with all its digits.
    EXPECT_EQ(Prefs::GetString("1_PUCHASECACHE_Key"),
              R"({"m_datas":[{"ProductID":"gold","Receipt":"proof","PreorderId":1152921504606846976}]})");
    EXPECT_THAT(Logged("proof"), testing::IsEmpty());

    Prefs::SetUserId("2");
    // Whatever is stored, loading must end with a usable empty list. An entry that is null is
    // dropped and not kept as a null pointer.
    for (const char* stored : {"", "null", "{}", R"({"m_datas":[null]})"}) {
        Prefs::SetUserString("PUCHASECACHE_Key", stored);
        caches.OnInit();
        EXPECT_TRUE(caches.m_data->m_datas.empty()) << stored;
    }
}

TEST_F(SDKManagerTest, ADevicesLevelFollowsItsModel) {
    // Each case gives the model, whether it has a notch, and its level. The number after the comma
    // can matter: iPhone10,1 and iPhone10,6 differ in both results. A name without numbers gets
    // the lowest level, and a Mac the middle one.
    const std::tuple<const char*, bool, int32_t> models[] = {
        {"iPhone10,1", false, 1}, {"iPhone10,6", true, 2}, {"iPhone12,1", true, 2}, {"iPhone13,2", true, 3},
        {"iPhone", false, 1},     {"iPad8,1", false, 2},   {"iPad13,4", false, 3},  {"Mac1,1", false, 2},
    };
    const auto& platform = Logic::Platform::PlatformHelper::Instance();
    for (const auto& [model, hasNotch, level] : models) {
        // The same instance is asked each time, so it has to read the setting again and may not
        // remember the first model.
        Host::Settings::Set("device.model", model);
        EXPECT_EQ(std::pair(platform.GetFlagShipForIOS(), platform.GetIOSDeviceLevel()), std::pair(hasNotch, level))
            << model;
    }
}

TEST_F(SDKManagerTest, PinsNarrowWhichTrustedCertificatesAreAccepted) {
    Core::Bytes seen;
    // A first connection accepts the certificate and copies its bytes, from which the matching
    // pins are computed. The copy is needed because the bytes are used after the connection has
    // ended.
    Fetch({.url = secureServer.Url(),
           .checkCertificate = [&](Core::ByteView der) { return seen.assign(der.begin(), der.end()), true; }});
    const std::string key = Core::ToHex(Core::PublicKeyOfCertificate(seen).value());
    const std::string hash = Core::ToUpper(Core::ToHex(Core::Sha256(seen)));
    // A refused certificate leaves the response without a status, so a status other than 0 means
    // that the connection was made.
    const auto connects = [&](std::vector<std::string> keys, std::vector<std::string> hashes) {
        const auto pins = std::make_shared<MyCertificate>(NetWork::NetWorkUsingType::Release, keys, hashes);
        return Fetch({.url = secureServer.Url(),
                      .checkCertificate = Core::Bind(pins, &MyCertificate::ValidateCertificate)})
                   .status != 0;
    };
    EXPECT_TRUE(connects({}, {}));
    // One match in a list is enough, so the wrong key "00" does no harm beside the right one.
    EXPECT_TRUE(connects({"00", key}, {hash}));
    // A certificate hash in the list of keys matches nothing. In the next line the key matches but
    // the hash does not, so both lists have to be satisfied when both are given.
    EXPECT_FALSE(connects({hash}, {}));
    EXPECT_FALSE(connects({key}, {"00"}));
}

}  // namespace
}  // namespace Framework
