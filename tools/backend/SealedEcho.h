#pragma once

#include "backend/Message.h"
#include "core/crypto/Rsa.h"
#include "core/reflection/Value.h"

namespace Backend {

/// The least of a game's API: it opens a sealed body, and seals the same text for the client. Its keys are made anew
/// for each object.
class SealedEcho {
public:
    SealedEcho();

    /// 400 for a body that does not open.
    [[nodiscard]] Response Answer(const Request& request) const;
    /// The client's halves of the keys.
    [[nodiscard]] Core::Value::Map PlayerSettings() const;

private:
    struct KeyPair {
        explicit KeyPair(size_t bits);

        Core::Bytes publicKey;
        Core::Bytes privateKey;
    };

    KeyPair m_server;
    KeyPair m_client;
};

}  // namespace Backend
