#pragma once

#include <map>
#include <string>

#include "backend/Envelope.h"

namespace Backend {

/// Guest accounts: a name is all that it takes, and its first login makes the user.
class Accounts {
public:
    /// POST {"account"} gives {"userId", "token"}.
    Response Login(const Request& request);

    [[nodiscard]] bool Accepts(const std::string& userId, const std::string& token) const;

private:
    static constexpr int64_t FirstUserId = 10001;

    std::map<std::string, int64_t> m_userIds;
    std::map<std::string, std::string> m_tokens;  ///< By user id.
};

}  // namespace Backend
