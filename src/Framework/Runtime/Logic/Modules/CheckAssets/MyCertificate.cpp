/*
 * Compares a certificate's public key and its SHA-256 digest with two separate pin lists, and
 * accepts it when both agree.
 */
#include "Framework/Runtime/Logic/Modules/CheckAssets/MyCertificate.h"

#include <algorithm>

#include "core/crypto/Certificate.h"
#include "core/crypto/Digest.h"
#include "core/text/Text.h"

namespace Framework {
namespace {

// An empty list allows any bytes, which leaves the decision to the other list.
bool Allows(const std::vector<std::string>& pins, Core::ByteView bytes) {
    const std::string digits = Core::ToHex(bytes);
    return pins.empty() ||
           std::ranges::any_of(pins, [&](const std::string& pin) { return Core::EqualsIgnoreCase(pin, digits); });
}

}  // namespace

bool MyCertificate::ValidateCertificate(Core::ByteView certificateData) const {
    // Without a readable public key the answer is no, even when both lists are empty.
    const auto publicKey = Core::PublicKeyOfCertificate(certificateData);
    return publicKey && Allows(m_pubKeys, *publicKey) && Allows(m_certHashs, Core::Sha256(certificateData));
}

}  // namespace Framework
