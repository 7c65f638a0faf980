#pragma once

#include <memory>
#include <string>
#include <vector>

#include "sdk/base/Track/TrackEvent.h"
#include "sdk/mail/MailHttpManager.h"
#include "sdk/mail/MailRequests.h"
#include "sdk/mail/MailResponses.h"
#include "sdk/mail/MailSetting.h"
#include "sdk/tool/Http/PathObject.h"

namespace Velko::Mail {

/// A path below the current setting's server.
class MailRequestPath : public Http::RequestPathObjectBase {
public:
    explicit MailRequestPath(std::string path);
};

/// Those who are asked for the current setting, in the order added. The last one's answer counts.
class MailSettingEvent {
public:
    using Handler = Core::Delegate<std::shared_ptr<MailSetting>()>;

    void Add(Handler handler);

    /// Removes the last equal handler.
    void Remove(const Handler& handler);

    /// Null without a handler.
    std::shared_ptr<MailSetting> operator()() const;

private:
    std::vector<Handler> m_handlers;
};

/// The client of the mail service, which also has announcements, gift codes, video and share rewards and experiments,
/// with caches of what it has fetched. Main thread only.
///
/// A callback gets the result, which may be null, the HTTP manager's message, and a code: the answer's own, or the
/// transport's when the exchange failed and no body has an error code. It may be empty; what it throws is logged.
/// The requests marked "waits" pass the gate of `MailHttpManager` first.
class MailManager : public VelkoComponentManager<MailManager>, public VelkoBase::Runtime::ISDKTrack {
    VELKO_CLASS(MailManager);

public:
    using Request = Http::HttpManagerBase::Request;
    template <class T>
    using Callback = Http::HttpResponseEvent<T>;

    static constexpr const char* SDKVersion = MailHttpManager::SDKVersion;

    /// Has mails, announcements, the configuration and experiments fetched with GET, and the client data in the query.
    static bool allReadUseGet;

    /// Asked before every request. An answer that is not null becomes the setting: that object, not a copy.
    static MailSettingEvent& UpdateSettingDataEvent;

    // The setting and the client data

    /// The first call takes the whole setting and sends "velkomail_init"; a later one takes only the user id.
    static void Init(const MailSetting& setting);
    [[nodiscard]] static std::shared_ptr<MailSetting> Setting() { return Instance()->_Setting; }
    [[nodiscard]] static std::string ServerUrl() { return Setting()->serverUrl; }

    /// Adds or replaces a member of every request's client data. None is ignored.
    static void SetCustomField(std::string key, Core::Value value);

    /// Refreshes the setting, and gives the client data in the order first set.
    [[nodiscard]] static MailClientData GetReqClientData();
    static void PushClientDataToPath(MailRequestPath& path);

    // Mails

    /// An answer with a list replaces the cache, whatever its own code.
    static Request GetMailList(Callback<List<MailData>> callback);

    /// Waits. The result is never null, and is empty after a failure.
    static Request GetMailReward(std::vector<std::string> mailIds, Callback<std::vector<MailRewardObject>> callback);

    /// Waits. The result is the cached mail.
    static Request MarkMailAsRead(std::string mailId, int32_t mailScope, Callback<MailData> callback);

    /// The cache keeps them until the next list.
    static Request DeleteMails(std::vector<std::string> mailIds, Callback<MailsDeleteResponse> callback);

    void AddMailToCache(const std::shared_ptr<MailData>& mail);

    /// Each gives null for a mail that is not cached.
    [[nodiscard]] static std::shared_ptr<MailData> GetMailDataFromCache(std::string_view mailId);
    std::shared_ptr<MailData> MarkCacheMailRead(std::string_view mailId);
    std::shared_ptr<MailData> MarkCacheMailReward(std::string_view mailId);

    // Announcements

    /// Replaces the cached announcements and banners, with nothing when it fails.
    static Request GetAnnouncements(Callback<AnnouncementsResponse> callback);

    /// Both wait. The second marks the cached announcements at once.
    static Request MarkAnnouncementAsRead(std::string announcementId, Callback<MarkAnnouncementResponse> callback);
    Request MarkAllAnnouncementAsRead(Callback<MarkAnnouncementResponse> callback);

    void AddAnnouncementToCache(const std::shared_ptr<AnnouncementObject>& announcement);
    void AddBannerToCache(const std::shared_ptr<BannerObject>& banner);
    [[nodiscard]] const List<BannerObject>& GetBannerList() const { return bannerList; }
    [[nodiscard]] List<AnnouncementObject> GetAnnouncementList() const;
    [[nodiscard]] int32_t GetNewAnnouncementCount() const;
    [[nodiscard]] static std::shared_ptr<AnnouncementObject> GetAnnouncementFromCache(std::string_view announcementId);

    // Configuration

    static Request GetConfig(Callback<GetConfigResponse> callback);
    static Request GetMaintenanceNotice(Callback<GetConfigResponse> callback) { return GetConfig(std::move(callback)); }
    static Request GetABTestConfig(Callback<ABTestResponse> callback);

    // Gift codes, videos and shares. All the requests wait.

    Request RedeemCodeRequest(std::string giftCode, Callback<std::string> callback);

    /// Replaces the cached videos, with nothing when it fails.
    Request VideoRewardListRequest(Callback<VideoRewardResponse> callback);

    /// Marks the cached videos at once.
    Request MarkAllVideoAsRead(Callback<VideoRewardResponse> callback);
    [[nodiscard]] const List<VideoRewardBannerItem>& GetVideoRewardList() const { return videoRewardList; }
    [[nodiscard]] int32_t GetNewVideoCount() const;

    Request GetShareInfoRequest(Callback<ShareInfoResponse> callback);

    /// Until a share has been fetched this gives null, sends nothing and never calls back.
    Request ShareRequest(Callback<ShareResponse> callback);
    [[nodiscard]] std::shared_ptr<ShareInfoResponse> GetShareInfo() const { return mShareInfo; }
    [[nodiscard]] bool IsShared() const { return ShareImage() && ShareImage()->shared; }

    // Tracking

    void SetTrack(bool track) { isTrack = track; }
    void Track(const std::string& action, const std::string& code, const std::string& message) const;

    bool isTrack = false;

private:
    [[nodiscard]] ShareInfoResponse::ShareInfo* ShareImage() const {
        return mShareInfo ? mShareInfo->shareImg.get() : nullptr;
    }
    void OnGetMailList(List<MailData>& mails);
    void OnGetAnnouncements(AnnouncementsResponse* answer);

    std::shared_ptr<MailSetting> _Setting = std::make_shared<MailSetting>();
    bool isInited = false;
    MailClientData customClientData;  ///< A field that is none only holds its place.
    Core::OrderedMap<std::string, std::shared_ptr<MailData>> mailMap;
    Core::OrderedMap<std::string, std::shared_ptr<AnnouncementObject>> announcementMap;
    List<BannerObject> bannerList;
    List<VideoRewardBannerItem> videoRewardList;
    std::shared_ptr<ShareInfoResponse> mShareInfo;
};

}  // namespace Velko::Mail

extern template class Velko::VelkoComponentManager<Velko::Mail::MailManager>;
