/*
 * Answers the calls below "/api/v1/" from tables held in memory for each user. `Answer` turns a
 * request into an operation such as "POST mails/list"; the configuration is answered at once,
 * while the rest needs a user id, whose user `UserOf` finds or creates before `AnswerFor` matches
 * the operation against fixed strings. The helpers for marking and claiming change that user's
 * items in place. No lock guards the users, so requests must come one at a time.
 */
#include "backend/MailService.h"

#include "core/DateTime.h"

namespace Backend {
namespace {

using Items = Core::OrderedMap<std::string, Map>;

constexpr int NotClaimable = 1;

// Both times come from one reading of the clock, so a mail expires 2,592,000 seconds after it
// takes effect. Without gold the list of rewards is empty, and `Claim` turns such a mail down.
Map Mail(const std::string& userId, const char* id, const char* title, const char* content, int gold) {
    const Core::DateTime now = Core::DateTime::UtcNow();
    constexpr int month = 30 * 24 * 60 * 60;
    return {{"mailId", id},
            {"userId", userId},
            {"mailTitle", title},
            {"mailContent", content},
            {"mailScope", 1},
            {"mailType", 1},
            {"effectiveAt", now.ToString()},
            {"expireAt", now.AddSeconds(month).ToString()},
            {"rewards", gold > 0 ? List{Map{{"id", "gold"}, {"count", gold}}} : List()},
            {"readed", false},
            {"claimed", false}};
}

std::string Gold(const Value& count) { return Core::Json::Write(Map{{"gold", count}}); }

List AllOf(const Items& items) {
    List all;
    for (const auto& [id, item] : items) all.emplace_back(item);
    return all;
}

// Stops at the first unknown id with 404, but the items before it in the list stay marked. Marking
// an item twice changes nothing.
Response MarkRead(Items& items, const List& ids) {
    for (const Value& id : ids) {
        Map* item = items.Find(id.ToString());
        if (!item) return Refusal(404, "no such item");
        item->Set("readed", true);
    }
    return Success();
}

// Gives one outcome for each id, in the order asked, and a bad id does not fail the others. For a
// new user, "welcome", "welcome", "chat" gives code 0 with 100 gold, then 1 because it is claimed
// by then, then 1 because it holds no reward.
Response Claim(Items& mails, const List& ids) {
    List outcomes;
    for (const Value& id : ids) {
        Map* mail = mails.Find(id.ToString());
        if (!mail || mail->At("claimed").As<bool>() || mail->At("rewards").As<List>().empty()) {
            outcomes.emplace_back(Map{{"code", NotClaimable}});
            continue;
        }
        mail->Set("claimed", true);
        const Value& count = mail->At("rewards").As<List>().front()["count"];
        outcomes.emplace_back(Map{{"code", 0}, {"data", Map{{"customRewards", Gold(count)}}}});
    }
    return Success(Map{{"rewards", outcomes}});
}

}  // namespace

// Needs a path that begins with "/api/v1/", as the route in `AddServices` ensures: the prefix is
// cut off by length alone, and `substr` throws on a shorter path.
Response MailService::Answer(const Request& request) {
    return WithJsonBody(request, [&](const Value& body) {
        // A read may come as either, and is known by POST below.
        const std::string path = request.path.substr(std::string_view("/api/v1/").size());
        const bool isRead = path == "config" || path.ends_with("/list") || path == "abtest/experiments";
        // Folding GET into POST lets `AnswerFor` name each read once: GET mails/list becomes "POST
        // mails/list". Other paths keep the method they came with.
        const std::string operation = (isRead && request.method == "GET" ? "POST" : request.method) + ' ' + path;
        if (operation == "POST config") return Config();

        // The query wins over the body. An empty "userId=" in the query counts as given, so it is
        // refused even when the body names a user.
        const std::string userId = request.Query("userId").value_or(body["userId"].ToString());
        return userId.empty() ? Refusal(400, "userId is missing") : AnswerFor(UserOf(userId), operation, body);
    });
}

// Works on a copy, so that the time belongs to this answer alone and never settles in `m_config`.
Response MailService::Config() const {
    Map current = m_config;
    current.TryAdd("ServerTime", Core::DateTime::UtcNow().UnixSeconds());
    return Success(Map{{"jsonStr", Core::Json::Write(current)}});
}

// The first request with an id creates and fills its user; later ones find it as they left it, so
// deleted mails do not come back. The reference stays valid while other users are added, because a
// `std::map` does not move its elements.
MailService::User& MailService::UserOf(const std::string& userId) {
    const auto [found, isNew] = m_users.try_emplace(userId);
    User& user = found->second;
    if (!isNew) return user;
    for (const Map& mail : {Mail(userId, "welcome", "Welcome!", "Here is some gold to get you started.", 100),
                            Mail(userId, "first-day", "Your first day", "Thank you for playing. Have some more.", 50),
                            Mail(userId, "chat", "Say hello", "Other players are waiting in the chat.", 0)}) {
        user.mails.Add(mail.At("mailId").ToString(), mail);
    }
    user.announcements.Add("opening", {{"announcementId", "opening"},
                                       {"title", "The gates are open"},
                                       {"content", "Try the gift code WELCOME."},
                                       {"readed", false}});
    user.videos.Add("trailer", {{"videoId", "trailer"}, {"readed", false}});
    user.share = {{"shareId", "invite"}, {"title", "Bring a friend"}, {"shared", false}};
    return user;
}

Response MailService::AnswerFor(User& user, const std::string& operation, const Value& body) {
    if (operation == "POST mails/list") return Success(Map{{"mails", AllOf(user.mails)}});
    if (operation == "POST mails/reward/receive") return Claim(user.mails, body["mailIds"].As<List>());
    if (operation == "PATCH mails/read") return MarkRead(user.mails, {body["mailId"]});
    if (operation == "DELETE mails") {
        for (const Value& id : body["mails"].As<List>()) user.mails.Remove(id.ToString());
        return Success();
    }
    if (operation == "POST announcements/list") {
        return Success(Map{{"announcements", AllOf(user.announcements)}, {"banners", List()}});
    }
    if (operation == "POST announcements/read") return MarkRead(user.announcements, {body["announcementId"]});
    if (operation == "POST announcements/batch/read")
        return MarkRead(user.announcements, body["announcementIds"].As<List>());
    if (operation == "POST abtest/experiments") return Success(Map{{"experiments", List()}});
    if (operation == "POST giftcode/redeem") {
        if (body["giftCode"].ToString() != "WELCOME") return Refusal(404, "no such code");
        // `std::exchange` sets the flag and returns what it was: the first redemption sees false
        // and gets 25 gold, the next sees true and gets 409. A wrong code has returned by now and
        // does not use up the gift.
        return std::exchange(user.hasRedeemed, true) ? Refusal(409, "redeemed already") : Success(Gold(25));
    }
    if (operation == "POST videos/list") return Success(Map{{"videos", AllOf(user.videos)}});
    if (operation == "POST videos/batch/read") return MarkRead(user.videos, body["videoIds"].As<List>());
    if (operation == "POST shares/list") return Success(Map{{"shareImg", user.share}});
    if (operation == "POST shares/share" && body["shareId"] == user.share.At("shareId")) {
        user.share.Set("shared", true);
        return Success();
    }
    return Refusal(404, "not found");
}

}  // namespace Backend
