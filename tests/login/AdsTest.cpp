/*
 * Drives the rewarded ad code with fake networks in place of real ones. A Network reports events
 * from another thread, the ads code queues them and hands them on in later frames, and the
 * Listener collects them as text on the main thread. Time moves only through the frames a test
 * runs, so waits of minutes are counted exactly. The fixture's setup has an order: settings,
 * listener, InitAds, driver table, networks, adapter.
 */
#include <thread>

#include "Framework/Runtime/Basic/Ad/AdsManager.h"
#include "Framework/Runtime/Basic/Ad/GameAdsManager.h"
#include "Framework/Runtime/Basic/Ad/sdk/driver/WrappedDriver.h"
#include "Framework/Runtime/Basic/SDKManager/SDKManager.h"
#include "Framework/Runtime/GameApp.h"
#include "core/async/MainThread.h"
#include "host/loop/Time.h"
#include "host/math/Random.h"
#include "host/scene/Scene.h"
#include "host/system/Preferences.h"
#include "host/system/Settings.h"

#include "support/HostTest.h"

namespace Velko::Ads {
namespace {

using Framework::GameAdsManager;
using Helper = AdsRequestHelper;
using testing::ElementsAre;
using enum AdsEvent;

struct Network final : BaseDriver {
    void Init(CallbackPtr listener) override { callback = std::move(listener); }
    void doRequest() override { requests.push_back(Host::Time::RealTime()); }
    bool isLoaded() override { return loaded; }
    bool isBusy() override { return false; }
    bool isPlaying() override { return false; }
    bool Show() override { return ++shows > 0; }
    std::string getName() override { return "Network"; }

    /// From a thread of its own.
    void Report(AdsEvent event) {
        // The thread is joined when reporter goes out of scope, so the event has been handed over
        // once Report returns. That keeps the order of two reports in a row. The callback must
        // have been set by Init before.
        std::jthread reporter([=, this] { Deliver(callback, event, this, "net"); });
    }

    std::vector<float> requests;
    bool loaded = false;
    int shows = 0;
};

struct Listener final : AdsEventSink {
    void OnEvent(AdsEvent event, AdsDriver*, const std::string& text) override {
        EXPECT_TRUE(Core::MainThread::IsCurrent());
        heard += Core::Format("{0}:{1} ", event, text);
    }

    std::string heard;
};

class AdsTest : public HostTest {
protected:
    /// The listener comes before the coordinator, and so by way of a dummy adapter.
    AdsTest() {
        for (const char* name : {"appId", "slot.H", "slot.J", "slot.K", "slot.M", "slot.N"}) {
            Host::Settings::Set(std::string("ads.production.") + name, "id");
        }
        Helper::rewarded_addcallback(listener, 0);
        GameAdsManager::Instance()->InitAds();
        // Put in after InitAds, so that the table holds just the networks registered below.
        Helper::Instance()->rewardedDrivers = std::make_shared<DriverTable>();
        high = Register('H');
        low = Register('M');
        adapter = Helper::getRewardedAdapter(0);
    }

    static std::shared_ptr<Network> Register(char code) {
        const auto network = std::make_shared<Network>();
        Helper::Instance()->rewardedDrivers->Add(code, std::make_shared<WrappedDriver>(code, network));
        return network;
    }

    /// Refreshes once a second, until the network is asked again. Gives the seconds that took.
    int SecondsUntilRequest(const Network& network, int limit = 1000) {
        // Gives the limit itself when no request came, so a test that expects silence passes a
        // limit and compares with it. The count is taken once at the start, which leaves out
        // earlier requests.
        int seconds = 0;
        for (const size_t before = network.requests.size(); network.requests.size() == before && seconds < limit;) {
            RunFrame(1s);
            Helper::Instance()->RefreshAds();
            ++seconds;
        }
        return seconds;
    }

    std::string Heard() { return std::exchange(listener->heard, {}); }

    std::shared_ptr<Listener> listener = std::make_shared<Listener>();
    std::shared_ptr<Network> high;
    std::shared_ptr<Network> low;
    std::shared_ptr<AdsAdapter> adapter;
};

TEST_F(AdsTest, RetriesWaitLongerEachTimeAndABattleHurriesOnlyTheValuableSlots) {
    std::vector<int> waits;
    for (int i = 0; i < 8; ++i) {
        low->Report(onFail);
        waits.push_back(SecondsUntilRequest(*low));
    }
    // The waits are 5 seconds plus a number that doubles: 5 + 1, 5 + 2, 5 + 4, up to 5 + 32 = 37.
    // The next would be 69 and is held at 60.
    EXPECT_THAT(waits, ElementsAre(6, 7, 9, 13, 21, 37, 60, 60));

    Helper::ext_config()->get_slot_config('H').request_limit = 0;
    high->Report(onFail);
    // The limit comes back, so nothing was asked for. After enter_battle the very next refresh
    // asks, though request_limit is still 0.
    EXPECT_EQ(SecondsUntilRequest(*high, 100), 100);
    Helper::enter_battle();
    EXPECT_EQ(SecondsUntilRequest(*high), 1);
}

TEST_F(AdsTest, AnExpiredAdAndAShowWithoutEndAreRequestedAgain) {
    Helper::ext_config()->get_slot_config('H').enabled = false;
    low->loaded = true;
    low->Report(onLoad);
    EXPECT_EQ(SecondsUntilRequest(*low, 700), 700);
    low->loaded = false;
    // These frames add no time and make no call to RefreshAds.
    RunFrames(600, 0s);
    EXPECT_EQ(low->requests.size(), 2);

    low->loaded = true;
    EXPECT_TRUE(adapter->Show());
    // A show that never reports its close is given up after 300 seconds. The extra frame below
    // delivers the event for it.
    EXPECT_EQ(SecondsUntilRequest(*low), 300);
    RunFrame();
    EXPECT_EQ(Heard(), "onLoad:net onFail:ADS Expired onFail:ADS Showing too long ");
}

TEST_F(AdsTest, SlotsShowByPriorityOrByWeightAndOneAddedLaterIsHeardOnce) {
    high->loaded = low->loaded = true;
    // The unknown slot, the zero weight, the weight that is no number and the empty entry are
    // passed over. Had H0 or Hx counted, H would come before M and be shown first.
    adapter->UpdateConfig("X,H0,Hx,,M,H");
    adapter->Show();
    EXPECT_EQ(std::pair(high->shows, low->shows), std::pair(0, 1));

    const auto late = Register('J');
    late->loaded = true;
    // Three configurations name the late slot, two of them after the first. Were it hooked up
    // again each time, its one report would be heard more than once; the second frame below gives
    // a copy time to arrive.
    adapter->UpdateConfig("J,J");
    adapter->UpdateConfig("J30,H,M70");
    late->Report(onLoad);
    RunFrames(2);
    EXPECT_EQ(late->requests.size(), 1);
    EXPECT_EQ(Heard(), "onLoad:net ");

    Host::Random::Seed(1);
    for (int i = 0; i < 1000; ++i) adapter->Show();
    // Weights 30 and 70 give J about 300 of 1000 shows. The sum is 1001 because M was shown once
    // before, and it proves that H, listed without a weight among weighted slots, got none
    // although it is loaded.
    EXPECT_NEAR(late->shows, 300, 50);
    EXPECT_EQ(late->shows + low->shows, 1001);
    late->loaded = low->loaded = false;
    EXPECT_FALSE(adapter->isLoaded() || adapter->Show());
}

TEST_F(AdsTest, TheRewardComesBeforeTheCloseWhenItIsAtMostHalfASecondLate) {
    Host::CreatePersistent(Framework::GameApp::SDK);
    Framework::GameApp::SDK->Init();
    AdsManager::rewarded_addcallback(GameAdsManager::Instance(), 0);
    low->loaded = true;
    // The rows hold the first event, the pause, the second event and the result. A reward 200 ms
    // after the close still counts, one after 700 ms does not. The callback must come exactly once
    // in each row, so a late reward may not add a second answer. Two rows are rewarded, hence the
    // 2 in AdTimes.
    const std::tuple<AdsEvent, std::chrono::milliseconds, AdsEvent, bool> shows[] = {
        {onReward, 0ms, onClose, true},
        {onClose, 200ms, onReward, true},
        {onClose, 700ms, onReward, false},
        {onClose, 0ms, onClose, false},
    };
    for (const auto& [first, gap, second, rewarded] : shows) {
        std::vector<bool> results;
        EXPECT_TRUE(GameAdsManager::Instance()->CheckAndPlayVideo([&](bool earned) { results.push_back(earned); }));
        low->Report(onOpen);
        low->Report(first);
        RunFor(gap);
        low->Report(second);
        RunFor(1s);
        EXPECT_THAT(results, ElementsAre(rewarded)) << gap.count();
    }
    EXPECT_EQ(Host::Preferences::GetInt("AdTimes"), 2);
    EXPECT_EQ(Heard(), "");
    EXPECT_FALSE(AdsManager::Initialize);
}

TEST_F(AdsTest, EventsComeOneAFrameAndABadAdapterIdDoesNothing) {
    low->Report(onRequest);
    low->Report(onLoad);
    // Two events are waiting, and one frame hands on only the first.
    RunFrame();
    EXPECT_EQ(Heard(), "onRequest:net ");

    ExpectError("There is no ad adapter");
    ExpectError("No ad placement 1");
    Helper::rewarded_addcallback(listener, -1);
    EXPECT_FALSE(Helper::rewarded_ads_show(5, listener, 0));
    EXPECT_FALSE(Helper::rewarded_high_eCPM_isLoaded());
}

TEST_F(AdsTest, StoredSettingsAreReadOverTheBuiltInOnes) {
    // The stored text names only enabled, so the interval of 5 has to come from the built-in
    // values.
    Host::Preferences::SetString("ads_config", R"({"slots": {"H": {"enabled": false}}})");
    Helper::InitAdsConfig();
    EXPECT_EQ(Helper::ext_config()->get_slot_config('H').request_interval_min, 5);
    EXPECT_EQ(Helper::ext_config()->get_slot_config('J').request_interval_min, 30);

    Helper::UpdateAdsConfig(nullptr);
    EXPECT_FALSE(Host::Preferences::HasKey("ads_config"));
    // Text that does not parse leaves the built-in values in force, where the slot is enabled.
    Host::Preferences::SetString("ads_config", "{");
    Helper::InitAdsConfig();
    EXPECT_TRUE(Helper::ext_config()->get_slot_config('H').enabled);
}

}  // namespace
}  // namespace Velko::Ads
