#pragma once

#include <string>
#include <vector>

#include "Framework/Runtime/Basic/NetWork/NetWorkManager.h"
#include "core/Bytes.h"

namespace Framework {

/// Pins a server's certificate, as the `checkCertificate` of a request. The host has verified the chain and the name by
/// then, so pins can only narrow what is accepted.
class MyCertificate {
public:
    /// In hexadecimal of either case: a public key is its SubjectPublicKeyInfo, and a hash the certificate's SHA-256.
    MyCertificate(NetWork::NetWorkUsingType usingType, std::vector<std::string> pubKeys,
                  std::vector<std::string> certHashs)
        : m_usingType(usingType), m_pubKeys(std::move(pubKeys)), m_certHashs(std::move(certHashs)) {}

    /// Each list that is not empty must name the certificate, which is given as DER.
    [[nodiscard]] bool ValidateCertificate(Core::ByteView certificateData) const;

    NetWork::NetWorkUsingType m_usingType;
    std::vector<std::string> m_pubKeys;
    std::vector<std::string> m_certHashs;
};

}  // namespace Framework
