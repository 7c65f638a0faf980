#pragma once

#include <string>

#include "core/Bytes.h"
#include "core/io/File.h"

namespace Backend {

/// A server certificate that is its own root, with its key. It is made at run time, so that no key lies in the source.
struct Certificate {
    /// `names` are its subject alternative names, none when empty, and `commonName` its subject's common name, a name
    /// of its own when empty. It is valid from an hour ago for a month.
    [[nodiscard]] static Certificate Make(const std::string& names = "DNS:localhost,IP:127.0.0.1",
                                          const std::string& commonName = {});

    /// The folder's "server.pem" and "server.key", for localhost, which a client trusts through its "ca.pem". All three
    /// are made anew when one is missing or the certificate has less than a day left.
    [[nodiscard]] static Certificate LoadOrMake(const Core::Path& folder);
    [[nodiscard]] static Core::Path RootFile(const Core::Path& folder) { return folder / "ca.pem"; }

    std::string pem;  ///< What a client's "tls.caFile" holds to trust it.
    std::string keyPem;
    Core::Bytes der;
};

}  // namespace Backend
