#pragma once

#include "host/net/Http.h"
#include "sdk/tool/Http/HttpObject.h"

namespace Velko::Http {

using HttpFinishEvent = Core::Event<const Core::Boxed& /*response*/, const std::shared_ptr<HttpObject>&>;

/// Lets a tracking hook reach the transport's own objects.
class IHttpClientObject {
public:
    virtual ~IHttpClientObject() = default;

    /// The current attempt; empty when there is none.
    [[nodiscard]] virtual Host::HttpTransfer httpRequest() const = 0;

    /// The final response while the end is reported; null at any other time, and when none came.
    [[nodiscard]] virtual const Host::HttpResponse* httpResponse() const = 0;
};

/// A request over the host's transport, whose response is converted to `responseType`.
///
/// An attempt that fails, is aborted or cannot connect is followed by another at once, up to five in all, each with a
/// freshly encoded body. A response of any status, and a request time-out, are final. Only 200 and 304 succeed.
class HttpClientObject : public HttpObject, public IHttpClientObject {
public:
    HttpClientObject(const Core::Type& responseType, std::string pUrl, Core::Value data, HTTPMethodType pType,
                     int32_t pTimeOut, bool needCrypto);

    [[nodiscard]] std::optional<std::string> GetResponseHeader(std::string_view key) const override;
    [[nodiscard]] Host::HttpTransfer httpRequest() const override { return m_transfer; }
    [[nodiscard]] const Host::HttpResponse* httpResponse() const override { return m_response; }

    HttpFinishEvent onFinish;

protected:
    void DisposeNoGcCode() override;
    void DropCallbacks() override;
    void WaitSendUpdate() override;

private:
    /// One attempt. One that cannot be built ends the request: the error is reported, and the object disposed.
    void StartSendProcess();
    [[nodiscard]] std::string Method() const;
    [[nodiscard]] Host::HttpHeaders CheckHeader();
    [[nodiscard]] Core::Bytes EncodeBody();

    void OnAttemptFinished(const Host::HttpResponse& response);
    void End(const Host::HttpResponse& response);
    void OnComplete();
    void OnHttpError(std::string message, int32_t code, bool convert);
    [[nodiscard]] Core::Boxed GetResponseObject();

    const Core::Type& m_responseType;
    Host::HttpTransfer m_transfer;
    const Host::HttpResponse* m_response = nullptr;
};

}  // namespace Velko::Http
