#include "sdk/tool/Http/HttpObject.h"

#include "core/Console.h"
#include "core/DateTime.h"
#include "core/text/Text.h"
#include "host/loop/Time.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::Http {
namespace {

int32_t httpObjectMax = 1;

}  // namespace

HttpObject::HttpObject() : Key(httpObjectMax++) {}

void HttpObject::StartSend() {
    if (!CanStart()) return;
    state = HttpState::waitSend;
    httpManager->Add(shared_from_this());
}

void HttpObject::ThrowError(std::string error) {
    if (!CanStart()) return;
    ErrorMsg = std::move(error);
    state = HttpState::pamarsInvalid;
    httpManager->Add(shared_from_this());
}

void HttpObject::Dispose() {
    if (std::exchange(disposed, true)) return;
    const auto pinned = weak_from_this().lock();
    Core::Guarded([&] { DisposeNoGcCode(); },
                  [&](const std::exception& failure) {
                      VelkoLog::LogFormat(VelkoLog::Tagged(Tag()), "[HttpObject]:{0}", failure);
                  });
}

void HttpObject::SetHeader(std::string key, std::string value) {
    headers.RemoveIf([&](const auto& held) { return held.first != key && Core::EqualsIgnoreCase(held.first, key); });
    headers.Set(std::move(key), std::move(value));
}

void HttpObject::SetSlowTimeBoundaries(int64_t milliseconds) {
    if (!IsLockProperty()) m_slowTimeBoundaries = milliseconds;
}

void HttpObject::SetIsMask(bool mask) {
    if (!IsLockProperty()) m_isMask = mask;
}

void HttpObject::Update() {
    if (disposed) return;
    VelkoLog::Guarded(Tag(), [&] {
        switch (state) {
            case HttpState::waitSend: WaitSendUpdate(); break;
            case HttpState::sending:
                UpdateSlow();
                if (state == HttpState::sending) UpdateSending();
                break;
            case HttpState::finish: UpdateFinish(); break;
            case HttpState::pamarsInvalid: UpdatePamarsInvailid(); break;
            default: break;
        }
    });
}

void HttpObject::OnFinshed() {
    SendEndEvent();
    if (httpManager) httpManager->Remove(Key);
}

void HttpObject::DisposeNoGcCode() {
    DropCallbacks();
    OnFinshed();
}

void HttpObject::UpdatePamarsInvailid() {
    EndUnsent([this] {
        Error = HttpErrorObject{.errorStatus = ErrorCode,
                                .requestCode = ErrorCode,
                                .statusCode = ErrorCode,
                                .responseCode = ErrorCode,
                                .errorMessage = ErrorMsg};
        ErrorMsg = Error->ToString();
        VelkoLog::LogFormat(VelkoLog::Tagged(Tag()), "[HTTPResponse]:URL = {0}, error = {1}", Url, ErrorMsg);
        onError(ErrorCode, ErrorMsg, Url, shared_from_this());
    });
}

void HttpObject::SendStartEvent() {
    IsCallStartEvent = true;
    if (httpManager) httpManager->OnHttpStartSend(shared_from_this());
}

void HttpObject::SendEndEvent() {
    if (std::exchange(IsCallStartEvent, false) && httpManager) httpManager->OnHttpFinished(shared_from_this());
}

void HttpObject::CorrectionTime() {
    if (httpManager) httpManager->SetServerTime(*this);
}

void HttpObject::Track(HttpTrackActionType step) {
    if (httpManager) httpManager->Track(step, shared_from_this());
}

void HttpObject::EndUnsent(const Core::Action& report) {
    Core::Guarded(
        [&] {
            state = HttpState::done;
            OnFinshed();
            report();
        },
        [&](const std::exception& failure) {
            VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag()), "Type:{0}, error:{1}", Core::TypeOf(*this).Name(),
                                     failure);
        });
    DropCallbacks();
}

void HttpObject::BeginSending() {
    state = HttpState::sending;
    startTickTime = Core::DateTime::Now().Ticks();
    m_sendingSince = Host::Time::Now();
}

int64_t HttpObject::MillisecondsSending() const {
    return floor<std::chrono::milliseconds>(Host::Time::Now() - m_sendingSince).count();
}

std::string HttpObject::Tag() const { return httpManager ? httpManager->Tag() : std::string(); }

void HttpObject::UpdateSlow() {
    if (m_slowTimeBoundaries < 0 || MillisecondsSending() <= m_slowTimeBoundaries) return;
    state = HttpState::timeTooLong;
    httpManager->AddSlowHttpObject(shared_from_this());
}

HttpPamarsInvalid::HttpPamarsInvalid(std::string url, std::string error) {
    Url = std::move(url);
    ErrorMsg = std::move(error);
}

void HttpPamarsInvalid::WaitSendUpdate() {
    EndUnsent([this] {
        VelkoLog::LogFormat(VelkoLog::Tagged(Tag()), "[StartRequest+PamarsInvalid]: {0}. URL:{1}", ErrorMsg, Url);
        onError(ErrorCode, HttpErrorObject{.errorMessage = ErrorMsg}.ToString(), Url, shared_from_this());
    });
}

}  // namespace Velko::Http
