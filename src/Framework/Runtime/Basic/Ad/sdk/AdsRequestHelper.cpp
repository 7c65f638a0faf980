/*
 * Coordinates the ads: it hands out one adapter per kind and id, keeps the request settings, and
 * drives the retries of the slots from the frame loop. The static methods work on a shared state
 * that exists without the component, so callers may ask for adapters before Init and get a dummy,
 * which is linked to the real adapter later. Each frame runs the queued work, and every 600th also
 * refreshes the request loops. RemoteLog uses the same queue to bring log events to the main
 * thread.
 */
#include "Framework/Runtime/Basic/Ad/sdk/AdsRequestHelper.h"

#include <algorithm>
#include <atomic>

#include "Framework/Runtime/Basic/Ad/sdk/AdsAnalyticsUtil.h"
#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/scene/Scene.h"
#include "host/system/Preferences.h"

namespace Velko::Ads {
namespace {

// At 60 frames a second this is a refresh about every ten seconds.
constexpr int32_t FramesPerRefresh = 600;

struct SharedState {
    using Dummies = std::array<std::shared_ptr<DummyAdapter>, AdsRequestHelper::MAX_ADAPTER_COUNT>;

    Host::Ref<AdsRequestHelper> inst;
    std::atomic<bool> hasInst = false;  ///< For the threads that may not test a `Ref`.
    MsgQueue queue;
    Dummies interstitialAdaptersDummy;
    Dummies rewardedAdaptersDummy;
    bool send_high = true;
    int32_t ad_source = 0;
    std::shared_ptr<AdsConfigData> stored;
    // In force while nothing is stored. It is a live object: get_slot_config may add entries to
    // it.
    std::shared_ptr<AdsConfigData> builtIn = std::make_shared<AdsConfigData>();
};

SharedState& Shared() {
    static auto& state = *new SharedState;
    return state;
}

bool IsSlotLoaded(const std::shared_ptr<DriverTable>& table, char code) {
    // Contains is asked first, so At is reached only with a code that has a driver.
    return table && table->Contains(code) && table->At(code)->isLoaded();
}

}  // namespace

VELKO_DESCRIBE(AdsRequestHelper, Host::Component) {}

Host::Ref<AdsRequestHelper> AdsRequestHelper::Instance() { return Shared().inst; }
MsgQueue& AdsRequestHelper::Queue() { return Shared().queue; }

void AdsRequestHelper::Init(GameAdsConfigInterface& gameAdsConfigInterface, const Core::Action& /*onComplete*/) {
    if (Instance()) return;
    VLog::Log("AdsRequestHelper.Init()");
    VLog::Guarded([&] {
        // The settings are read before the component exists, so its first refresh already uses the
        // stored ones.
        InitAdsConfig();
        Host::CreatePersistent(Shared().inst);
        // Raised only after the component is created, since RemoteLog takes it as leave to queue
        // events.
        Shared().hasInst = true;
        Instance()->Owner()->name = "AdsHelperObject";
        Instance()->config = gameAdsConfigInterface.isTest() ? gameAdsConfigInterface.GetDebugConfig()
                                                             : gameAdsConfigInterface.GetProductionConfig();
    });
}

std::shared_ptr<AdsConfigData> AdsRequestHelper::ext_config() {
    return Shared().stored ? Shared().stored : Shared().builtIn;
}

void AdsRequestHelper::InitAdsConfig() {
    const std::string text = Host::Preferences::GetString(KEY_ADS_CONFIG);
    if (text.empty()) return;
    try {
        const auto read = Core::Json::Deserialize<AdsConfigData>(text);
        // The stored slots are laid over the built-in ones: a text that names only H replaces H,
        // and J, K, M and N keep their defaults. Shared().stored is assigned last, so a text that
        // fails to parse changes nothing.
        const auto merged = std::make_shared<AdsConfigData>();
        merged->remote_log_level = read.remote_log_level;
        for (const auto& [code, slot] : read.slots) merged->slots.Set(code, slot);
        Shared().stored = merged;
    } catch (const Core::Error&) {
        // The settings stay as they were.
    }
}

void AdsRequestHelper::UpdateAdsConfig(std::shared_ptr<AdsConfigData> settings) {
    Shared().stored = std::move(settings);
    // Null drops the stored settings, after which ext_config falls back to the built-in ones.
    if (!Shared().stored) return Host::Preferences::DeleteKey(KEY_ADS_CONFIG);
    Host::Preferences::SetString(KEY_ADS_CONFIG, Core::Json::Serialize(*Shared().stored));
}

std::shared_ptr<AdsAdapter> AdsRequestHelper::getRewardedAdapter(int32_t adapterId) {
    return GetAdapter(Kind::Rewarded, adapterId);
}

std::shared_ptr<AdsAdapter> AdsRequestHelper::getInterstitialAdapter(int32_t adapterId) {
    return GetAdapter(Kind::Interstitial, adapterId);
}

// Answers with the real adapter if it can be had, and otherwise with the dummy of that kind and
// id. Null comes back only for an id out of range.
std::shared_ptr<AdsAdapter> AdsRequestHelper::GetAdapter(Kind kind, int32_t adapterId) {
    if (adapterId < 0 || adapterId >= MAX_ADAPTER_COUNT) {
        VLog::LogError("There is no ad adapter ", adapterId, ": ids go from 0 to ", MAX_ADAPTER_COUNT - 1, ".");
        return nullptr;
    }
    const auto id = static_cast<size_t>(adapterId);
    // A reference into the shared array, so that the dummy made below is kept. Later callers then
    // get the same one, and their callbacks gather in one place.
    auto& dummy = (kind == Kind::Rewarded ? Shared().rewardedAdaptersDummy : Shared().interstitialAdaptersDummy)[id];
    if (Instance()) {
        try {
            const auto real = Instance()->RealAdapter(kind, id);
            // Whoever still holds the dummy from an earlier call reaches the real adapter through
            // it from here on.
            if (dummy) dummy->SetAdapter(real);
            return real;
        } catch (...) {
            // An id without a configured placement ends here. The caller gets the dummy, which has
            // no ad, and the next call tries again.
            VLog::LogException(Core::CurrentFailure());
        }
    }
    if (!dummy) dummy = std::make_shared<DummyAdapter>();
    return dummy;
}

std::shared_ptr<AdsAdapter> AdsRequestHelper::RealAdapter(Kind kind, size_t id) {
    const bool isRewarded = kind == Kind::Rewarded;
    auto& adapter = (isRewarded ? rewardedAdapters : interstitialAdapters)[id];
    if (adapter) return adapter;
    VLog::Log(isRewarded ? "AdsRequestHelper.getRewardedAdapter(" : "AdsRequestHelper.getInterstitialAdapter(", id,
              ")");

    auto& table = isRewarded ? rewardedDrivers : interstitialDrivers;
    if (!table) table = std::make_shared<DriverTable>();
    auto& placements = isRewarded ? config.rewarded : config.interstitial;
    // Thrown before the adapter is assigned, so the failure is not cached.
    if (id >= placements.size()) throw Core::OutOfRangeError(Core::Format("No ad placement {0} is configured.", id));

    std::string& slots = placements[id].slots;
    if (slots.empty()) {
        std::vector<std::string> codes;
        for (const char code : table->Keys()) codes.emplace_back(1, code);
        // With drivers H and N in the table the list becomes "H,N". It is written back into the
        // configuration, so it holds the drivers known at this moment.
        slots = Core::Join(codes, ",");
    }
    adapter = std::make_shared<WrappedAdapter>(std::make_shared<CombinedDriver>(table, slots));
    return adapter;
}

void AdsRequestHelper::rewarded_addcallback(CallbackPtr callback, int32_t adapterId) {
    VLog::LogFormat("Ads == rewarded_addcallback {0}", adapterId);
    if (const auto adapter = getRewardedAdapter(adapterId)) adapter->AddCallback(std::move(callback));
}

void AdsRequestHelper::rewarded_removecallback(const CallbackPtr& callback, int32_t adapterId) {
    VLog::LogFormat("Ads == rewarded_removecallback {0}", adapterId);
    if (const auto adapter = getRewardedAdapter(adapterId)) adapter->RemoveCallback(callback);
}

bool AdsRequestHelper::rewarded_ads_isLoaded(int32_t adapterId) {
    const auto adapter = getRewardedAdapter(adapterId);
    return adapter && adapter->isLoaded();
}

bool AdsRequestHelper::rewarded_ads_show(int32_t adapterId, CallbackPtr callback, int32_t source) {
    const auto adapter = getRewardedAdapter(adapterId);
    if (!adapter) return false;
    // Set before the show, so that events logged during it carry the new source.
    Shared().ad_source = source;
    return adapter->Show(std::move(callback));
}

bool AdsRequestHelper::rewarded_high_eCPM_isLoaded() {
    VLog::Log("eHighECPM rewarded_high_eCPM_isLoaded start");
    // A configuration with a single rewarded placement has no adapter 1, and the answer is then
    // false.
    return rewarded_ads_isLoaded(1);
}

bool AdsRequestHelper::checkRewardedSlotAvailability(char code) {
    return Instance() && IsSlotLoaded(Instance()->rewardedDrivers, code);
}

bool AdsRequestHelper::checkInterstitialSlotAvailability(char code) {
    return Instance() && IsSlotLoaded(Instance()->interstitialDrivers, code);
}

std::optional<std::string> AdsRequestHelper::GetLoadedRewardAdsSlotsStatic() {
    return Instance() ? Instance()->GetLoadedRewardAdsSlots() : std::nullopt;
}

std::optional<std::string> AdsRequestHelper::GetLoadedRewardAdsSlots() const {
    // No value means that there is no driver table yet; an empty string means that there is one,
    // but no slot is loaded. With H and N loaded the result is "HN".
    if (!rewardedDrivers) return std::nullopt;
    std::string codes;
    for (const char code : rewardedDrivers->Keys()) {
        if (IsSlotLoaded(rewardedDrivers, code)) codes += code;
    }
    return codes;
}

// Only raises the flag. The next refresh acts on it, which may be up to 600 frames away.
void AdsRequestHelper::enter_battle() { Shared().send_high = true; }

void AdsRequestHelper::OnFrame() {
    VLog::Guarded([&] {
        ++frame;
        Queue().Update();
        if (frame < FramesPerRefresh) return;
        // Reset before the refresh, so that a refresh that throws is tried again after a full
        // interval and not in the next frame.
        frame = 0;
        RefreshAds();
    });
}

void AdsRequestHelper::RefreshAds() {
    // Runs over a copy, so a request that changes the loops cannot invalidate the iteration.
    for (const auto& [code, loop] : decltype(loops)(loops)) {
        const AdsItemConfigData slot = ext_config()->get_slot_config(code);
        // The second argument asks for an immediate retry. It is true just for high slots, in the
        // first refresh after enter_battle or after the start.
        if (slot.enabled) loop->checkRequest(slot, slot.is_high && Shared().send_high);
    }
    // Cleared after the whole loop, so that every enabled high slot has seen the flag.
    Shared().send_high = false;
}

void AdsRequestHelper::RemoteLog(const std::string& logAdUnit, const std::string& logEvent, bool isInterstitial,
                                 const std::string& errMsg, int32_t tryCount, float duration,
                                 const std::string& requestId, const std::string& networkName) {
    if (!Shared().hasInst) return;
    // The time is taken here, when the event happens, and not when the queue runs it. The strings
    // are captured by value, because the caller's may be gone by then.
    Queue().Run([=, time = Core::DateTime::UtcNow()] {
        constexpr std::string_view beforeShow[] = {"load", "init", "initNet", "loadFail", "request"};
        // Steps that come before a show have no source: "load" sends an empty one, while another
        // event sends the number of the latest show, such as "1".
        const bool hasSource = std::ranges::count(beforeShow, logEvent) == 0;
        AdsAnalyticsUtil::send_ad_debug(time, logAdUnit, logEvent, isInterstitial, errMsg, tryCount, requestId,
                                        networkName, duration, hasSource ? std::to_string(Shared().ad_source) : "");
    });
}

}  // namespace Velko::Ads
