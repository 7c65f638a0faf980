/*
 * Data shapes that the mail service's answers are read into, with the record macros making their
 * members known to reflection. Most lists hold shared pointers, so a change to an item is seen by
 * everyone who holds it, and an item outlives the answer it came in. A member that nothing sets
 * keeps the default given here. MailRewardObject differs from the rest: it is a result for the
 * caller, joining one mail's code, the cached mail and a reward text.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tool/Http/BaseResponse.h"

// The mail service's answers. Their items are shared with the client's caches, and show what it marks later.
namespace Velko::Mail {

template <class T>
using MailResponse = Http::BaseResponse<T>;

/// In what the client hands out, no item is null.
template <class T>
using List = std::vector<std::shared_ptr<T>>;

// Mails

struct MailReward {
    std::string id;
    uint64_t count = 0;
    std::optional<std::string> extraData;
};
VELKO_RECORD(MailReward, id, count, extraData)

struct MailData {
    [[nodiscard]] bool isRead() const { return readed; }
    [[nodiscard]] bool isReward() const { return claimed; }

    std::string effectiveAt;
    std::string expireAt;
    std::string mailContent;
    std::string mailId;
    int32_t mailScope = 0;
    std::string mailTitle;
    int32_t mailType = 0;
    List<MailReward> rewards;
    std::string userId;
    bool readed = false;
    bool claimed = false;
    std::string rewardSource;
    std::string customJSONStr;
};
VELKO_RECORD(MailData, effectiveAt, expireAt, mailContent, mailId, mailScope, mailTitle, mailType, rewards, userId,
             readed, claimed, rewardSource, customJSONStr)

struct GetMailListResponse {
    // An empty list is not the same as none. MailManager::GetMailList replaces its cache when an
    // answer has a list, so an empty one, which is also the default, clears the cached mails,
    // while none leaves nothing to replace them with.
    std::optional<List<MailData>> mails = List<MailData>();
};
VELKO_RECORD(GetMailListResponse, mails)

struct GetMailRewardResponse {
    // Has no mail id, so its position is the only link to a mail. For mailIds {"a", "b"},
    // rewards[1] belongs to "b"; a none at index 0 still holds the place of "a", and dropping it
    // would pair the result of "b" with "a".
    struct RewardData {
        struct Data {
            std::optional<std::string> customRewards;
        };

        // A result that nothing fills in reads as -1, not 0.
        int32_t code = -1;
        std::optional<Data> data;
    };

    std::vector<std::optional<RewardData>> rewards;  ///< One for each requested mail, in their order.
};
VELKO_RECORD(GetMailRewardResponse::RewardData::Data, customRewards)
VELKO_RECORD(GetMailRewardResponse::RewardData, code, data)
VELKO_RECORD(GetMailRewardResponse, rewards)

/// The outcome of claiming one mail.
struct MailRewardObject {
    // Belongs to this mail alone, apart from the code that the callback gets for the whole
    // exchange.
    int32_t code = -1;
    std::shared_ptr<MailData> mail;  ///< Null when it is not cached.
    std::optional<std::string> rewards;
};
VELKO_RECORD(MailRewardObject, code, mail, rewards)

struct MailMarkReadResponse {};
// The body is empty, so MarkMailAsRead gives its caller the cached mail instead.
VELKO_RECORD(MailMarkReadResponse)

struct MailsDeleteResponse {};
// Names no mails, so a caller that needs the deleted ids must keep its own list.
VELKO_RECORD(MailsDeleteResponse)

// Announcements

struct AnnouncementObject {
    std::string announcementId;
    std::string title;
    std::string content;
    std::string effectiveAt;
    std::string expireAt;
    int64_t effectiveTimestamp = 0;
    int64_t expireTimestamp = 0;
    // Independent of readed in this record: setting one leaves the other as it was.
    bool isNew = false;
    bool readed = false;
    std::string customJsonData;
};
VELKO_RECORD(AnnouncementObject, announcementId, title, content, effectiveAt, expireAt, effectiveTimestamp,
             expireTimestamp, isNew, readed, customJsonData)

struct BannerObject {
    std::string description;
    std::string url;
    std::string jumpTo;
    int32_t jumpType = 0;
};
VELKO_RECORD(BannerObject, description, url, jumpTo, jumpType)

struct AnnouncementsResponse {
    List<AnnouncementObject> announcements;
    List<BannerObject> banners;
    Core::Value::Map customField;
};
VELKO_RECORD(AnnouncementsResponse, announcements, banners, customField)

struct MarkAnnouncementResponse {
    std::shared_ptr<AnnouncementObject> item;  ///< The client puts the cached announcement here.
};
VELKO_RECORD(MarkAnnouncementResponse, item)

// Configuration

struct GetConfigResponse {
    std::string jsonStr;
};
VELKO_RECORD(GetConfigResponse, jsonStr)

struct ABTestResponse {
    struct Experiment {
        std::string expName;
        std::string expId;
        std::string versionId;
        std::string versionName;
        // Held as text, so whoever uses the experiment has to parse it.
        std::string jsonStr;
    };

    List<Experiment> experiments;
};
VELKO_RECORD(ABTestResponse::Experiment, expName, expId, versionId, versionName, jsonStr)
VELKO_RECORD(ABTestResponse, experiments)

// Videos and shares

struct VideoRewardBannerItem {
    std::string videoId;
    std::string videoUrl;
    std::string imgUrl;
    // 32 bits wide, so at most 2147483647, whereas an announcement's timestamps have 64 bits.
    int32_t effectiveTimestamp = 0;
    int32_t expireTimestamp = 0;
    bool isNew = false;
    bool readed = false;
};
VELKO_RECORD(VideoRewardBannerItem, videoId, videoUrl, imgUrl, effectiveTimestamp, expireTimestamp, isNew, readed)

struct VideoRewardResponse {
    List<VideoRewardBannerItem> videos;
    Core::Value::Map customField;
};
VELKO_RECORD(VideoRewardResponse, videos, customField)

struct ShareInfoResponse {
    struct Reward {
        // Count is signed 32-bit and id is a number, where MailReward has an unsigned 64-bit count
        // and a text id, so code for one reward type does not fit the other unchanged.
        int32_t count = 0;
        std::string extraData;
        int32_t id = 0;
    };
    struct ShareInfo {
        std::string content;
        int32_t expireAt = 0;
        int32_t imgUploadAt = 0;
        std::string imgUrl;
        List<Reward> rewards;
        std::string shareId;
        // MailManager::IsShared reads this through shareImg, and gives false when no share is
        // cached or shareImg is null.
        bool shared = false;
        std::string title;
    };

    std::shared_ptr<ShareInfo> shareImg;  ///< May be null.
};
VELKO_RECORD(ShareInfoResponse::Reward, count, extraData, id)
VELKO_RECORD(ShareInfoResponse::ShareInfo, content, expireAt, imgUploadAt, imgUrl, rewards, shareId, shared, title)
VELKO_RECORD(ShareInfoResponse, shareImg)

struct ShareResponse {
    struct Data {};

    // Data has no members, so this tells only whether a data object is present.
    std::optional<Data> data;
};
VELKO_RECORD(ShareResponse::Data)
VELKO_RECORD(ShareResponse, data)

}  // namespace Velko::Mail
