#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "sdk/tool/Http/HttpClientObject.h"
#include "sdk/tool/Http/HttpDataConvert.h"
#include "sdk/tool/VelkoComponentManager.h"

namespace Velko::Http {

/// How a request ended. With code 0 there is a response, and the message is empty. With any other the message is the
/// JSON text of an `HttpErrorObject`, and there is a response only when the server's error body converted to a `T`.
template <class T>
using HttpResponseEvent =
    Core::Delegate<void(const std::shared_ptr<T>& response, const std::string& message, int32_t code)>;

/// An `HttpResponseEvent` of any type, which may be empty.
struct AnyResponseEvent {
    template <class T>
    [[nodiscard]] static AnyResponseEvent Of(HttpResponseEvent<T> typed) {
        return {&Core::TypeOf<T>(), [typed](const Core::Boxed& response, const std::string& message, int32_t code) {
                    if (typed) typed(response.As<T>(), message, code);
                }};
    }

    const Core::Type* responseType;
    Core::Delegate<void(const Core::Boxed& response, const std::string& message, int32_t code)> call;
};

/// What a tracking hook is told of a request at each step.
struct TrackDataObject {
    std::string url;
    std::optional<std::string> body;
    std::optional<std::string> responseString;
    std::string errorMessage;
    int32_t statusCode = -1;
    int32_t requestCode = -1;
    int32_t exceptionStatus = 0;
    int64_t tickTotalDurationTime = 0;
    float currentRequestDurationTime = 0;
    int32_t tryCount = 0;
    std::shared_ptr<IHttpClientObject> clientSender;
    std::shared_ptr<HttpObject> sender;
};

using VelkoHttpTrackEvent =
    Core::Event<const std::string& /*managerName*/, HttpTrackActionType, const TrackDataObject&>;

/// The HTTP client of one service, with its own tag, headers, client data, encryption and server clock.
///
/// Starting never fails and never calls back: the request goes out at the next update, and its callback comes exactly
/// once, unless it is disposed or cleared first. What a callback or a handler throws is logged. Logged bodies have
/// their secrets masked; headers and the plain form of an encrypted exchange are never logged. Main thread only.
class HttpManagerBase : public VelkoComponentManagerBase, public IHttpManager {
    VELKO_CLASS(HttpManagerBase);

public:
    using Request = std::shared_ptr<HttpObject>;
    using Cipher = Core::Delegate<Core::Bytes(const Core::Bytes&)>;

    // Requests. `requestData` is a shared record, a map or a text; none means no body. `pTimeOut` is in seconds.
    // Despite its name, `isPamarsVaild` says that a parameter is missing: the request then only fails, with code 4.

    template <class T>
    Request StartRequest(std::string pUrl, HTTPMethodType pType, Core::Value requestData,
                         HttpResponseEvent<T> pOnComplete, int32_t pTimeOut = HttpObject::DefaultTimeOut,
                         bool isPamarsVaild = false) {
        return StartAnyRequest(std::move(pUrl), pType, std::move(requestData),
                               AnyResponseEvent::Of<T>(std::move(pOnComplete)), pTimeOut, isPamarsVaild);
    }

    /// `StartRequest` with the method of the name, and the same other arguments.
    template <class T>
    Request StartGetResponse(std::string pUrl, Core::Value requestData, HttpResponseEvent<T> pOnComplete,
                             auto... rest) {
        return StartRequest<T>(std::move(pUrl), HTTPMethodType::GET, std::move(requestData), pOnComplete, rest...);
    }
    template <class T>
    Request StartPost(std::string pUrl, Core::Value requestData, HttpResponseEvent<T> pOnComplete, auto... rest) {
        return StartRequest<T>(std::move(pUrl), HTTPMethodType::POST, std::move(requestData), pOnComplete, rest...);
    }
    template <class T>
    Request StartPutSend(std::string pUrl, Core::Value requestData, HttpResponseEvent<T> pOnComplete, auto... rest) {
        return StartRequest<T>(std::move(pUrl), HTTPMethodType::PUT, std::move(requestData), pOnComplete, rest...);
    }
    template <class T>
    Request StartDeleteSend(std::string pUrl, Core::Value requestData, HttpResponseEvent<T> pOnComplete, auto... rest) {
        return StartRequest<T>(std::move(pUrl), HTTPMethodType::DELETE, std::move(requestData), pOnComplete, rest...);
    }
    template <class T>
    Request StartPatchSend(std::string pUrl, Core::Value requestData, HttpResponseEvent<T> pOnComplete, auto... rest) {
        return StartRequest<T>(std::move(pUrl), HTTPMethodType::PATCH, std::move(requestData), pOnComplete, rest...);
    }

    /// Makes a request to hold back. Later either `InitHeaderData` and its `StartSend`, or its `ThrowError`, must
    /// follow. `rawData` is sent in place of `requestData`, and must be gzip-compressed already.
    template <class T>
    [[nodiscard]] Request CreatRequest(std::string pUrl, HTTPMethodType pType, Core::Value requestData,
                                       HttpResponseEvent<T> pOnComplete, int32_t pTimeOut = HttpObject::DefaultTimeOut,
                                       bool isPamarsVaild = false, std::optional<Core::Bytes> rawData = {}) {
        return CreatAnyRequest(std::move(pUrl), pType, std::move(requestData),
                               AnyResponseEvent::Of<T>(std::move(pOnComplete)), pTimeOut, isPamarsVaild,
                               std::move(rawData));
    }

    /// Copies the static, the public and the custom headers into it; of two with one name the later wins.
    void InitHeaderData(const Request& request) const;

    /// Disposes of every live request.
    void ClearAllHttpRequest();

    /// True when one of the texts is empty, which is what `isPamarsVaild` wants to know.
    [[nodiscard]] static bool IsParamsValid(const std::vector<std::string>& parameters);
    [[nodiscard]] static std::string EscapeURL(std::string_view text);
    [[nodiscard]] static std::string UnEscapeURL(std::string_view text);

    // Headers, for the requests started from now on. Except by the first, an empty key or value is ignored.

    static void SetStaticCustomHeaders(std::string key, std::string value);
    void SetPublicHeader(std::string key, std::string value);

    /// A header that is sent as the JSON text of the value.
    void AddCustomHeader(std::string key, Core::Value value);

    /// Members of the header "ClientData".
    void SetClientField(std::string key, Core::Value value);
    void SetClientFields(const Core::Value::Map& fields);

    /// Milliseconds since 1970 on the server's clock, which is learnt from the first "Date" header that arrives; until
    /// then on the device's.
    [[nodiscard]] int64_t UTCTime() const;

    [[nodiscard]] std::string Tag() const override { return m_tag; }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    [[nodiscard]] std::shared_ptr<IHttpDataConvert> dataConvert() const override { return m_dataConvert; }
    void SetDataConvert(std::shared_ptr<IHttpDataConvert> converter) { m_dataConvert = std::move(converter); }
    [[nodiscard]] HttpVersion defaultHttpVersion() const override { return {}; }

    /// Whether new requests are encrypted. Without a function, the bytes pass as they are.
    bool UseCrypto = false;
    Cipher EncryptContentDelgate;
    Cipher DecryptContentDelgate;

    /// The milliseconds after which a new request counts as slow; -1 for never.
    int64_t slowTimeBoundaries = -1;

    /// Raised with the number of slow requests whenever it changes.
    Core::Event<int32_t> OnHttpTimeTooLong;

    /// Each request that has been sent raises each of the two once.
    Core::Event<const Request&> OnHttpStartEvent;
    Core::Event<const Request&> OnHttpFinishedEvent;

    bool IsTrackRequest = true;
    VelkoHttpTrackEvent OnHttpTrackEvent;

protected:
    HttpManagerBase();

    void Init() override;
    void OnDestroy() override { ClearAllHttpRequest(); }

    // What a service may override: how all its requests are made and started, and how its callers are called back.

    virtual Request CreatAnyRequest(std::string pUrl, HTTPMethodType pType, Core::Value requestData,
                                    AnyResponseEvent pOnComplete, int32_t pTimeOut, bool isPamarsVaild,
                                    std::optional<Core::Bytes> rawData);
    virtual Request StartAnyRequest(std::string pUrl, HTTPMethodType pType, Core::Value requestData,
                                    AnyResponseEvent pOnComplete, int32_t pTimeOut, bool isPamarsVaild);
    virtual void CallOnComplete(const std::string& pKey, const AnyResponseEvent& pOnComplete, const std::string& pUrl,
                                const Core::Value& requestData, const Core::Boxed& response, const Request& request);
    virtual void CallError(const std::string& pKey, const AnyResponseEvent& pOnComplete, const std::string& pUrl,
                           int32_t pCode, const std::string& pErrMsg, const Request& request);

    void SetServerTime(const HttpObject& request) override;
    Core::Bytes EnCryptData(Core::Bytes data) override;
    Core::Bytes DeCryptData(Core::Bytes data) override;
    void AddSlowHttpObject(const Request& request) override;
    void OnHttpStartSend(const Request& request) override;
    void OnHttpFinished(const Request& request) override;
    void Add(const Request& request) override;
    void Remove(int32_t key) override;
    void Track(HttpTrackActionType step, const Request& request) override;

    bool isInitServerTime = false;
    int64_t serverTime = 0;   ///< What the server's clock said at `startRunTime`.
    double startRunTime = 0;  ///< Seconds of the host's real time.
    double requestDTime = 0;  ///< Half the length of the exchange that set the clock.

private:
    void InitClientData();
    void UpdateHttp();
    void Raise(const auto& event, const auto& argument) const;
    [[nodiscard]] const std::string& TypeName() const { return Core::TypeOf(*this).Name(); }

    std::string m_tag = "Http";
    std::shared_ptr<IHttpDataConvert> m_dataConvert = std::make_shared<HttpDataJsonConvert>();
    Host::HttpHeaders publicHeaders;
    Core::Value::Map customHeaders;
    std::shared_ptr<Core::Value::Map> customClientData = std::make_shared<Core::Value::Map>();
    Core::OrderedMap<int32_t, Request> httpObjectMap;
    Core::OrderedMap<int32_t, Request> slowHttpObjectMap;
    std::vector<Request> updateList;  ///< The copy that an update walks, kept for its capacity.
    bool isInited = false;
};

/// The base of a service's manager `TManager`. `Core::Singleton` says what a class of the library must add.
template <class TManager>
class HttpManager : public HttpManagerBase {
public:
    [[nodiscard]] static Host::Ref<TManager> Instance();

private:
    static Host::Ref<TManager> sInstance;
};

template <class TManager>
Host::Ref<TManager> HttpManager<TManager>::sInstance;

template <class TManager>
Host::Ref<TManager> HttpManager<TManager>::Instance() {
    return GetOrCreate(sInstance);
}

}  // namespace Velko::Http
