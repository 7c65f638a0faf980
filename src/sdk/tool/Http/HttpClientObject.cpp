#include "sdk/tool/Http/HttpClientObject.h"

#include "core/Console.h"
#include "core/ScopeExit.h"
#include "core/reflection/Json.h"
#include "host/loop/Time.h"
#include "sdk/tool/DataUtile.h"
#include "sdk/tool/Http/HttpDataConvert.h"
#include "sdk/tool/MaskSecrets.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Http {
namespace {

using Host::HttpOutcome;

constexpr int32_t MostRetries = 4;
constexpr std::chrono::seconds ConnectTimeOut{60};

double RealSeconds() { return std::chrono::duration<double>(Host::Time::Now()).count(); }

TransportState StateOf(HttpOutcome outcome) {
    switch (outcome) {
        case HttpOutcome::Response: return TransportState::Finished;
        case HttpOutcome::Aborted: return TransportState::Aborted;
        case HttpOutcome::ConnectTimedOut: return TransportState::ConnectionTimedOut;
        case HttpOutcome::TimedOut: return TransportState::TimedOut;
        default: return TransportState::Error;
    }
}

std::string FailureMessage(const Host::HttpResponse& failed) {
    switch (failed.outcome) {
        case HttpOutcome::Aborted: return "The request aborted, initiated by the user! ";
        case HttpOutcome::ConnectTimedOut: return "Connecting to the server is timed out";
        case HttpOutcome::TimedOut: return "The request didn't finished in the given time.";
        default: return "Request Finished with Error! " + (failed.error.empty() ? "No Exception" : failed.error + '\n');
    }
}

template <class Body>
Body Required(std::optional<Body> body) {
    if (!body) throw Core::SerializationError("The request's data cannot be converted into a body.");
    return std::move(*body);
}

}  // namespace

HttpClientObject::HttpClientObject(const Core::Type& responseType, std::string pUrl, Core::Value data,
                                   HTTPMethodType pType, int32_t pTimeOut, bool needCrypto)
    : m_responseType(responseType) {
    Url = std::move(pUrl);
    requestData = std::move(data);
    methodType = pType;
    timeOut = pTimeOut;
    useCrypto = needCrypto;
}

std::optional<std::string> HttpClientObject::GetResponseHeader(std::string_view key) const {
    return m_response ? m_response->Header(key) : std::nullopt;
}

void HttpClientObject::DisposeNoGcCode() {
    std::exchange(m_transfer, {}).Abort();
    HttpObject::DisposeNoGcCode();
}

void HttpClientObject::DropCallbacks() {
    onFinish.Clear();
    HttpObject::DropCallbacks();
}

void HttpClientObject::WaitSendUpdate() {
    BeginSending();
    StartSendProcess();
    if (!IsDisposed()) Track(HttpTrackActionType::sendRequest);
    if (!IsDisposed()) SendStartEvent();
}

void HttpClientObject::StartSendProcess() {
    try {
        Host::HttpRequest request{.url = Url,
                                  .method = Method(),
                                  .headers = CheckHeader(),
                                  .body = EncodeBody(),
                                  .timeout = std::chrono::seconds(std::max(timeOut, 0)),
                                  .connectTimeout = ConnectTimeOut,
                                  .resendLimit = IsReTry ? MostRetries - tryCount : 0};
        request.Validate();
        if (IsDisposed()) return;
        startSendTime = RealSeconds();
        m_transfer = Host::Http::Send(std::move(request), Core::Bind(this, &HttpClientObject::OnAttemptFinished));
    } catch (...) {
        OnHttpError(Core::Describe(Core::CurrentFailure()), ErrorCode, true);
        return Dispose();
    }
    if (tryCount > 0) return;
    VelkoLog::LogFormat(VelkoLog::Tagged(Tag()), "[HttpRequest]: URL = {0}, Method = {1}, body = {2}", Url, methodType,
                        MaskSecrets(requestString.value_or("")));
}

std::string HttpClientObject::Method() const {
    if (methodType >= HTTPMethodType::GET && methodType <= HTTPMethodType::OPTIONS) return Core::EnumName(methodType);
    VelkoLog::LogErrorFormat(VelkoLog::Tagged("HttpManager"), "cant not get method.{0}", methodType);
    return "GET";
}

Host::HttpHeaders HttpClientObject::CheckHeader() {
    SetHeader("Content-Type", useCrypto ? "application/octet-stream" : "application/json");
    SetHeader("SendTime", std::to_string(DataUtile::GetTimestamp(Core::DateTime::UtcNow())));

    Host::HttpHeaders sent;
    for (const auto& [name, value] : headers) {
        if (name.empty() || value.empty()) continue;
        try {
            Host::ValidateHeader(name, value);
            sent.Set(name, value);
        } catch (const Core::ArgumentError&) {
            VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "The header {0} is malformed, and is not sent.",
                                     Core::Json::Write(name));
        }
    }
    return sent;
}

Core::Bytes HttpClientObject::EncodeBody() {
    if (requestData.IsNone()) return {};
    if (rawData) return *rawData;
    const auto converter = httpManager->dataConvert();
    if (useCrypto) return httpManager->EnCryptData(Required(converter->ConvertToBytes(requestData)));
    requestString = Required(converter->ConvertToString(requestData));
    return Core::ToBytes(*requestString);
}

void HttpClientObject::OnAttemptFinished(const Host::HttpResponse& response) {
    const bool answered = response.outcome == HttpOutcome::Response;
    tryCount += response.resends;  // Each went on the wire as well.
    endSendTime = RealSeconds();
    currentRequestDurationTime = static_cast<float>(endSendTime - startSendTime);
    requestCode = static_cast<int32_t>(StateOf(response.outcome));
    statusCode = answered ? response.status : requestCode;
    exceptionStatus = response.socketError;

    if (IsDisposed()) {
        state = HttpState::done;
        Track(HttpTrackActionType::disposed);
    } else if (IsReTry && !answered && response.outcome != HttpOutcome::TimedOut && tryCount < MostRetries) {
        Track(HttpTrackActionType::reTry);
        ++tryCount;
        m_transfer = {};
        if (!IsDisposed()) StartSendProcess();
    } else {
        End(response);
    }
}

void HttpClientObject::End(const Host::HttpResponse& response) {
    const Core::ScopeExit release([this] {
        DropCallbacks();
        m_transfer = {};
        m_response = nullptr;
        responseString.reset();
    });
    OnFinshed();
    state = HttpState::done;
    if (response.outcome == HttpOutcome::Response) m_response = &response;
    if (m_response && !useCrypto) responseString = response.Text();
    CorrectionTime();

    tickTotalDurationTime = MillisecondsSending();
    VelkoLog::LogFormat(VelkoLog::Tagged(Tag()),
                        "[HTTPResponse]:Url = {0},delayTime = {1},tryCount = {2} ,RequestState = {3},"
                        "SocketError = {4}, StatusCode = {5} Json = {6}",
                        Url, tickTotalDurationTime, tryCount, requestCode, exceptionStatus, statusCode,
                        MaskSecrets(responseString.value_or("")));

    if (m_response) {
        OnComplete();
    } else {
        if (response.outcome == HttpOutcome::Aborted) VelkoLog::Log(Tag(), FailureMessage(response));
        OnHttpError(FailureMessage(response), requestCode, true);
    }
    Track(HttpTrackActionType::getResponse);
}

void HttpClientObject::OnComplete() {
    if (statusCode != 200 && statusCode != 304) {
        return OnHttpError(Core::Format("Http error .StatusCode = {0}", statusCode), statusCode, true);
    }
    responseObject = GetResponseObject();
    if (!responseObject.object) return OnHttpError("DeserializeObject fail.", ErrorCode, false);
    Core::Guarded([&] { onFinish(responseObject, shared_from_this()); },
                  [&](const std::exception& failure) {
                      VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "response called error : {0}, {1}", Url,
                                               failure);
                  });
}

void HttpClientObject::OnHttpError(std::string message, int32_t code, bool convert) {
    Core::Guarded(
        [&] {
            Error = HttpErrorObject{.errorStatus = code,
                                    .requestCode = requestCode,
                                    .statusCode = statusCode,
                                    .exceptionStatus = exceptionStatus,
                                    .errorMessage = std::move(message),
                                    .responseJson = m_response ? std::optional(m_response->Text()) : std::nullopt};
            if (convert) responseObject = GetResponseObject();
            ErrorMsg = Error->ToString();
            onError(code, ErrorMsg, Url, shared_from_this());
        },
        [&](const std::exception& failure) {
            VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "onError called error : {0}, {1}", Url, failure);
        });
}

Core::Boxed HttpClientObject::GetResponseObject() {
    if (!m_response) return {};
    try {
        const auto converter = httpManager->dataConvert();
        if (!useCrypto) return converter->ConvertStringToObject(m_responseType, responseString.value_or(""), true);
        if (m_response->body.empty()) return {};

        // The converter's own error line would show the decrypted body.
        auto made = converter->ConvertBytesToObject(m_responseType, httpManager->DeCryptData(m_response->body), false);
        if (!made.object)
            VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "The decrypted response is no {0}.", m_responseType);
        return made;
    } catch (...) {
        VelkoLog::LogError(Tag(), Core::CurrentFailure());
        return {};
    }
}

}  // namespace Velko::Http
