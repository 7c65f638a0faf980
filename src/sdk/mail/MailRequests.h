/*
 * Plain data shapes for what the client sends: the request structs derive from MailRequest, so the
 * user id and client data travel next to each one's own members. The record macro after a struct
 * lists its members for reflection, and a new member needs an entry there too. The structs check
 * nothing, so ids and scopes are taken as given.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/reflection/Reflection.h"

// The bodies of the mail service's requests. A member that is none is left out.
namespace Velko::Mail {

using MailClientData = Core::Value::Map;

struct MailRequest {
    // Starts as an empty string rather than none, so an untouched request still has the member;
    // assign std::nullopt to leave it out.
    std::optional<std::string> userId = "";
    MailClientData clientData;
};
VELKO_RECORD(MailRequest, userId, clientData)

struct GetMailRewardRequest : MailRequest {
    std::vector<std::string> mailIds;
};
VELKO_DERIVED_RECORD(GetMailRewardRequest, MailRequest, mailIds)

struct MailOpenRequest : MailRequest {
    std::string mailId;
    int32_t mailScope = 0;
};
VELKO_DERIVED_RECORD(MailOpenRequest, MailRequest, mailId, mailScope)

struct MailsDeleteRequest : MailRequest {
    std::vector<std::string> mails;
};
VELKO_DERIVED_RECORD(MailsDeleteRequest, MailRequest, mails)

struct AnnouncementsRequest : MailRequest {};
VELKO_DERIVED_RECORD(AnnouncementsRequest, MailRequest)

struct MarkAnnouncementsRequest : MailRequest {
    std::string announcementId;
};
VELKO_DERIVED_RECORD(MarkAnnouncementsRequest, MailRequest, announcementId)

struct MarkAnnouncementListRequest : MailRequest {
    std::vector<std::string> announcementIds;
};
VELKO_DERIVED_RECORD(MarkAnnouncementListRequest, MailRequest, announcementIds)

struct RedeemCodeRequest : MailRequest {
    std::string giftCode;
};
VELKO_DERIVED_RECORD(RedeemCodeRequest, MailRequest, giftCode)

struct VideosRequest : MailRequest {};
VELKO_DERIVED_RECORD(VideosRequest, MailRequest)

struct MarkVideoListRequest : MailRequest {
    std::vector<std::string> videoIds;
};
VELKO_DERIVED_RECORD(MarkVideoListRequest, MailRequest, videoIds)

struct GetConfigRequest : MailRequest {};
VELKO_DERIVED_RECORD(GetConfigRequest, MailRequest)

struct MarkSharedRequest : MailRequest {
    std::string shareId;
};
VELKO_DERIVED_RECORD(MarkSharedRequest, MailRequest, shareId)

struct UserData {
    std::string deviceId;
    std::string socialId;
    // A number with 0 as its default, unlike the text userId of MailRequest, so moving a value
    // between them takes a conversion.
    uint64_t userId = 0;
    uint64_t uRawId = 0;
};
VELKO_RECORD(UserData, deviceId, socialId, userId, uRawId)

}  // namespace Velko::Mail
