#include "backend/ChatService.h"

#include <algorithm>

#include "core/DateTime.h"
#include "core/Guid.h"
#include "core/text/Text.h"

namespace Backend {
namespace {

constexpr int InvalidAction = 191001;
constexpr int InvalidToken = 191002;
constexpr int InvalidUserId = 191003;
constexpr int NotAuthorised = 191004;
constexpr int MissingGroup = 191005;
constexpr int InvalidMessage = 191006;

int64_t Now() { return Core::DateTime::UtcNow().UnixMilliseconds(); }

std::pair<std::string, std::string> PairOf(const std::string& one, const std::string& other) {
    return std::minmax(one, other);
}

/// The messages up to "reqMsgSeq", or up to the latest when that is not positive. They are numbered from 1.
Response Page(const List& history, const Value& request) {
    const auto wanted = request["reqMsgSeq"].To<int64_t>();
    const int64_t last = wanted > 0 ? std::min(wanted, std::ssize(history)) : std::ssize(history);
    const int64_t first = last - std::clamp<int64_t>(request["reqMsgNumber"].To<int64_t>(), 0, last);
    return Success(Map{{"endSeq", first < last ? first + 1 : 0},
                       {"msgList", List(history.begin() + first, history.begin() + last)}});
}

Response Unread(const List& history, const Value& request) {
    const int64_t latest = std::ssize(history);
    const int64_t unread = latest - std::clamp<int64_t>(request["lastSeqId"].To<int64_t>(), 0, latest);
    return JsonResponse(Map{{"ActionStatus", "OK"},
                            {"ErrorCode", 0},
                            {"GroupId", request["groupId"]},
                            {"ExtraInfo", Map{{"maxSeq", latest}, {"unreadCount", unread}}}});
}

}  // namespace

// The WebSocket

void ChatService::OnFrame(const std::shared_ptr<Peer>& peer, const std::string& text) {
    Value frame;
    try {
        frame = Core::Json::Parse(text);
    } catch (const Core::Error&) {
        return peer->Send(Core::Json::Write(Map{{"errorCode", InvalidAction}, {"errorMsg", "invalidAction"}}));
    }
    if (frame["subModule"] == "im_messageAck") return;

    const Result result = Act(peer, frame);
    peer->Send(Core::Json::Write(Map{{"requestId", frame["requestId"]},
                                     {"timestamp", Now()},
                                     {"action", frame["action"] == "$default" ? "connected" : frame["action"]},
                                     {"subModule", frame["subModule"]},
                                     {"errorCode", result.errorCode},
                                     {"data", result.data}}));
}

ChatService::Result ChatService::Act(const std::shared_ptr<Peer>& peer, const Value& frame) {
    const int connection = peer->Handshake().connection;
    const Value& action = frame["action"];
    if (action == "$default") return {.data = Map{{"connectionId", std::to_string(connection)}}};
    if (action == "heartbeat") return {};
    if (action == "login") return Login(peer, frame["data"]);
    if (action != "im") return {InvalidAction};

    const auto session = m_sessions.find(connection);
    if (session == m_sessions.end()) return {NotAuthorised};
    return Chat(session->second, frame["subModule"].ToString(), frame["data"]);
}

ChatService::Result ChatService::Login(const std::shared_ptr<Peer>& peer, const Value& data) {
    const std::string userId = data["userId"].ToString();
    if (!m_accounts->Accepts(userId, data["token"].ToString())) return {InvalidToken};

    OnClosed(*peer);
    const auto earlier = std::ranges::find(m_sessions, userId, [](const auto& entry) { return entry.second.userId; });
    if (earlier != m_sessions.end()) Push(m_sessions.extract(earlier).mapped(), "kickOut", "none", Map());
    m_sessions[peer->Handshake().connection] = {.peer = peer, .userId = userId};
    const auto& blacklist = m_blacklists[userId];
    return {.data = Map{{"blackList", List(blacklist.begin(), blacklist.end())}}};
}

ChatService::Result ChatService::Chat(Session& session, const std::string& subModule, const Value& data) {
    const Value& content = data["msgContent"];
    if (subModule == "im_sendPrivateMessage") {
        const std::string target = data["targetUserId"].ToString();
        if (target.empty()) return {InvalidUserId};
        if (!content["chatText"].Is<std::string>()) return {InvalidMessage};
        const auto users = PairOf(session.userId, target);
        const Value message = Store(m_privateChats[users], users.first + '_' + users.second, session.userId, content);
        for (const auto& [connection, other] : m_sessions) {
            if (other.userId == target) Push(other, "im", "im_privateMessage", message);
        }
        return {.data = message};
    }

    const std::string groupId = data["groupId"].ToString();
    if (groupId.empty()) return {MissingGroup};
    if (subModule == "im_groupJoin") {
        session.groups.insert(groupId);
    } else if (subModule == "im_groupQuit") {
        session.groups.erase(groupId);
    } else if (subModule == "im_sendGroupMessage") {
        if (!session.groups.contains(groupId)) return {MissingGroup};
        if (!content["chatText"].Is<std::string>()) return {InvalidMessage};
        const Value message = Store(m_groups[groupId], groupId, session.userId, content);
        for (const auto& [connection, member] : m_sessions) {
            if (member.groups.contains(groupId)) Push(member, "im", "im_groupMessage_v2", message);
        }
    } else {
        return {InvalidAction};
    }
    return {};
}

Value ChatService::Store(List& history, const std::string& groupId, const std::string& sender, const Value& content) {
    const Map text{{"chatText", content["chatText"]}, {"customData", content["customData"].ToString()}};
    return history.emplace_back(Map{{"groupId", groupId},
                                    {"msgContent", text},
                                    {"msgSender", sender},
                                    {"msgSeq", std::ssize(history) + 1},
                                    {"msgServerTime", Now()}});
}

void ChatService::Push(const Session& to, const char* action, const char* subModule, const Value& data) {
    const auto peer = to.peer.lock();
    if (!peer) return;
    peer->Send(Core::Json::Write(Map{{"requestId", Core::Guid::New().ToString()},
                                     {"timestamp", Now()},
                                     {"action", action},
                                     {"subModule", subModule},
                                     {"errorCode", 0},
                                     {"ackRequired", true},
                                     {"data", data}}));
}

// The HTTPS API

Response ChatService::Answer(const Request& request) {
    // "/velkogame/im/AREA/USER/..."
    const std::vector<std::string> steps = Core::Split(request.path, '/');
    if (steps.size() < 6) return Refusal(404, "not found");
    const std::string& userId = steps[4];

    constexpr std::string_view scheme = "Bearer ";
    const std::string bearer = request.Header("Authorization").value_or("");
    if (!bearer.starts_with(scheme) || !m_accounts->Accepts(userId, bearer.substr(scheme.size()))) {
        return Refusal(401, "invalidToken");
    }
    const std::string operation =
        request.method + ' ' + steps[3] + ' ' + Core::Join({steps.begin() + 5, steps.end()}, "/");
    return WithJsonBody(request, [&](const Value& body) { return AnswerFor(userId, operation, body); });
}

Response ChatService::AnswerFor(const std::string& userId, const std::string& operation, const Value& body) {
    if (operation == "POST user groups/messages/history") return Page(m_groups[body["groupId"].ToString()], body);
    if (operation == "POST user groupRedPoints/count") return Unread(m_groups[body["groupId"].ToString()], body);
    if (operation == "POST user private/messages/history") {
        return Page(m_privateChats[PairOf(userId, body["targetId"].ToString())], body);
    }
    if (operation == "POST user translate" || operation == "POST user private/translate") {
        return Success(Map{{"translatedMsg", Core::Format("[{0}] {1}", body["targetLanguage"], body["originalMsg"])}});
    }
    if (operation == "GET user privateList") return Success(Map{{"privateList", PrivateChatsOf(userId)}});
    if (operation == "POST message report") return Success();

    std::set<std::string>& blacklist = m_blacklists[userId];
    if (operation == "POST user blacklist/add") {
        for (const Value& other : body["userIds"].As<List>()) blacklist.insert(other.ToString());
        return Success();
    }
    if (operation == "POST user blacklist/remove") {
        for (const Value& other : body["userIds"].As<List>()) blacklist.erase(other.ToString());
        return Success();
    }
    if (operation != "GET user blacklist") return Refusal(404, "not found");
    List entries;
    for (const std::string& other : blacklist) entries.emplace_back(Map{{"userId", other}});
    return Success(Map{{"blackList", entries}});
}

List ChatService::PrivateChatsOf(const std::string& userId) const {
    List chats;
    for (const auto& [users, history] : m_privateChats) {
        if (history.empty() || (users.first != userId && users.second != userId)) continue;
        const Value& last = history.back();
        chats.emplace_back(
            Map{{"groupId", last["groupId"]},
                {"lastMsg", last["msgContent"]["chatText"]},
                {"lastMsgTime", last["msgServerTime"]},
                {"senderId", last["msgSender"]},
                {"msgSeq", last["msgSeq"]},
                {"targetUserInfo", Map{{"userId", users.first == userId ? users.second : users.first}}}});
    }
    return chats;
}

}  // namespace Backend
