#pragma once

#include <optional>

#include "core/Bytes.h"

namespace Core {

/// The SubjectPublicKeyInfo of an X.509 certificate, both as DER. None for bytes that are no certificate.
[[nodiscard]] std::optional<Bytes> PublicKeyOfCertificate(ByteView certificate);

}  // namespace Core
