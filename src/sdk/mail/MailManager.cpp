/*
 * Talks to the mail service about mails, announcements, gift codes, videos and shares, and keeps
 * the latest answers in memory. A request takes fresh client data, which also refreshes the
 * setting, and goes out through Read or SendWhenClear, or directly for a deletion. Its reply
 * passes through Handled, which settles on one code, lets the operation's handler update the
 * caches, and then calls the caller back. The caches hold shared pointers, so marking a cached
 * mail as read also changes it for a caller who kept it. Init comes before the requests, because
 * one without a server address is refused.
 */
#include "sdk/mail/MailManager.h"

#include <algorithm>

#include "core/Console.h"
#include "host/system/Application.h"
#include "host/system/SystemInfo.h"
#include "sdk/mail/VelkoMailEventDispatch.h"
#include "sdk/tool/MaskSecrets.h"
#include "sdk/tool/VelkoLog.h"
#include "sdk/tool/VelkoTrackHelp.h"

template class Velko::VelkoComponentManager<Velko::Mail::MailManager>;

namespace Velko::Mail {
namespace {

using Http::HTTPMethodType;
using Request = MailManager::Request;

/// How an exchange ended, as an operation's handler sees it.
template <class T>
struct Outcome {
    [[nodiscard]] bool Succeeded() const { return code == 0; }

    std::shared_ptr<T> data;
    // Kept beside the final code because GetMailList judges by the transport alone.
    int32_t transportCode;
    int32_t code;  ///< What the caller is told.
};

template <class T>
using Reply = Http::HttpResponseEvent<MailResponse<T>>;

/// Has `handle` update the caches and make the result, and then calls back.
template <class T, class Result>
Reply<T> Handled(MailManager::Callback<Result> callback, auto handle) {
    return [=](const std::shared_ptr<MailResponse<T>>& body, const std::string& message, int32_t transportCode) {
        const auto answer = Http::Credible(body, transportCode);
        // The answer's own code wins over the transport's. An answer with code 7 tells the caller
        // 7; with no credible answer and transport code 4, the caller is told 4 and the data is
        // null.
        const int32_t code = answer ? answer->code : transportCode;
        // The handler runs even without a callback, because it is what keeps the caches up to
        // date. It also runs after a failure, so each handler must cope with null data.
        const std::shared_ptr<Result> result = handle(Outcome<T>{answer ? answer->data : nullptr, transportCode, code});
        if (!callback) return;
        // An exception from the caller's code is logged here and does not reach the HTTP client.
        // The handler above is outside this guard.
        Core::Guarded([&] { callback(result, message, code); },
                      [&](const std::exception& failure) {
                          VelkoLog::LogException(
                              MailHttpManager::LogTag,
                              Core::Format("errorCode = {0}, errorMsg:{1}", code, MaskSecrets(message)), failure);
                      });
    };
}

template <class T>
Reply<T> PassedTo(MailManager::Callback<T> callback) {
    return Handled<T>(std::move(callback), [](const Outcome<T>& outcome) { return outcome.data; });
}

/// Refreshes the setting, and so comes before anything else of it is read.
MailRequest ForUser() {
    // The client data must be fetched in a statement of its own. Inside the braces below, the user
    // id would be read first, and could still come from the setting that this call replaces.
    MailClientData clientData = MailManager::GetReqClientData();
    return {MailManager::Setting()->userId, std::move(clientData)};
}

void AddKeywords(MailRequestPath& path, const MailClientData& fields) {
    // A value that cannot be written as JSON is sent as an empty keyword, so the key still appears
    // in the address.
    for (const auto& [key, value] : fields) path.AddKeyword(key, DataConvert::ToJson(value).value_or(""));
}

/// Before `MailManager::Init` the setting has no server. A request then fails in the next frame, as any other does,
/// with code 4 and a message that says so; the line that it logs names the path.
template <class T>
std::optional<Request> RefusedWithoutServer(const char* path, HTTPMethodType method, Reply<T>& reply) {
    // An empty result tells the caller to go on. The reply is taken by reference and moved from
    // only on refusal, so the caller can still use it here.
    if (!MailManager::ServerUrl().empty()) return std::nullopt;
    constexpr const char* cause =
        "The mail service has no server address: call MailManager::Init, with the setting's serverUrl, before any "
        "request.";
    VelkoLog::LogErrorFormat(VelkoLog::Tagged(MailHttpManager::LogTag), "{0} {1}: {2}", method, path, cause);
    Request request = MailHttpManager::Instance()->CreatRequest<MailResponse<T>>(path, method, {}, std::move(reply));
    // The request is never started. The error goes to the reply it was made with, so the caller's
    // callback hears of it in the usual way.
    request->ThrowError(cause);
    return request;
}

template <class T>
Request Read(const char* path, const MailRequest& body, Reply<T> reply) {
    // The same read goes out as a GET with its fields in the address, or as a POST with them in
    // the body. The switch is read again for every request.
    const HTTPMethodType method = MailManager::allReadUseGet ? HTTPMethodType::GET : HTTPMethodType::POST;
    if (auto refused = RefusedWithoutServer(path, method, reply)) return *refused;
    MailRequestPath url(path);
    if (!MailManager::allReadUseGet) {
        return MailHttpManager::Instance()->StartPost(url.GetRequestUrl(), Core::Value::Box(body), std::move(reply));
    }
    // A missing user id is sent as an empty keyword here, as a query has no null.
    url.AddKeyword("userId", body.userId.value_or(""));
    AddKeywords(url, body.clientData);
    return MailHttpManager::Instance()->StartGetResponse(url.GetRequestUrl(), {}, std::move(reply));
}

template <class T, class Body>
Request SendWhenClear(const char* path, Body body, Reply<T> reply, HTTPMethodType method = HTTPMethodType::POST) {
    // The arguments are already built by now, and building them refreshed the setting, so the
    // check sees the current server address.
    if (auto refused = RefusedWithoutServer(path, method, reply)) return *refused;
    return MailHttpManager::Instance()->StartRequest_Wait(MailRequestPath(path).GetRequestUrl(), method,
                                                          Core::Value::Box(std::move(body)), std::move(reply));
}

template <class T>
void DropNulls(List<T>& items) {
    // Code further down, such as CountUnread and the loops that mark entries as read, follows the
    // pointers unchecked. Lists from the server therefore pass through here before they are
    // stored.
    std::erase(items, nullptr);
}

template <class T>
std::shared_ptr<T> Cached(const Core::OrderedMap<std::string, std::shared_ptr<T>>& cache, std::string_view id) {
    // The pointer shares the cached object, so a change made through it shows in the cache. An
    // unknown id gives null.
    const auto* found = cache.Find(id);
    return found ? *found : nullptr;
}

template <class T>
int32_t CountUnread(const List<T>& items) {
    // The projection follows each pointer, so the list must hold no nulls.
    return static_cast<int32_t>(std::ranges::count(items, false, &T::readed));
}

}  // namespace

VELKO_DESCRIBE(MailManager, VelkoComponentManagerBase) {}

bool MailManager::allReadUseGet = false;
// The event is never deleted, so handlers can still be added or removed while other statics are
// being destroyed.
MailSettingEvent& MailManager::UpdateSettingDataEvent = *new MailSettingEvent;

MailRequestPath::MailRequestPath(std::string path) : RequestPathObjectBase(MailManager::ServerUrl(), std::move(path)) {}

void MailSettingEvent::Add(Handler handler) {
    if (handler) m_handlers.push_back(std::move(handler));
}

void MailSettingEvent::Remove(const Handler& handler) {
    // The search runs from the back, so of equal handlers the one added last goes: from A, B, A,
    // removing A leaves A, B. A reverse iterator's base is one place past its element, hence the
    // step back before the erase.
    const auto last = std::find(m_handlers.rbegin(), m_handlers.rend(), handler);
    if (last != m_handlers.rend()) m_handlers.erase(last.base() - 1);
}

std::shared_ptr<MailSetting> MailSettingEvent::operator()() const {
    std::shared_ptr<MailSetting> setting;
    // The loop runs over a copy, so that a handler may add or remove handlers while it is called.
    for (const Handler& handler : std::vector(m_handlers)) {
        // Handlers whose target is gone are skipped. Of the others the last one called decides,
        // even if it returns null.
        if (handler.IsAlive()) setting = handler();
    }
    return setting;
}

// The setting and the client data

void MailManager::Init(const MailSetting& setting) {
    MailManager& self = *Instance();
    // Only the first call takes the whole setting. A later one changes the user id alone and sends
    // no notice, so a new server address or language given there has no effect.
    if (std::exchange(self.isInited, true)) {
        self._Setting->userId = setting.userId;
        return;
    }
    self._Setting->Copy(setting);
    if (setting.serverUrl.ends_with('/')) {
        VelkoLog::LogWarningFormat(VelkoLog::Tagged(MailHttpManager::LogTag),
                                   "The mail server's address \"{0}\" ends in \"/\", so that requests go to "
                                   "\"//api/...\", which a server may not know: give it without the last \"/\".",
                                   setting.serverUrl);
    }
    const MailClientData fields{{"protocolVersion", setting.netVersion},
                                {"appLanguage", setting.appLanguage},
                                {"deviceId", Host::SystemInfo::DeviceUniqueIdentifier()},
                                {"appVersion", Host::Application::Version()},
                                {"osVersion", Host::SystemInfo::OperatingSystem()},
                                {"systemLanguage", Host::SystemInfo::SystemLanguage()},
                                {"appBundle", Host::Application::Identifier()},
                                {"deviceModel", Host::SystemInfo::DeviceModel()}};
    // A custom field set earlier under one of these keys is overwritten.
    for (const auto& [key, value] : fields) self.customClientData.Set(key, value);
    // The notice comes last, so that a listener finds the setting and the client data filled in.
    VelkoMailEventDispatch::Send(VelkoMailNoticeType::velkomail_init);
}

void MailManager::SetCustomField(std::string key, Core::Value value) {
    // An empty value is ignored, so this cannot be used to clear a field that was set before.
    if (!value.IsNone()) Instance()->customClientData.Set(std::move(key), std::move(value));
}

MailClientData MailManager::GetReqClientData() {
    // The game may supply a whole new setting before each request. Null keeps the present one.
    if (auto current = UpdateSettingDataEvent()) Instance()->_Setting = std::move(current);
    // These two follow the setting, which may just have been replaced. The device fields keep
    // their values from Init.
    SetCustomField("protocolVersion", Setting()->netVersion);
    SetCustomField("appLanguage", Setting()->appLanguage);
    // The filter below works on a copy, so the stored fields are untouched.
    MailClientData fields = Instance()->customClientData;
    // Init stores its fields without the check in SetCustomField, so empty ones are possible and
    // are left out here.
    fields.RemoveIf([](const auto& field) { return field.second.IsNone(); });
    return fields;
}

void MailManager::PushClientDataToPath(MailRequestPath& path) { AddKeywords(path, GetReqClientData()); }

// Mails

Request MailManager::GetMailList(Callback<List<MailData>> callback) {
    const auto handle = [](const Outcome<GetMailListResponse>& outcome) -> std::shared_ptr<List<MailData>> {
        // On this path the cache is not touched, so the mails of the last good answer stay
        // available.
        if (outcome.transportCode != 0 || !outcome.data || !outcome.data->mails) return nullptr;
        Instance()->OnGetMailList(*outcome.data->mails);
        // The result points at the list inside the response and shares ownership of the whole
        // response, so the list stays valid without being copied.
        return {outcome.data, &*outcome.data->mails};
    };
    return Read("api/v1/mails/list", ForUser(), Handled<GetMailListResponse>(std::move(callback), handle));
}

void MailManager::OnGetMailList(List<MailData>& mails) {
    // The new list replaces the old one completely: a mail that the server no longer sends leaves
    // the cache, though callers who hold it keep their object.
    mailMap.Clear();
    // The list is cleaned in place, before the loop follows its pointers. The caller later gets
    // this same list, also without nulls.
    DropNulls(mails);
    for (const auto& mail : mails) {
        DropNulls(mail->rewards);
        AddMailToCache(mail);
    }
}

Request MailManager::GetMailReward(std::vector<std::string> mailIds, Callback<std::vector<MailRewardObject>> callback) {
    // The ids are copied into the handler because the originals are moved into the request body
    // below.
    const auto handle = [mailIds](const Outcome<GetMailRewardResponse>& outcome) {
        auto claimed = std::make_shared<std::vector<MailRewardObject>>();
        // A failure gives an empty list, not null, so the caller can loop over the result without
        // a check.
        if (!outcome.Succeeded() || !outcome.data) return claimed;
        for (size_t i = 0; i < outcome.data->rewards.size(); ++i) {
            const auto& entry = outcome.data->rewards[i];
            // Rewards are matched to the requested ids by position, so a null entry is skipped and
            // not erased. With ids a, b, c and rewards x, null, z, the last is at index 2 and
            // belongs to c; erasing the null would give it to b.
            if (!entry) continue;
            claimed->push_back({.code = entry->code,
                                .mail = i < mailIds.size() ? Instance()->MarkCacheMailReward(mailIds[i]) : nullptr,
                                .rewards = entry->data ? entry->data->customRewards : std::nullopt});
        }
        return claimed;
    };
    return SendWhenClear("api/v1/mails/reward/receive", GetMailRewardRequest{ForUser(), std::move(mailIds)},
                         Handled<GetMailRewardResponse>(std::move(callback), handle));
}

Request MailManager::MarkMailAsRead(std::string mailId, int32_t mailScope, Callback<MailData> callback) {
    const auto handle = [mailId](const Outcome<MailMarkReadResponse>& outcome) {
        // Null can mean that the request failed or that the mail is not cached, and the code
        // passed with it tells which.
        return outcome.Succeeded() ? Instance()->MarkCacheMailRead(mailId) : nullptr;
    };
    return SendWhenClear("api/v1/mails/read", MailOpenRequest{ForUser(), std::move(mailId), mailScope},
                         Handled<MailMarkReadResponse>(std::move(callback), handle), HTTPMethodType::PATCH);
}

Request MailManager::DeleteMails(std::vector<std::string> mailIds, Callback<MailsDeleteResponse> callback) {
    // The body is built before the server check, because building it refreshes the setting from
    // which the address comes.
    const MailsDeleteRequest body{ForUser(), std::move(mailIds)};
    auto reply = PassedTo(std::move(callback));
    if (auto refused = RefusedWithoutServer("api/v1/mails", HTTPMethodType::DELETE, reply)) return *refused;
    return MailHttpManager::Instance()->StartDeleteSend(MailRequestPath("api/v1/mails").GetRequestUrl(),
                                                        Core::Value::Box(body), std::move(reply));
}

void MailManager::AddMailToCache(const std::shared_ptr<MailData>& mail) {
    // A mail with the same id is replaced, not merged.
    if (mail) mailMap.Set(mail->mailId, mail);
}

std::shared_ptr<MailData> MailManager::GetMailDataFromCache(std::string_view mailId) {
    return Cached(Instance()->mailMap, mailId);
}

std::shared_ptr<MailData> MailManager::MarkCacheMailRead(std::string_view mailId) {
    auto mail = Cached(mailMap, mailId);
    if (mail) mail->readed = true;
    return mail;
}

std::shared_ptr<MailData> MailManager::MarkCacheMailReward(std::string_view mailId) {
    auto mail = Cached(mailMap, mailId);
    if (mail) mail->claimed = true;
    return mail;
}

// Announcements

Request MailManager::GetAnnouncements(Callback<AnnouncementsResponse> callback) {
    const auto handle = [](const Outcome<AnnouncementsResponse>& outcome) {
        // A failed request passes null here, which empties the caches. This differs from
        // GetMailList, which keeps its old entries.
        Instance()->OnGetAnnouncements(outcome.data.get());
        return outcome.data;
    };
    return Read("api/v1/announcements/list", ForUser(), Handled<AnnouncementsResponse>(std::move(callback), handle));
}

void MailManager::OnGetAnnouncements(AnnouncementsResponse* answer) {
    announcementMap.Clear();
    bannerList.clear();
    if (!answer) return;
    DropNulls(answer->announcements);
    DropNulls(answer->banners);
    for (const auto& announcement : answer->announcements) AddAnnouncementToCache(announcement);
    // The list is copied but the banners are shared with the answer that the caller receives.
    bannerList = answer->banners;
}

Request MailManager::MarkAnnouncementAsRead(std::string announcementId, Callback<MarkAnnouncementResponse> callback) {
    const auto handle = [announcementId](const Outcome<MarkAnnouncementResponse>& outcome) {
        // The caller gets the cached announcement as the answer's item, so both sides see the same
        // object. If it is not cached, the answer is passed on as it came.
        if (const auto cached = GetAnnouncementFromCache(announcementId); cached && outcome.data) {
            cached->readed = outcome.Succeeded();
            outcome.data->item = cached;
        }
        return outcome.data;
    };
    return SendWhenClear("api/v1/announcements/read", MarkAnnouncementsRequest{ForUser(), std::move(announcementId)},
                         Handled<MarkAnnouncementResponse>(std::move(callback), handle));
}

Request MailManager::MarkAllAnnouncementAsRead(Callback<MarkAnnouncementResponse> callback) {
    MarkAnnouncementListRequest body{ForUser(), {}};
    for (const auto& [id, announcement] : announcementMap) {
        // The exchange marks the announcement as read and returns the old mark, so only ids that
        // were unread are sent. With a read and b unread, the list is just b. The marks are set
        // before the request goes out and are not taken back if it fails.
        if (!std::exchange(announcement->readed, true)) body.announcementIds.push_back(id);
    }
    return SendWhenClear("api/v1/announcements/batch/read", std::move(body), PassedTo(std::move(callback)));
}

void MailManager::AddAnnouncementToCache(const std::shared_ptr<AnnouncementObject>& announcement) {
    if (announcement) announcementMap.Set(announcement->announcementId, announcement);
}

void MailManager::AddBannerToCache(const std::shared_ptr<BannerObject>& banner) {
    // Banners are compared by pointer, so a second object with the same content is added as well.
    if (banner && std::ranges::find(bannerList, banner) == bannerList.end()) bannerList.push_back(banner);
}

List<AnnouncementObject> MailManager::GetAnnouncementList() const {
    List<AnnouncementObject> all;
    // The list is new with each call, but its announcements are the cached ones.
    for (const auto& [id, announcement] : announcementMap) all.push_back(announcement);
    return all;
}

int32_t MailManager::GetNewAnnouncementCount() const { return CountUnread(GetAnnouncementList()); }

std::shared_ptr<AnnouncementObject> MailManager::GetAnnouncementFromCache(std::string_view announcementId) {
    return Cached(Instance()->announcementMap, announcementId);
}

// Configuration

Request MailManager::GetConfig(Callback<GetConfigResponse> callback) {
    // The configuration does not depend on a user, so the user id is left unset. GetReqClientData
    // still refreshes the setting.
    return Read("api/v1/config", GetConfigRequest{{.clientData = GetReqClientData()}}, PassedTo(std::move(callback)));
}

Request MailManager::GetABTestConfig(Callback<ABTestResponse> callback) {
    const auto handle = [](const Outcome<ABTestResponse>& outcome) {
        if (outcome.data) DropNulls(outcome.data->experiments);
        return outcome.data;
    };
    return Read("api/v1/abtest/experiments", ForUser(), Handled<ABTestResponse>(std::move(callback), handle));
}

// Gift codes, videos and shares

Request MailManager::RedeemCodeRequest(std::string giftCode, Callback<std::string> callback) {
    // The namespace is needed because the method's own name hides the request type inside the
    // class.
    return SendWhenClear("api/v1/giftcode/redeem", Mail::RedeemCodeRequest{ForUser(), std::move(giftCode)},
                         PassedTo(std::move(callback)));
}

Request MailManager::VideoRewardListRequest(Callback<VideoRewardResponse> callback) {
    const auto handle = [](const Outcome<VideoRewardResponse>& outcome) {
        if (outcome.data) DropNulls(outcome.data->videos);
        // A failure without data empties the list, so the count of new videos then falls to 0.
        Instance()->videoRewardList = outcome.data ? outcome.data->videos : List<VideoRewardBannerItem>();
        return outcome.data;
    };
    return SendWhenClear("api/v1/videos/list", VideosRequest{ForUser()},
                         Handled<VideoRewardResponse>(std::move(callback), handle));
}

Request MailManager::MarkAllVideoAsRead(Callback<VideoRewardResponse> callback) {
    MarkVideoListRequest body{ForUser(), {}};
    for (const auto& video : videoRewardList) {
        // As with announcements, the videos are marked at once and only the newly marked ones are
        // sent.
        if (!std::exchange(video->readed, true)) body.videoIds.push_back(video->videoId);
    }
    // The ids go out from the last video to the first: unread v1, v2, v3 are sent as v3, v2, v1.
    std::ranges::reverse(body.videoIds);
    const auto handle = [](const Outcome<VideoRewardResponse>& outcome) {
        // The answer's videos go to the caller only; the cached list stays as it is.
        if (outcome.data) DropNulls(outcome.data->videos);
        return outcome.data;
    };
    return SendWhenClear("api/v1/videos/batch/read", std::move(body),
                         Handled<VideoRewardResponse>(std::move(callback), handle));
}

int32_t MailManager::GetNewVideoCount() const { return CountUnread(videoRewardList); }

Request MailManager::GetShareInfoRequest(Callback<ShareInfoResponse> callback) {
    const auto handle = [](const Outcome<ShareInfoResponse>& outcome) {
        if (outcome.data && outcome.data->shareImg) DropNulls(outcome.data->shareImg->rewards);
        // Only a successful answer replaces the stored share info, so ShareRequest can go on using
        // the earlier one after a failure.
        if (outcome.data && outcome.Succeeded()) Instance()->mShareInfo = outcome.data;
        return outcome.data;
    };
    return SendWhenClear("api/v1/shares/list", ForUser(), Handled<ShareInfoResponse>(std::move(callback), handle));
}

Request MailManager::ShareRequest(Callback<ShareResponse> callback) {
    // Without share info there is nothing to report. The caller gets a null request, and its
    // callback is not called.
    if (!ShareImage()) return nullptr;
    // The id is copied because the share info may be replaced while the request is under way.
    const std::string shareId = ShareImage()->shareId;
    const auto handle = [shareId](const Outcome<ShareResponse>& outcome) {
        auto* image = Instance()->ShareImage();
        // The image is marked only if it is still the one that was shared. If s1 was sent and s2
        // has since been loaded, s2 stays unmarked.
        if (outcome.data && outcome.Succeeded() && image && image->shareId == shareId) image->shared = true;
        return outcome.data;
    };
    return SendWhenClear("api/v1/shares/share", MarkSharedRequest{ForUser(), shareId},
                         Handled<ShareResponse>(std::move(callback), handle));
}

void MailManager::Track(const std::string& action, const std::string& code, const std::string& message) const {
    if (isTrack) Tool::Track::VelkoTrackHelp::Track(MailHttpManager::LogTag, action, code, message);
}

}  // namespace Velko::Mail
