/*
 * Turns game events into reports for the attribution service and mirrors part of them in the
 * analytics. The start-up reads the configuration, restores the stored queue, subscribes the
 * handlers, initialises the SDK and leaves it to a timer to declare it ready. The queue is
 * restored before the handlers are subscribed, because loading replaces all that it holds. The
 * login and purchase handlers hand their events to PostEvent, which queues them until the SDK is
 * ready and afterwards sends them at once or after their delay. SendEvent picks the SDK call by
 * the event's name, and CustomSlots serves the names without a branch there.
 */
#include "sdk/adapters/ReYunAndroidAndiOSImplment.h"

#include "core/Console.h"
#include "core/Numbers.h"
#include "core/reflection/Json.h"
#include "host/assets/Asset.h"
#include "host/loop/Wait.h"
#include "host/services/Attribution.h"
#include "sdk/adapters/AdapterTools.h"
#include "sdk/adapters/ReYunUtil.h"
#include "sdk/base/Util/EncryptedPrefs.h"
#include "sdk/base/Util/TimeUtil.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Adapters {
namespace {

using namespace std::chrono_literals;
using namespace ReYunEventNames;
using Base::EncryptedPrefs;
using Base::VelkoAblilty;
using Core::Json::Nulls;
using Parameters = Core::Value::Map;
using Self = ReYunAndroidAndiOSImplment;

/// An event that the service knows only by the number of a slot.
struct CustomSlot {
    std::string_view eventName;
    const char* slot;
    std::optional<Nulls> mirror;    ///< How its parameters go to the analytics; none when it does not go there.
    const char* warning = nullptr;  ///< For a mirrored event's failure, which is otherwise a plain line.
};

constexpr const char* CommonSlot = "event_30";
// `event_1` has no row because SendEvent reports it itself, together with the registration. An
// empty `mirror` keeps an event out of the analytics; `Omit` drops None parameters from the
// mirrored text, and `Write` keeps them.
constexpr CustomSlot CustomSlots[] = {
    {EVENT_DAY1_RETENTION, "event_2", {}},
    {EVENT_FIRST_IAP, "event_3", Nulls::Omit, "# reyun send first_iap failed!:{0}"},
    {EVENT_RV, "event_4", {}},
    {EVENT_SECOND_IAP, "event_5", Nulls::Omit, "# reyun send EVENT_SECOND_IAP failed!:{0}"},
    {EVENT_IAP_6, "event_6", Nulls::Omit},
    {EVENT_IAP_12, "event_7", Nulls::Write},
    {EVENT_IAP_48, "event_8", Nulls::Omit},
    {EVENT_IAP_68, "event_9", Nulls::Omit},
    {EVENT_IAP_COUNT_3, "event_10", Nulls::Omit},
    {EVENT_IAP_COUNT_5, "event_11", {}},
    {EVENT_IAP_COUNT_10, "event_12", {}},
    {EVENT_IAP_COUNT_1, "event_13", {}},
};

std::shared_ptr<Host::IAttribution> Sdk() { return Host::Attribution::Service(); }
bool IsEditor() { return VelkoAblilty::SystemInfoAblility()->IsEditor(); }

// Works on its own copy, so dropping None entries does not touch the parameters that still go to
// the service.
std::string AsText(Parameters parameters, Nulls nulls) {
    if (nulls == Nulls::Omit) parameters.RemoveIf([](const auto& entry) { return entry.second.IsNone(); });
    return Core::Json::Write(std::move(parameters));
}

/// An event of this moment, with the base parameters and then `extra`.
ReYunEvent MakeEvent(const char* name, const Parameters& extra = {}, int32_t delayMilSec = 0,
                     std::optional<ReYunAppEventAllData> data = {}) {
    // The base parameters are "param1" to "param3", and the callers here add "param4" and
    // "param5", so neither set overwrites the other.
    Parameters parameters = ReYunUtil::getBaseParameters();
    for (const auto& [key, value] : extra) parameters.Set(key, value);
    // The time is taken here, like the one in "param3", so an event that waits in the queue still
    // tells when it arose.
    return {name, Base::VelktDateUtil::GetLocalTime(), delayMilSec, std::move(data), std::move(parameters)};
}

void track_reyun_iap(const ReYunAppEventAllData& data, const Parameters& parameters) {
    Track(Self::EVENT_REYUN_IAP, {{Self::KEY_RY_TID, data.orderId},
                                  {Self::KEY_RY_TYPE, data.channel},
                                  {Self::KEY_RY_CNY, static_cast<float>(data.price)},
                                  {Self::KEY_RY_TEMP, AsText(parameters, Nulls::Write)},
                                  {"step", "purchase"}});
}

void track_reyun_new_user(const std::string& uid) { Track("ry_login_new_user", {{"uid", uid}}); }

void track_reyun_login(const std::string& uid, const std::string& channel, const Parameters& parameters) {
    Track("ry_login", {{"uid", uid}, {"channel", channel}, {Self::KEY_RY_TEMP, AsText(parameters, Nulls::Omit)}});
}

void tga_reyun_iap_custom(const ReYunEvent& event, Nulls nulls) {
    Track("reyun_" + event.eventName, {{Self::KEY_RY_TEMP, AsText(event.tempParams, nulls)}});
}

void SendPurchase(const ReYunAppEventAllData& data, const Parameters& parameters) {
    const auto report = [&] {
        Sdk()->ReportPayment(data.orderId.value_or(""), data.channel.value_or(""), data.currencyType.value_or(""),
                             static_cast<float>(data.price), parameters);
    };
    Attempt([&] { track_reyun_iap(data, parameters); }, "### reyun tga excption:");
    Attempt(report, "### reyun excption:");
}

// A name without a row, such as EVENT_LOGIN_DAYS, goes to the common slot. EVENT_RV has a row but
// no mirror and goes to "event_4" alone. EVENT_FIRST_IAP goes to the analytics as
// "reyun_first_iap" and to "event_3". Reports without a mirror run unguarded, so their failure
// reaches the caller.
void SendCustom(const ReYunEvent& event) {
    const auto* custom = std::ranges::find(CustomSlots, event.eventName, &CustomSlot::eventName);
    if (custom == std::end(CustomSlots)) return Sdk()->ReportEvent(CommonSlot, event.tempParams);
    if (!custom->mirror) return Sdk()->ReportEvent(custom->slot, event.tempParams);

    const auto attempt = [custom](const auto& step) {
        if (!custom->warning) return Attempt(step);
        Core::Guarded(
            step, [&](const std::exception& failure) { VelkoLog::LogWarning(Core::Format(custom->warning, failure)); });
    };
    // The mirror and the report are separate attempts, each with its own handling of a failure.
    attempt([&] { tga_reyun_iap_custom(event, *custom->mirror); });
    attempt([&] { Sdk()->ReportEvent(custom->slot, event.tempParams); });
}

/// The event for a player's purchase after `before` others; null for most.
const char* CountEventOf(int64_t before, int64_t loginDays) {
    // `before` leaves out the current purchase, so 2 means that this is the third. The first one
    // counts here from the second login day on; a player who pays on day one gets EVENT_FIRST_IAP
    // but not this event.
    switch (before) {
        case 0: return loginDays >= 2 ? EVENT_IAP_COUNT_1 : nullptr;
        case 2: return EVENT_IAP_COUNT_3;
        case 4: return EVENT_IAP_COUNT_5;
        case 9: return EVENT_IAP_COUNT_10;
        default: return nullptr;
    }
}

}  // namespace

Core::Task<> Self::StartUp() {
    sdkReady = false;
    const auto assets = VelkoAblilty::GameAsset();
    const auto asset = co_await assets->LoadAssetAsync<Host::TextAsset>(assets->GetAssetPath("ReYunConfig.json"));
    // Leaving here means no subscriptions and no SDK calls, and the stored queue stays as it is.
    if (!ReadConfig(asset ? asset->Text() : "")) co_return;

    LoadEvents();
    Resubscribe(GamePlayEventNames::EVENT_GAME_USER_LOGIN_SUCCESS, Core::Bind(this, &Self::OnGameLogin));
    Resubscribe(GamePlayEventNames::EVENT_GAME_USER_PURCHASE_SUCCESS, Core::Bind(this, &Self::OnGameIapSuccess));
    Resubscribe(GamePlayEventNames::EVENT_PLAY_AD, Core::Bind(this, &Self::OnPlayAd));
    Sdk()->SetLogging(false);
    // In the editor the handlers are subscribed but the SDK is not initialised or declared ready,
    // so posted events just gather in the stored queue.
    if (IsEditor()) co_return;

    const Parameters parameters = ReYunUtil::getBaseParameters();
    // `value()` cannot throw here, since ReadConfig returns true only when this app has a
    // non-empty key.
    const Host::IAttribution::Launch launch{.appKey = _config->GetAppKey().value(),
                                            .channel = ReYunUtil::GetRyChannelName(),
                                            .startupParameters = parameters,
                                            .installParameters = parameters};
    // Set before both initialisation calls, so that an early answer already finds its receiver.
    Sdk()->SetCallbacks({&OnAttibutionCallback, &OnReyunOnOaidReady, &OnDeeplinkCallback});
    Sdk()->PreInitialize(launch.appKey);
    co_await Host::Delay(300ms);

    VelkoLog::Log("### ReYun init GetRYAppId:*** channelName:" + launch.channel +
                  " tempParams:" + AsText(parameters, Nulls::Omit));
    Sdk()->Initialize(launch);
    // None of the callbacks above sets `sdkReady`; this timer ends the queueing.
    VelkoAblilty::TimerAbility()->Execute(Core::Bind(this, &Self::OnSdkReady), 10, 1, false, 1);
}

bool Self::ReadConfig(const std::string& text) {
    if (text.empty()) {
        VelkoLog::LogError("ReYunConfig is not exist");
    } else {
        try {
            _config = Core::Json::Deserialize<ReYunConfigData>(text);
        } catch (const Core::Error&) {
            // The text holds the app keys, and a failed conversion may quote it.
            VelkoLog::LogError(Core::Format("ReYunConfig prase failed!:({0} bytes)", text.size()));
        }
    }
    // GetAppKey gives none both for a missing entry and for an entry with an empty key. The second
    // case needs this check, because IfEnable asks just whether the entry exists and would be
    // true.
    if (_config && !_config->GetAppKey()) {
        VelkoLog::LogError("ReYunConfig appkey is null");
        return false;
    }
    if (!IfEnable()) VelkoLog::Log("ReYun is not Enable");
    return IfEnable();
}

void Self::OnSdkReady(int32_t /*count*/) {
    // The flag comes first, so that events posted from now on skip the queue. The device id goes
    // to the analytics before the flush, so that the mirrored events of the queue already carry
    // it.
    sdkReady = true;
    RefreshTgaSuperProperty();
    FlushEventQueue();
}

void Self::RefreshTgaSuperProperty() {
    if (IsEditor()) return;
    Core::Guarded([] {
        const Parameters device{{"tio_id", Sdk()->DeviceId()}};
        VelkoAblilty::ReportAbility()->UserSet(device);
        VelkoAblilty::ReportAbility()->SetSuperProperties(device);
    });
}

void Self::PostEvent(const ReYunEvent& event) {
    if (!sdkReady) {
        // Stored at once with each new event, so that the queue survives the end of the app.
        eventCaches.push_back(event);
        SaveEvents();
    } else if (event.delayMilSec <= 0) {
        SendEvent(event);
    } else {
        const float seconds = static_cast<float>(event.delayMilSec) / 1000;
        // The callback carries its own copy of the event, because the caller's is gone when the
        // timer fires. A delay of 150 becomes 0.15 s.
        VelkoAblilty::TimerAbility()->Execute([event](int32_t /*count*/) { SendEvent(event); }, seconds, 1, false, 1);
    }
}

void Self::SendEvent(const ReYunEvent& event) {
    if (IsEditor()) return;
    // An event without data, such as EVENT_DAY1_RETENTION, is read as one with default values.
    const ReYunAppEventAllData data = event.data.value_or(ReYunAppEventAllData());
    const std::string uid = data.uid.value_or("");
    if (event.eventName == EVENT_PURCHASE) {
        SendPurchase(data, event.tempParams);
    } else if (event.eventName == EVENT_LOGIN_SERVER_NEW_USER) {
        // These steps run unguarded: the first failure skips the rest and reaches the caller, and
        // FlushEventQueue then keeps the event.
        Sdk()->ReportEvent("event_1", event.tempParams);
        Sdk()->ReportRegistration(uid, event.tempParams);
        track_reyun_new_user(uid);
    } else if (event.eventName == EVENT_LOGIN_SERVER_LOGIN) {
        const std::string channel = ReYunUtil::GetRyChannelName();
        Sdk()->ReportLogin(uid, channel, event.tempParams);
        track_reyun_login(uid, channel, event.tempParams);
    } else if (event.eventName == EVENT_APP_END) {
        Sdk()->ReportDuration(data.appRuntime, event.tempParams);
    } else {
        SendCustom(event);
    }
}

void Self::FlushEventQueue() {
    bool anySent = false;
    // The member is emptied first and the loop runs over the old contents, because pushing a
    // failed event back into the vector being iterated would invalidate the loop. With A, B and C
    // queued and B failing, the queue ends as B alone.
    for (ReYunEvent& event : std::exchange(eventCaches, {})) {
        if (Core::Guarded([&] { SendEvent(event); })) {
            anySent = true;
        } else {
            eventCaches.push_back(std::move(event));
        }
    }
    // If nothing was sent, the queue holds the same events as before and the stored copy is still
    // right.
    if (anySent) SaveEvents();
}

void Self::SaveEvents() const {
    Core::Guarded(
        [&] {
            // Serialised before the preferences are touched, so a failure here leaves the former
            // text in place.
            const std::string json = Core::Json::Serialize(eventCaches);
            EncryptedPrefs::SetString(KEY_SAVED_EVENTS, json);
            EncryptedPrefs::Save();
            VelkoLog::Log("ReYun", "### ReYun Save Events: " + json);
        },
        [](const std::exception& failure) {
            VelkoLog::LogErrorFormat("### ReYun Save Events exception: {0}", failure);
        });
}

void Self::LoadEvents() {
    eventCaches.clear();
    Core::Guarded(
        [&] {
            const std::string json = EncryptedPrefs::GetString(KEY_SAVED_EVENTS, "");
            // Text that cannot be read leaves the queue empty, as it was cleared above.
            if (!json.empty()) eventCaches = Core::Json::Deserialize<std::vector<ReYunEvent>>(json);
        },
        [](const std::exception& failure) {
            VelkoLog::LogErrorFormat("### ReYun Load Events exception: {0}", failure);
        });
}

void Self::OnGameLogin(const std::string& /*eventName*/, const Core::Value& data) {
    VelkoLog::LogWarning("[wx] reyun OnGameLogin:" + Core::Json::Write(data));
    const auto* player = data.TryAs<Base::CpPlayerData>();
    if (!player) return;

    const ReYunAppEventAllData user{.uid = player->userId};
    if (player->isNew) PostEvent(MakeEvent(EVENT_LOGIN_SERVER_NEW_USER, {}, 0, user));
    PostEvent(MakeEvent(EVENT_LOGIN_SERVER_LOGIN, {}, 0, user));

    const int32_t days = player->loginDays;
    // The preferences hold the highest day count reported so far, so further logins on the same
    // day report nothing. With 3 stored, a login on day 3 ends here, while one on day 4 stores 4
    // and goes on.
    if (days <= 0 || days <= EncryptedPrefs::GetLong(KEY_TRACK_DAYCOUNT, 0)) return;
    EncryptedPrefs::SetLong(KEY_TRACK_DAYCOUNT, days);
    PostEvent(MakeEvent(EVENT_LOGIN_DAYS, {{"param4", days}}, 0, ReYunAppEventAllData{.loginDays = days}));
    // Day 2 thus gives two events: the day count in the common slot and this one in "event_2".
    if (days == 2) PostEvent(MakeEvent(EVENT_DAY1_RETENTION));
}

void Self::OnGameIapSuccess(const std::string& /*eventName*/, const Core::Value& data) {
    const auto* purchase = data.TryAs<GameUserPurchaseSuccesData>();
    if (!purchase) return;
    VelkoLog::Log("### ReYun OnPayValidatinoSuccess:" + Core::Json::Write(data));
    if (purchase->price <= 0) {
        return VelkoLog::LogFormat("### reyun purchase storeId:{0} productName:{1} failed item price is lower than 1",
                                   purchase->storeId, purchase->productName);
    }

    const Parameters order{{"param4", purchase->price}, {"param5", purchase->oderId}};
    const ReYunAppEventAllData payment{.orderId = purchase->oderId,
                                       .productId = purchase->storeId,
                                       .currencyType = "CNY",
                                       .price = purchase->price,
                                       .count = 1,
                                       .channel = purchase->payType};
    // Guarded, so that a failure to post the payment does not hold back the events below.
    Core::Guarded(
        [&] { PostEvent(MakeEvent(EVENT_PURCHASE, order, 0, payment)); },
        [](const std::exception& failure) { VelkoLog::LogFormat("### ReYun post purchase fail:{0}", failure); });

    const int64_t before = purchase->beforeTotalPurchaseCount;
    // The keys mean something else than in `order`: "param4" is the number of this purchase and
    // "param5" its price, not price and order id. After 4 earlier purchases "param4" is 5.
    const Parameters counted{{"param4", Core::WrappingAdd(before, 1)}, {"param5", purchase->price}};
    VelkoLog::LogFormat("### ReYun beforeTotalPurchaseCount:{0}", before);
    if (before == 0) {
        // The delays spread one purchase's events once the SDK is ready: the payment goes at once,
        // this one after 100 ms, the count event after 180 ms and the thresholds after 150 to 300
        // ms.
        PostEvent(MakeEvent(EVENT_FIRST_IAP, order, 100));
        VelkoLog::Log("### ReYun post 1 done");
    } else {
        // Reached for each later purchase, not just the second; "param4" tells which one it is.
        VelkoLog::Log("### ReYun post 2 start");
        Core::Guarded(
            [&] { PostEvent(MakeEvent(EVENT_SECOND_IAP, counted, 100)); },
            [](const std::exception& failure) { VelkoLog::LogWarningFormat("### ReYun post 2 error:{0}", failure); });
        VelkoLog::Log("### ReYun post 2 done");
    }
    PostThresholds(*purchase);
    if (const char* name = CountEventOf(before, purchase->loginDays)) PostEvent(MakeEvent(name, counted, 180));
}

void Self::PostThresholds(const GameUserPurchaseSuccesData& purchase) {
    // Must stay in ascending order, because the loop returns at the first amount that is not
    // exceeded.
    constexpr struct {
        int64_t amount;
        const char* eventName;
        const char* counter;
        int32_t delayMilSec;
    } thresholds[] = {{6, EVENT_IAP_6, KEY_IAP_LEVEL_6, 150},
                      {12, EVENT_IAP_12, KEY_IAP_LEVEL_12, 200},
                      {48, EVENT_IAP_48, KEY_IAP_LEVEL_48, 250},
                      {68, EVENT_IAP_68, KEY_IAP_LEVEL_68, 300}};

    // The service counts every purchase beyond a threshold, not only the one that passes it.
    for (const auto& threshold : thresholds) {
        // The total including this purchase must exceed the amount; reaching it is not enough.
        // With 5 spent before and a price of 6, 5 is above 6 - 6 = 0, so EVENT_IAP_6 is posted,
        // but not above 12 - 6 = 6, so the loop ends. With 0 before and a price of 6 nothing is
        // posted.
        if (purchase.beforeTotalCostAmount <= threshold.amount - purchase.price) return;
        const std::string key = purchase.userId + "_" + threshold.counter;
        const int64_t reported = EncryptedPrefs::GetLong(key, 0);
        // "param4" is the number of earlier reports for this player and threshold, so the first
        // one carries 0. The counter rises once the event is posted, even if it merely waits in
        // the queue.
        PostEvent(
            MakeEvent(threshold.eventName, {{"param4", reported}, {"param5", purchase.price}}, threshold.delayMilSec));
        EncryptedPrefs::SetLong(key, Core::WrappingAdd(reported, 1));
    }
}

// Calls the SDK directly instead of PostEvent, so this report is neither queued nor mirrored.
void Self::OnPlayAd(const std::string& /*eventName*/, const Core::Value& /*data*/) {
    // The service has always had this in the slot of the first purchase.
    Sdk()->ReportEvent("event_3", ReYunUtil::getBaseParameters());
}

void Self::OnAttibutionCallback(const std::string& result, int32_t status) {
    VelkoLog::LogFormat("#reyun OnAttibutionCallback({0}, {1})", result, status);
    // The raw answer goes out before it is parsed, so listeners get it even when it turns out
    // unreadable.
    CustomEvent::VelkoEventDispatch::Send("event.reyun.att", result);
    Attempt([&] { Track("reyun_att", {{"info", result}}); });

    const auto analytics = VelkoAblilty::ReportAbility();
    if (status == 404 || result.empty()) {
        return analytics->SetSuperProperties(
            {{"reyun_spreadname", "404"}, {"reyun_channel", "404"}, {"reyun_csite", "404"}});
    }
    Core::Guarded(
        [&] {
            const Parameters answer = Core::Json::Deserialize<Parameters>(result);
            const Core::Value* info = answer.Find("info");
            // A readable answer without "info" is recorded whole, and no campaign properties are
            // set.
            if (!info || info->IsNone()) return Track("ry_attribution", {{"result", result}, {"status", status}});
            auto campaign = info->To<Parameters>();
            for (const std::string field : {"spreadname", "channel", "csite"}) {
                const auto text = campaign[field].To<std::string>();
                // An empty field is skipped, so it does not put a blank into the property.
                if (!text.empty()) analytics->SetSuperProperties({{"reyun_" + field, text}});
            }
        },
        [&](const std::exception& failure) {
            Core::Console::Log(Core::Describe(failure));
            Track("ry_attribution_error", {{"result", result}, {"status", status}, {"errorMsg", failure.what()}});
        });
}

void Self::OnReyunOnOaidReady(const std::string& oaid) { VelkoLog::Log("### ReYun OnOaidReady(" + oaid + ")"); }
void Self::OnDeeplinkCallback(const std::string& message) { VelkoLog::Log("OnDeeplinkCallback(" + message + ")"); }

}  // namespace Velko::Adapters
