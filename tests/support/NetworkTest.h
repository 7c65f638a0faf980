#pragma once

#include <string>

#include "backend/Server.h"
#include "host/net/Http.h"

#include "support/HostTest.h"

/// A loopback port where nobody answers: connections are refused or, while it listens, left waiting.
class DeadPort {
public:
    enum class Kind { Refusing, Silent };

    explicit DeadPort(Kind kind);
    DeadPort(const DeadPort&) = delete;
    DeadPort& operator=(const DeadPort&) = delete;
    ~DeadPort();

    [[nodiscard]] uint16_t Port() const { return m_port; }
    [[nodiscard]] std::string Url(std::string_view scheme = "http") const;

private:
    int m_socket;
    uint16_t m_port = 0;
};

/// A `HostTest` with two loopback servers: `server` speaks plain HTTP, and `secureServer` TLS under a certificate that
/// the host trusts. Their handlers run on other threads, until the fixture goes.
class NetworkTest : public HostTest {
protected:
    NetworkTest() { Trust(certificate); }

    /// Makes this the one root that the host trusts beside the system's.
    void Trust(const Backend::Certificate& root);

    /// Runs frames until the outcome has arrived.
    Host::HttpResponse Fetch(Host::HttpRequest request);

    const Backend::Certificate certificate = Backend::Certificate::Make();
    Backend::Server server;
    Backend::Server secureServer{{.certificate = certificate}};

private:
    int m_roots = 0;
};
