#include "sdk/base/Net/HttpService.h"

#include "core/reflection/Json.h"
#include "core/text/Text.h"
#include "host/net/Http.h"
#include "host/system/Application.h"
#include "sdk/base/Log/NativeLog.h"
#include "sdk/base/Track/EventExtensions.h"
#include "sdk/tool/MaskSecrets.h"

namespace Velko::Base {
namespace {

namespace EventExtensions = VelkoBase::Runtime::EventExtensions;

constexpr int32_t FailureCode = -1;
constexpr const char* NetworkError = "network error";

Core::Boxed MakeResponse(const Core::Type& type, const Core::Value& members) {
    if (!members.Is<Core::Value::Map>()) throw Core::SerializationError("The response holds no JSON object.");
    Core::Boxed response = type.Create();
    members.AssignTo(response.Get());
    return response;
}

Core::Boxed MakeFailure(const Core::Type& type, std::string_view error) {
    return MakeResponse(type, Core::Value::Map{{"error", error}, {"code", FailureCode}});
}

}  // namespace

HttpConfig::HttpConfig(std::string url, std::string method, std::string contentType, bool debug)
    : Url(std::move(url)), Method(std::move(method)), ContentType(std::move(contentType)), Debug(debug) {}

void HttpConfig::AddPublicHeader(std::string key, std::string value) {
    if (!key.empty() && !value.empty()) PublicHeader.Set(std::move(key), std::move(value));
}

void HttpConfig::SetPublicHead(Host::HttpRequest& request) const {
    for (const auto& [name, value] : PublicHeader) {
        try {
            Host::ValidateHeader(name, value);
            request.headers.Set(name, value);
        } catch (const Core::ArgumentError&) {
            Core::Console::Warning(Core::Format("HttpConfig SetPublicHead failed:{0}", Core::Json::Write(name)));
        }
    }
}

Core::Bytes HttpConfig::EncodeRequestData(std::string_view text) const { return Core::ToBytes(text); }

std::string HttpConfig::DecodeResponseData(Core::ByteView bytes) const {
    return Core::ToValidUtf8(Core::WithoutByteOrderMark(Core::AsText(bytes)));
}

HttpService::HttpService(std::shared_ptr<HttpConfig> config, std::string tag)
    : _config(std::move(config)), _tag(tag.empty() ? "HttpService" : std::move(tag)) {}

void HttpService::AddPublicHeader(std::string key, std::string value) {
    if (_config) _config->AddPublicHeader(std::move(key), std::move(value));
}

bool HttpService::IsNetConnect() {
    return Host::Application::InternetReachability() != Host::NetworkReachability::None;
}

Core::Task<Core::Boxed> HttpService::Exchange(std::shared_ptr<HttpConfig> config, Core::Slot request, std::string path,
                                              const Core::Type* responseType) {
    if (!IsNetConnect()) co_return MakeFailure(*responseType, "network NotReachable");

    const std::string json = Core::Json::Write(Core::Mapper::Write(request));
    const size_t pathStart = path.find_first_not_of('/');
    if (pathStart == path.npos) {
        NativeLog::Debug::LogError(Core::Format("request path is null,data:{0},path:{1}", MaskSecrets(json), path));
        co_return {};
    }
    if (!config) throw Core::NullReferenceError("The service has no configuration.");
    const std::string url = config->Url.substr(0, config->Url.find_last_not_of('/') + 1) + '/' + path.substr(pathStart);

    Host::HttpRequest sent{.url = url,
                           .method = config->Method,
                           .headers = {{"Content-Type", config->ContentType}},
                           .body = config->EncodeRequestData(json)};
    EventExtensions::NotifyNetWorkStartEvent(config, url, json);
    config->SetPublicHead(sent);
    const Host::HttpResponse answer = co_await Host::Http::Send(std::move(sent));

    if (answer.outcome != Host::HttpOutcome::Response || answer.status >= 400) {
        NativeLog::Debug::LogWarning(answer.error);
        EventExtensions::NotifyNetWorkResponseEvent(config, url, NetworkError, FailureCode);
        co_return MakeFailure(*responseType, NetworkError);
    }
    const std::string text = config->DecodeResponseData(answer.body);
    const Core::Boxed response = MakeResponse(*responseType, Core::Json::Parse(text));
    const auto code = response.Get().As<VelkoResponse::Response>();
    if (!code) throw Core::InvalidCastError(Core::Format("{0} is not described as a Response.", responseType));
    EventExtensions::NotifyNetWorkResponseEvent(config, url, text, code->code);
    co_return response;
}

}  // namespace Velko::Base
