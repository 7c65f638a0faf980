#pragma once

#include <memory>
#include <string>

#include "core/async/Task.h"
#include "host/net/HttpMessage.h"
#include "sdk/base/Net/ServiceRecords.h"

namespace Velko::Base {

/// Where an `HttpService` sends, and how. A subclass may change the headers and the encoding, which is UTF-8.
class HttpConfig {
public:
    explicit HttpConfig(std::string url, std::string method = "POST", std::string contentType = "application/json",
                        bool debug = false);
    virtual ~HttpConfig() = default;

    /// Sets or replaces a header. An empty key or value is ignored.
    void AddPublicHeader(std::string key, std::string value);

    /// A malformed header is logged by name and left out.
    virtual void SetPublicHead(Host::HttpRequest& request) const;
    [[nodiscard]] virtual Core::Bytes EncodeRequestData(std::string_view text) const;
    [[nodiscard]] virtual std::string DecodeResponseData(Core::ByteView bytes) const;

    std::string Url;
    std::string Method;
    std::string ContentType;
    bool Debug;
    Host::HttpHeaders PublicHeader;
};

/// Single JSON exchanges, each tracked: no retries, no client data, and the host's own time-outs. Main thread only.
class HttpService {
public:
    explicit HttpService(std::shared_ptr<HttpConfig> config, std::string tag = {});

    void AddPublicHeader(std::string key, std::string value);
    [[nodiscard]] static bool IsNetConnect();
    [[nodiscard]] const std::string& Tag() const { return _tag; }

    /// Without a network, and when the exchange fails or its status is an error, the result has code -1 and says why.
    /// It is null for a request without a path. A body that is no JSON object fails the task.
    /// The request is read before this returns, and the exchange may outlive the service.
    template <std::derived_from<VelkoResponse::Response> TResponse, std::derived_from<VelkoRequest::Request> TRequest>
    Core::Task<std::shared_ptr<TResponse>> Request(const TRequest& request) const {
        return As<TResponse>(Exchange(_config, Core::Slot::Of(request), request.GetPath(), &Core::TypeOf<TResponse>()));
    }

private:
    static Core::Task<Core::Boxed> Exchange(std::shared_ptr<HttpConfig> config, Core::Slot request, std::string path,
                                            const Core::Type* responseType);

    template <class TResponse>
    static Core::Task<std::shared_ptr<TResponse>> As(Core::Task<Core::Boxed> exchange) {
        const Core::Boxed response = co_await exchange;
        co_return response.As<TResponse>();
    }

    std::shared_ptr<HttpConfig> _config;
    std::string _tag;
};

}  // namespace Velko::Base
