/*
 * Holds a loopback port that no code serves, and lets a test trust a root certificate and run one
 * HTTP exchange to its end.
 */
#include "support/NetworkTest.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "host/system/Settings.h"

DeadPort::DeadPort(Kind kind) : m_socket(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof(address);
    auto* generic = reinterpret_cast<sockaddr*>(&address);
    // Port 0 in the address lets the kernel pick a free port, which getsockname writes back.
    if (bind(m_socket, generic, size) || getsockname(m_socket, generic, &size) ||
        (kind == Kind::Silent && listen(m_socket, SOMAXCONN))) {
        throw Core::IoError("No loopback port could be taken.");
    }
    m_port = ntohs(address.sin_port);
}

DeadPort::~DeadPort() { close(m_socket); }

std::string DeadPort::Url(std::string_view scheme) const {
    return Core::Format("{0}://127.0.0.1:{1}/", scheme, m_port);
}

void NetworkTest::Trust(const Backend::Certificate& root) {
    // The count gives each root a file of its own: root1.pem, then root2.pem.
    Host::Settings::Set("tls.caFile", folder.Write(Core::Format("root{0}.pem", ++m_roots), root.pem).string());
}

Host::HttpResponse NetworkTest::Fetch(Host::HttpRequest request) {
    const auto fetch = [](Host::HttpRequest sent) -> Core::Task<Host::HttpResponse> {
        // The coroutine owns the request as a parameter by value, so it outlasts the suspension.
        co_return co_await Host::Http::Send(std::move(sent));
    };
    return Await(fetch(std::move(request)));
}
