/*
 * Tries the default abilities that VelkoAblilty hands out, and what they rest on: the channel
 * number from the manifest, the client data, the remote configuration and the making of starters.
 * Settings and classes registered with the platform bridge play the part of the device, and the
 * defaults are asked again after each change. A test names the errors it provokes with ExpectError
 * before the calls that log them, and reads warnings back with Logged.
 */
#include "core/reflection/Json.h"
#include "host/platform/PlatformBridge.h"
#include "host/scene/Template.h"
#include "host/system/Settings.h"
#include "host/system/SystemInfo.h"
#include "sdk/base/Data/ClientData.h"
#include "sdk/base/DefaultAbility/DefaultChannelAbilities.h"
#include "sdk/base/Util/DeviceIdHelper.h"
#include "sdk/base/Util/NativeMetaDataHelper.h"
#include "sdk/base/Util/ReflectionUtil.h"
#include "sdk/base/VelkoAblilty.h"

#include "support/HostTest.h"

namespace {

namespace Bridge = Host::PlatformBridge;
using namespace Velko::Base;
using testing::ElementsAre;
using testing::HasSubstr;

class AbilityTest : public HostTest {};

TEST_F(AbilityTest, AnEmptySlotFillsItselfWithTheDefault) {
    const auto first = VelkoAblilty::ChannelAbility();
    EXPECT_EQ(VelkoAblilty::ChannelAbility(), first);
    EXPECT_THROW(first->Login("login", {}, {}), Core::NotImplementedError);
    // Setting null empties the slot, and the next read fills it with a new default. The test still
    // holds the first one, so the new object cannot get the same address and the comparison means
    // something.
    VelkoAblilty::SetChannelAbility(nullptr);
    EXPECT_NE(VelkoAblilty::ChannelAbility(), first);
    VelkoAblilty::SetChannelAbility(first);
    EXPECT_EQ(VelkoAblilty::ChannelAbility(), first);
}

// The rows stand at the edges of the ranges: 999 and 1500 are not official, while 1000 and 1499
// are. The number is changed between reads without touching the ability slots, so the answers must
// follow the setting and may not be kept from the first read.
TEST_F(AbilityTest, TheManifestsChannelDecidesPredicatesAndCodes) {
    EXPECT_EQ(VelkoAblilty::ChannelAbility()->GetChannelName(), "unknown");
    const struct {
        int32_t id;
        bool official;
        bool downloads;
        uint32_t login;
        uint32_t pay;
    } channels[] = {{999, false, false, 0, 0},     {1000, true, false, 1, 1},     {1001, true, true, 10, 0},
                    {1002, true, false, 10, 0},    {1006, true, true, 10, 0},     {1499, true, false, 10, 0},
                    {1500, false, false, 11, 103}, {1508, false, false, 20, 113}, {1510, false, false, 0, 0}};
    for (const auto& channel : channels) {
        SCOPED_TRACE(channel.id);
        Host::Settings::Set("manifest.CHANNEL_ID", channel.id);
        EXPECT_EQ(NativeMetaDataHelper::GetChannelId(), channel.id);
        EXPECT_EQ(VelkoAblilty::IsOfficial(), channel.official);
        EXPECT_EQ(VelkoAblilty::DownloadApkChannel(), channel.downloads);
        EXPECT_EQ(VelkoAblilty::CpChannelIdAbility()->GetLoginChannel(), channel.login);
        EXPECT_EQ(VelkoAblilty::CpChannelIdAbility()->GetPayChannel(), channel.pay);
    }

    // A type that the lookup does not support is logged as an error, and the caller gets its own
    // fallback back, here 2.5.
    ExpectError("Failed to get meta-data: Type double is not supported");
    EXPECT_EQ(DefaultVelkoChannelIdAbility::GetMetaDataValue("CHANNEL_ID", 2.5), 2.5);
    // Without a current activity the channel number is 0, with a warning and no error. ElementsAre
    // wants exactly this one warning, so the reads above must not have caused any.
    Bridge::FindClass(Bridge::PlayerClass)->SetField("currentActivity", nullptr);
    EXPECT_EQ(VelkoAblilty::VelkoChannelIdAbility()->GetChannelId(), 0);
    EXPECT_THAT(Logged(Core::LogKind::Warning), ElementsAre("Failed to get currentActivity."));
}

TEST_F(AbilityTest, ClientDataPrefersTheAnalyticsDeviceId) {
    using VelkoSDK::CloudConfig::ClientData;
    Host::Settings::Set("device.language", "Dutch");
    EXPECT_EQ(ClientData::Build().appLanguage, "Dutch");
    // The class exists but has no methods yet. The device id then comes from the host, and the
    // report ability does not count as ready.
    const auto analytics = Bridge::RegisterClass(std::string(AnalyticsReflectionHelper::AnalyticsApiClass));
    EXPECT_EQ(ClientData::Build().deviceId, Host::SystemInfo::DeviceUniqueIdentifier());
    EXPECT_FALSE(VelkoAblilty::ReportAbility()->IsInit());

    analytics->Define("GetDeviceId", [] { return "device"; });
    analytics->Define("GetDistinctId", [](const std::string& app) { return "distinct" + app; });
    analytics->SetField("tracking_enabled", true);
    Host::Settings::Set("device.language", "ChineseTraditional");
    Host::Settings::Set("manifest.CHANNEL_ID", 1002);
    // The start of the text fixes the order of the first five fields as well as their values. The
    // language is turned into a code here, "zh-TW", while "Dutch" above keeps its name. The rest
    // of the text is left open.
    EXPECT_THAT(Core::Json::Serialize(ClientData::Build()),
                testing::StartsWith(
                    R"({"deviceId":"device","appVersion":"1.0.0","os":2,"channelId":1002,"appLanguage":"zh-TW",)"));
    EXPECT_TRUE(VelkoAblilty::ReportAbility()->IsInit());
    EXPECT_EQ(VelkoAblilty::ReportAbility()->GetDistinctId(), "distinct");
}

TEST_F(AbilityTest, TheDefaultsThatWaitAnswerLater) {
    bool agreed = false;
    VelkoAblilty::CPGameAbility()->Logout([&](bool result) { agreed = result; });
    const auto request = VelkoAblilty::CloudConfigAbility()->RequestCloudConfig();
    EXPECT_FALSE(agreed);
    // The first frame is one millisecond short of what the configuration request waits for: 99
    // leave it open and 1 more makes 100. The logout has answered by the end of that first frame,
    // though not inside the call.
    RunFrame(99ms);
    EXPECT_TRUE(agreed);
    EXPECT_FALSE(request.IsDone());
    RunFrame(1ms);
    EXPECT_TRUE(request.Result());
    EXPECT_EQ(VelkoAblilty::CloudConfigAbility()->Get("IfEnableAd", 7), 7);
}

TEST_F(AbilityTest, TheDefaultAssetsAreFoundWithoutTheirEnding) {
    const auto assets = VelkoAblilty::GameAsset();
    Package("prefab/Shop.template.json", R"({"name": "Shop"})");
    Package("prefab/ShopRow.txt", "row");
    // The ending .prefab is dropped and the template is found in Shop.template.json.
    EXPECT_TRUE(Await(assets->LoadAssetAsync<Host::Template>(assets->GetAssetPath("Shop.prefab"))));
    EXPECT_EQ(Await(assets->LoadAssetAsync<Host::TextAsset>("prefab/ShopRow.txt"))->Text(), "row");
    // The row exists, but as a text, so asking for it as a template gives an empty result.
    EXPECT_FALSE(Await(assets->LoadAssetAsync<Host::Template>("prefab/ShopRow")));
    // The logged path has lost both the Resources folder and the ending. "Sho" also begins two
    // packaged names, so a partial match must not count as found.
    ExpectError("Failed to load asset at path: prefab/Sho");
    EXPECT_FALSE(Await(assets->LoadAssetAsync<Host::Template>("Resources/prefab/Sho.prefab")));
}

TEST_F(AbilityTest, TheRemoteConfigurationConvertsWhatItCanAndNeverFails) {
    VelkoCloudConfigData data;
    data.FromJson(R"({"IfEnableAd":null,"IfBlockLogin":"TRUE","IsEnabledShare":1,"IsEnabledReview":"1","LoginTip":[],
                      "ServerTime":5000000000,"upgradeURI":true,"upgradeTip":"2","half":2.5,"digits":"5000000000"})");
    ExpectError("Error in FromJson: ");
    // Text that is broken, or that is no object, logs an error and leaves the data alone: the
    // expectations below still read the first document.
    for (const char* bad : {"{", "null", "[]"}) data.FromJson(bad);

    EXPECT_TRUE(data.IfEnableAd() && data.IfBlockLogin() && data.IsEnabledShare() && data.NeedShowWarnUpdate());
    EXPECT_EQ(data.ServerTime(), 5'000'000'000);
    EXPECT_EQ(data.upgradeURI(), "True");
    EXPECT_EQ(data.Get("half", 0), 2);
    EXPECT_FALSE(data.IsEnabledReview());
    EXPECT_EQ(data.LoginTip(), "");
    EXPECT_TRUE(data.IsQQLoginEnable());
    // The list is exact and in the order of the reads above, so moving one of those reads changes
    // it. It also shows which conversions are silent, such as null for IfEnableAd, the number 1
    // for a bool and true for a text.
    EXPECT_THAT(Logged(Core::LogKind::Warning),
                ElementsAre(HasSubstr("'IsEnabledReview' cannot be converted to type bool due to format issues."),
                            HasSubstr("'LoginTip' cannot be cast to or converted to type string."),
                            HasSubstr("The key 'IsQQLoginEnable' does not exist")));
    ExpectError("Unexpected error occurred during conversion: ");
    // The fallback is an int, so an int is asked for, and 5000000000 is beyond its 2147483647. The
    // error is logged and the fallback returned, although ServerTime() reads the same value in 64
    // bits.
    EXPECT_EQ(data.Get("ServerTime", -1), -1);
    EXPECT_EQ(data.Get("digits", -1), -1);  // A text, but one of a number out of range all the same.
    EXPECT_EQ(Logged("Unexpected error occurred during conversion: ").size(), 2U);

    data.FromJson(R"({"upgradeType":1,"upgradeTip":"2"})");
    EXPECT_TRUE(data.NeedForceUpdate());
}

// The test below registers these four types in this order. The abstract one is passed over,
// Starter is made, NeedsArguments fails for want of a constructor without arguments, and Unreached
// could be made but comes after that failure.
struct AbstractStarter : IVelkoAssembleStarter {};
struct Starter : AbstractStarter {
    void Start() override { VelkoAblilty::ClientVersion = "started"; }
};
struct NeedsArguments : Starter {
    explicit NeedsArguments(int) {}
};
struct Unreached : Starter {};

TEST_F(AbilityTest, StartersAreMadeUpToTheFirstFailureOfEachModule) {
    Core::Module::Load("Hub", [] {
        for (const auto* type : {&Core::TypeOf<AbstractStarter>(), &Core::TypeOf<Starter>(),
                                 &Core::TypeOf<NeedsArguments>(), &Core::TypeOf<Unreached>()}) {
            Core::Module::Registering().Add(*type);
        }
    });
    // Each module has its own error: the one that was never loaded does not keep the next from
    // being searched, and the starter made before Hub's failure is still returned.
    ExpectError("Error loading assembly 'Missing': ");
    ExpectError("Error loading assembly 'Hub': ");
    const std::vector<std::string> modules{"Missing", "Hub"};
    const auto starters = ReflectionUtil::GetImplementationsOfInterface<IVelkoAssembleStarter>(modules);
    ASSERT_EQ(starters.size(), 1U);
    starters[0]->Start();
    EXPECT_EQ(VelkoAblilty::ClientVersion, "started");
}

}  // namespace
