#pragma once

#include <map>
#include <string>

#include "backend/Envelope.h"

namespace Backend {

/// The paths below "/api/v1/": the configuration, and for each user a mailbox that starts with a few welcoming mails,
/// an announcement, a video, a share and the gift code "WELCOME". A reward is the text of {"gold": COUNT}.
class MailService {
public:
    explicit MailService(Map config) : m_config(std::move(config)) {}

    Response Answer(const Request& request);

private:
    /// Things by their id.
    using Items = Core::OrderedMap<std::string, Map>;

    struct User {
        Items mails;
        Items announcements;
        Items videos;
        Map share;
        bool hasRedeemed = false;
    };

    [[nodiscard]] Response Config() const;
    User& UserOf(const std::string& userId);
    static Response AnswerFor(User& user, const std::string& operation, const Value& body);

    Map m_config;
    std::map<std::string, User> m_users;
};

}  // namespace Backend
