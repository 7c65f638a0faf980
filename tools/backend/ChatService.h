#pragma once

#include <map>
#include <memory>
#include <set>
#include <string>

#include "backend/Accounts.h"

namespace Backend {

/// The chat's WebSocket, and its HTTPS API below "/velkogame/im/". Both take only the tokens that `Accounts` has
/// issued.
///
/// Joining makes a group, and a group's messages go to all its members, the sender included. A user has one session: a
/// new login kicks the one before out. A "translation" is the text behind its target language in brackets.
class ChatService {
public:
    explicit ChatService(std::shared_ptr<const Accounts> accounts) : m_accounts(std::move(accounts)) {}

    void OnFrame(const std::shared_ptr<Peer>& peer, const std::string& text);
    void OnClosed(const Peer& peer) { m_sessions.erase(peer.Handshake().connection); }

    Response Answer(const Request& request);

private:
    struct Session {
        std::weak_ptr<Peer> peer;
        std::string userId;
        std::set<std::string> groups;
    };

    /// What an answer says beside the request's own id and action.
    struct Result {
        int errorCode = 0;
        Value data = Map();
    };

    Result Act(const std::shared_ptr<Peer>& peer, const Value& frame);
    Result Login(const std::shared_ptr<Peer>& peer, const Value& data);
    Result Chat(Session& session, const std::string& subModule, const Value& data);
    static Value Store(List& history, const std::string& groupId, const std::string& sender, const Value& content);
    static void Push(const Session& to, const char* action, const char* subModule, const Value& data);

    Response AnswerFor(const std::string& userId, const std::string& operation, const Value& body);
    [[nodiscard]] List PrivateChatsOf(const std::string& userId) const;

    std::shared_ptr<const Accounts> m_accounts;
    std::map<int, Session> m_sessions;  ///< Those that have logged in, by connection.
    std::map<std::string, List> m_groups;
    std::map<std::pair<std::string, std::string>, List> m_privateChats;  ///< By the two users, in order.
    std::map<std::string, std::set<std::string>> m_blacklists;
};

}  // namespace Backend
