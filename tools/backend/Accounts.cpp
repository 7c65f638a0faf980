#include "backend/Accounts.h"

#include "core/crypto/Aes.h"

namespace Backend {

Response Accounts::Login(const Request& request) {
    if (request.method != "POST") return Refusal(405, "method not allowed");
    return WithJsonBody(request, [this](const Value& body) {
        const auto account = body["account"].To<std::string>();
        if (account.empty()) return Refusal(400, "account is missing");
        const int64_t userId = m_userIds.try_emplace(account, FirstUserId + std::ssize(m_userIds)).first->second;
        std::string& token = m_tokens[std::to_string(userId)];
        if (token.empty()) token = Core::ToHex(Core::RandomBytes(16));
        return Success(Map{{"userId", userId}, {"token", token}});
    });
}

bool Accounts::Accepts(const std::string& userId, const std::string& token) const {
    const auto issued = m_tokens.find(userId);
    return issued != m_tokens.end() && issued->second == token;
}

}  // namespace Backend
