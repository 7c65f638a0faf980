#pragma once

#include <string>

#include "core/Bytes.h"

namespace Backend {

/// A server certificate that is its own root, with its key. It is made at run time, so that no key lies in the source.
struct Certificate {
    /// `names` are its subject alternative names. It is valid from an hour ago for a month.
    [[nodiscard]] static Certificate Make(const std::string& names = "DNS:localhost,IP:127.0.0.1");

    std::string pem;  ///< What a client's "tls.caFile" holds to trust it.
    std::string keyPem;
    Core::Bytes der;
};

}  // namespace Backend
