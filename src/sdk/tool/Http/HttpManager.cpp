#include "sdk/tool/Http/HttpManager.h"

#include <array>

#include "core/Console.h"
#include "core/DateTime.h"
#include "core/Numbers.h"
#include "core/text/Parse.h"
#include "host/loop/Time.h"
#include "host/net/Url.h"
#include "host/system/Application.h"
#include "host/system/SystemInfo.h"
#include "sdk/tool/MaskSecrets.h"
#include "sdk/tool/VelkoLog.h"
#include "sdk/tool/VelkoToolRunTimeInterface.h"
#include "sdk/tool/VelkoUpdateManager.h"

namespace Velko::Http {
namespace {

/// What all managers share. Its first use also takes over the system's proxy.
struct Shared {
    Shared() { VelkoToolRunTimeInterface::InitProxy(); }

    const std::string buildCode = std::to_string(VelkoToolRunTimeInterface::GetAppBuildCode());
    Host::HttpHeaders staticCustomHeaders;
};

Shared& TheShared() {
    static auto& shared = *new Shared;
    return shared;
}

/// Reads "Tue, 14 Nov 2023 22:13:20 GMT". Throws `FormatError`.
Core::DateTime ParseHttpDate(std::string_view text) {
    constexpr std::array<std::string_view, 12> months{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    if (const auto words = Core::Split(Core::Trim(text), ' '); words.size() == 6 && words[5] == "GMT") {
        const auto month = std::ranges::find(months, words[2]) - months.begin() + 1;
        const auto day = Core::ParseNumber<int32_t>(words[1]).value_or(0);
        const auto date =
            Core::DateTime::TryParse(Core::Format("{0}-{1:00}-{2:00}T{3}Z", words[3], month, day, words[4]));
        if (date) return *date;
    }
    throw Core::FormatError("The header \"Date\" holds no date.");
}

/// Summed before it is cut, so that a hair below a whole millisecond still counts as that millisecond.
int64_t AddSeconds(int64_t milliseconds, double seconds) {
    return Core::SaturatingCast<int64_t>(static_cast<double>(milliseconds) + seconds * 1000);
}

}  // namespace

VELKO_DESCRIBE(HttpManagerBase, VelkoComponentManagerBase) {}

HttpManagerBase::HttpManagerBase() {
    TheShared();
    updateList.reserve(100);
}

void HttpManagerBase::Init() {
    if (std::exchange(isInited, true)) return;
    VelkoUpdateManager::AddUpdate(Core::Bind(this, &HttpManagerBase::UpdateHttp));
    InitClientData();
    AddCustomHeader("ClientData", customClientData);
    VelkoLog::LogFormat(VelkoLog::Tagged(Tag()), "Type = {0} Inited.", TypeName());
}

void HttpManagerBase::InitClientData() {
    SetClientFields({{"deviceId", Host::SystemInfo::DeviceUniqueIdentifier()},
                     {"appVersion", Host::Application::Version()},
                     {"buildCode", TheShared().buildCode},
                     {"osVersion", Host::SystemInfo::OperatingSystem()},
                     {"systemLanguage", Host::SystemInfo::SystemLanguage()},
                     {"appBundle", Host::Application::Identifier()},
                     {"deviceModel", Host::SystemInfo::DeviceModel()},
                     {"systemMemorySize", Host::SystemInfo::MemoryMegabytes()}});
}

void HttpManagerBase::UpdateHttp() {
    for (const auto& [key, request] : httpObjectMap) updateList.push_back(request);
    for (const Request& request : updateList) request->Update();
    updateList.clear();
}

// Requests

HttpManagerBase::Request HttpManagerBase::StartAnyRequest(std::string pUrl, HTTPMethodType pType,
                                                          Core::Value requestData, AnyResponseEvent pOnComplete,
                                                          int32_t pTimeOut, bool isPamarsVaild) {
    Request request = CreatAnyRequest(std::move(pUrl), pType, std::move(requestData), std::move(pOnComplete), pTimeOut,
                                      isPamarsVaild, std::nullopt);
    InitHeaderData(request);
    request->StartSend();
    return request;
}

HttpManagerBase::Request HttpManagerBase::CreatAnyRequest(std::string pUrl, HTTPMethodType pType,
                                                          Core::Value requestData, AnyResponseEvent pOnComplete,
                                                          int32_t pTimeOut, bool isPamarsVaild,
                                                          std::optional<Core::Bytes> rawData) {
    const std::string key = Core::Format("StartRequestSend+{0}", pType);
    if (rawData) requestData = Core::Value::Box(*rawData);

    Request request;
    if (isPamarsVaild) {
        request = std::make_shared<HttpPamarsInvalid>(std::move(pUrl));
    } else {
        const auto client = std::make_shared<HttpClientObject>(*pOnComplete.responseType, std::move(pUrl),
                                                               std::move(requestData), pType, pTimeOut, UseCrypto);
        client->SetSlowTimeBoundaries(slowTimeBoundaries);
        client->onFinish.Add(Core::Bind(this, [=, this](const Core::Boxed& response, const Request& ended) {
            CallOnComplete(key, pOnComplete, ended->Url, ended->requestData, response, ended);
        }));
        request = client;
    }
    request->httpManager = this;
    request->onError.Add(
        Core::Bind(this, [=, this](int32_t code, const std::string& message, const std::string& url,
                                   const Request& ended) { CallError(key, pOnComplete, url, code, message, ended); }));
    if (rawData) {
        request->SetHeader("Content-Encoding", "gzip");
        request->SetRawData(std::move(*rawData));
    }
    return request;
}

void HttpManagerBase::CallOnComplete(const std::string& pKey, const AnyResponseEvent& pOnComplete,
                                     const std::string& pUrl, const Core::Value& requestData,
                                     const Core::Boxed& response, const Request& request) {
    try {
        pOnComplete.call(response, request->ErrorMsg, 0);
    } catch (...) {
        const std::exception& failure = Core::CurrentFailure();  // A cancellation goes on from here, unlogged.
        const auto shown = [&](const Core::Value& body) {
            return request->useCrypto || body.Is<Core::Bytes>() ? ""
                                                                : MaskSecrets(DataConvert::ToJson(body).value_or(""));
        };
        VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()),
                                 "CallOnComplete:Fun = {0}, Url = {1},requestData = {2}, response = {3}", pKey, pUrl,
                                 shown(requestData), shown(response));
        VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "CallOnComplete:{0}", failure);
    }
}

void HttpManagerBase::CallError(const std::string& pKey, const AnyResponseEvent& pOnComplete, const std::string& pUrl,
                                int32_t pCode, const std::string& pErrMsg, const Request& request) {
    Core::Guarded([&] { pOnComplete.call(request->responseObject, pErrMsg, pCode); },
                  [&](const std::exception& failure) {
                      VelkoLog::LogErrorFormat(
                          VelkoLog::Tagged(Tag()),
                          "[CallError]:Fun = {0} Url = {1},Code = {2}, ErrorMsg = {3}, error = {4}", pKey, pUrl, pCode,
                          MaskSecrets(pErrMsg), failure);
                  });
}

void HttpManagerBase::ClearAllHttpRequest() {
    for (const auto& [key, request] : std::exchange(httpObjectMap, {})) request->Dispose();
}

bool HttpManagerBase::IsParamsValid(const std::vector<std::string>& parameters) {
    return std::ranges::any_of(parameters, [](const std::string& text) { return text.empty(); });
}

std::string HttpManagerBase::EscapeURL(std::string_view text) { return Host::Url::Escape(text); }
std::string HttpManagerBase::UnEscapeURL(std::string_view text) { return Host::Url::Unescape(text); }

// Headers

void HttpManagerBase::InitHeaderData(const Request& request) const {
    for (const auto& [name, value] : TheShared().staticCustomHeaders) request->SetHeader(name, value);
    for (const auto& [name, value] : publicHeaders) request->SetHeader(name, value);
    for (const auto& [name, value] : customHeaders) request->SetHeader(name, DataConvert::ToJson(value).value_or(""));
}

void HttpManagerBase::SetStaticCustomHeaders(std::string key, std::string value) {
    TheShared().staticCustomHeaders.Set(std::move(key), std::move(value));
}

void HttpManagerBase::SetPublicHeader(std::string key, std::string value) {
    if (!key.empty() && !value.empty()) publicHeaders.Set(std::move(key), std::move(value));
}

void HttpManagerBase::AddCustomHeader(std::string key, Core::Value value) {
    if (!key.empty() && !value.IsNone()) customHeaders.Set(std::move(key), std::move(value));
}

void HttpManagerBase::SetClientField(std::string key, Core::Value value) {
    if (!value.IsNone()) customClientData->Set(std::move(key), std::move(value));
}

void HttpManagerBase::SetClientFields(const Core::Value::Map& fields) {
    for (const auto& [key, value] : fields) customClientData->Set(key, value);
}

// The server's clock

void HttpManagerBase::SetServerTime(const HttpObject& request) {
    const std::string date = request.GetServerDataTime().value_or("");
    if (isInitServerTime || date.empty()) return;
    Core::Guarded(
        [&] {
            const double half = (request.endSendTime - request.startSendTime) * 0.5;
            serverTime = AddSeconds(ParseHttpDate(date).UnixMilliseconds(), half);
            startRunTime = request.startSendTime + half;
            requestDTime = half;
            isInitServerTime = true;
        },
        [&](const std::exception& failure) {
            VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "[{0}] error = {1}", TypeName(), failure.what());
        });
}

int64_t HttpManagerBase::UTCTime() const {
    if (!isInitServerTime) return Core::DateTime::UtcNow().UnixMilliseconds();
    return AddSeconds(serverTime, std::chrono::duration<double>(Host::Time::Now()).count() - startRunTime);
}

// What the requests call

void HttpManagerBase::Raise(const auto& event, const auto& argument) const {
    VelkoLog::Guarded(Tag(), [&] { event(argument); });
}

Core::Bytes HttpManagerBase::EnCryptData(Core::Bytes data) {
    try {
        return EncryptContentDelgate ? EncryptContentDelgate(data) : std::move(data);
    } catch (...) {
        VelkoLog::LogError(Tag(), Core::CurrentFailure());
        throw;
    }
}

Core::Bytes HttpManagerBase::DeCryptData(Core::Bytes data) {
    try {
        if (DecryptContentDelgate) return DecryptContentDelgate(data);
    } catch (...) {
        VelkoLog::LogError(Tag(), Core::CurrentFailure());
    }
    return data;
}

void HttpManagerBase::AddSlowHttpObject(const Request& request) {
    if (!slowHttpObjectMap.TryAdd(request->Key, request)) return;
    Raise(OnHttpTimeTooLong, static_cast<int32_t>(slowHttpObjectMap.size()));
}

void HttpManagerBase::OnHttpStartSend(const Request& request) { Raise(OnHttpStartEvent, request); }
void HttpManagerBase::OnHttpFinished(const Request& request) { Raise(OnHttpFinishedEvent, request); }

void HttpManagerBase::Add(const Request& request) {
    if (httpObjectMap.TryAdd(request->Key, request)) return;
    VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "The request with the key {0} is live already.", request->Key);
}

void HttpManagerBase::Remove(int32_t key) {
    httpObjectMap.Remove(key);
    if (slowHttpObjectMap.Remove(key)) Raise(OnHttpTimeTooLong, static_cast<int32_t>(slowHttpObjectMap.size()));
}

void HttpManagerBase::Track(HttpTrackActionType step, const Request& request) {
    if (!IsTrackRequest || !request || !OnHttpTrackEvent) return;
    Core::Guarded(
        [&] {
            OnHttpTrackEvent(TypeName(), step,
                             {.url = request->Url,
                              .body = request->requestString,
                              .responseString = request->responseString,
                              .errorMessage = request->ErrorMsg,
                              .statusCode = request->statusCode,
                              .requestCode = request->requestCode,
                              .exceptionStatus = request->exceptionStatus,
                              .tickTotalDurationTime = request->tickTotalDurationTime,
                              .currentRequestDurationTime = request->currentRequestDurationTime,
                              .tryCount = request->tryCount,
                              .clientSender = std::dynamic_pointer_cast<IHttpClientObject>(request),
                              .sender = request});
        },
        [&](const std::exception& failure) {
            VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "Type = {0}, error = {1}.", TypeName(), failure);
        });
}

}  // namespace Velko::Http
