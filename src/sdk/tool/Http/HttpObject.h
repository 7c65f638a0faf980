#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>

#include "core/Event.h"
#include "host/net/HttpMessage.h"
#include "sdk/tool/Http/HttpErrorObject.h"
#include "sdk/tool/Http/IHttpManager.h"

namespace Velko::Http {

enum class HttpState : int32_t { none, waitSend, sending, finish, timeTooLong, done, pamarsInvalid };
VELKO_ENUM(HttpState, none, waitSend, sending, finish, timeTooLong, done, pamarsInvalid)

enum class HTTPMethodType : uint8_t { none, GET, POST, PUT, DELETE, HEAD, PATCH, OPTIONS };
VELKO_ENUM(HTTPMethodType, none, GET, POST, PUT, DELETE, HEAD, PATCH, OPTIONS)

/// How an attempt ended. Callers get these numbers as error codes.
enum class TransportState : int32_t { Finished = 3, Error, Aborted, ConnectionTimedOut, TimedOut };

enum class HttpCodeState : int32_t { jsonError = 2, Finished = 3, error = 4, TimedOut = 7 };
VELKO_ENUM(HttpCodeState, jsonError, Finished, error, TimedOut)

using HttpErorEvent = Core::Event<int32_t /*code*/, const std::string& /*message*/, const std::string& /*url*/,
                                  const std::shared_ptr<HttpObject>&>;

/// The state and the books of one request, shared by its caller and, while it runs, by its manager, which advances it
/// once in a frame. It reports its end once, unless it is disposed first. Main thread only.
class HttpObject : public std::enable_shared_from_this<HttpObject> {
public:
    static constexpr int32_t DefaultTimeOut = 60;

    HttpObject();
    HttpObject(const HttpObject&) = delete;
    HttpObject& operator=(const HttpObject&) = delete;
    virtual ~HttpObject() = default;

    /// Has the request sent at the manager's next update. Does nothing once it is started, rejected or disposed.
    virtual void StartSend();

    /// Likewise has it fail then, with code 4 and this text, in place of being sent.
    virtual void ThrowError(std::string error);

    /// Takes it out of its manager. From now on it is not sent, not tried again, and calls nobody back.
    void Dispose();
    [[nodiscard]] bool IsDisposed() const { return disposed; }

    /// Replaces a header of that name in any letter case.
    void SetHeader(std::string key, std::string value);
    void SetRawData(Core::Bytes data) { rawData = std::move(data); }

    /// A header of the final response, which is held only while the end is reported.
    [[nodiscard]] virtual std::optional<std::string> GetResponseHeader(std::string_view /*key*/) const { return {}; }
    [[nodiscard]] virtual std::optional<std::string> GetServerDataTime() const { return GetResponseHeader("Date"); }

    /// Whether it has been sent or rejected, after which the two setters below do nothing.
    [[nodiscard]] bool IsLockProperty() const { return state > HttpState::waitSend; }

    /// The milliseconds after which it counts as slow; -1 for never.
    [[nodiscard]] int64_t slowTimeBoundaries() const { return m_slowTimeBoundaries; }
    void SetSlowTimeBoundaries(int64_t milliseconds);

    /// The caller's own note of whether a waiting mask belongs to the request.
    [[nodiscard]] bool isMask() const { return m_isMask; }
    void SetIsMask(bool mask);

    /// The manager's per-frame step. A failure is logged.
    void Update();

    Core::Ref<IHttpManager> httpManager;
    const int32_t Key;  ///< From 1 upwards, over all managers.
    HttpErorEvent onError;

    // What is sent.
    HTTPMethodType methodType = HTTPMethodType::none;
    std::string Url;
    Host::HttpHeaders headers;
    Core::Value requestData;                   ///< None for no body.
    std::optional<Core::Bytes> rawData;        ///< Sent as it is, in place of `requestData`.
    std::optional<std::string> requestString;  ///< The body as sent, unless it is raw or encrypted.
    bool useCrypto = false;
    int32_t timeOut = DefaultTimeOut;  ///< Seconds, for each attempt.
    bool IsReTry = true;

    // How it went.
    HttpState state = HttpState::none;
    int32_t statusCode = -1;  ///< These three are as in `HttpErrorObject`.
    int32_t requestCode = -1;
    int32_t exceptionStatus = 0;
    int32_t tryCount = 0;                       ///< The retries so far.
    std::optional<std::string> responseString;  ///< Held only while the end is reported.
    Core::Boxed responseObject;
    std::optional<HttpErrorObject> Error;
    std::string ErrorMsg;  ///< The JSON text of `Error`.

    // How long it took.
    int64_t startTickTime = 0;          ///< The local date of the first send, in ticks.
    int64_t tickTotalDurationTime = 0;  ///< Milliseconds, retries included.
    double startSendTime = 0;           ///< Of the latest attempt, in seconds of the host's real time.
    double endSendTime = 0;
    float currentRequestDurationTime = 0;

protected:
    static constexpr int32_t ErrorCode = static_cast<int32_t>(HttpCodeState::error);

    /// Reports the end event if it is owed, and leaves the manager.
    virtual void OnFinshed();
    virtual void DisposeNoGcCode();

    /// Done at every end, since what the callbacks hold may hold this request.
    virtual void DropCallbacks() { onError.Clear(); }

    virtual void WaitSendUpdate() {}
    virtual void UpdateSending() {}
    virtual void UpdateFinish() {}
    virtual void UpdatePamarsInvailid();

    void SendStartEvent();
    void SendEndEvent();
    void CorrectionTime();
    void Track(HttpTrackActionType step);

    /// Ends a request that is never sent: it leaves the manager, and then `report` calls back.
    void EndUnsent(const Core::Action& report);

    /// Begins the sending, whose length is taken from the host's steady clock.
    void BeginSending();
    [[nodiscard]] int64_t MillisecondsSending() const;

    [[nodiscard]] std::string Tag() const;

private:
    [[nodiscard]] bool CanStart() const { return !disposed && state == HttpState::none && httpManager; }
    void UpdateSlow();

    std::chrono::nanoseconds m_sendingSince{};
    int64_t m_slowTimeBoundaries = -1;
    bool m_isMask = false;
    bool IsCallStartEvent = false;
    bool disposed = false;
};

/// A request that is never sent: at the update after its start it fails with code 4.
class HttpPamarsInvalid final : public HttpObject {
public:
    explicit HttpPamarsInvalid(std::string url, std::string error = "Params is invaild");

private:
    void WaitSendUpdate() override;
};

}  // namespace Velko::Http
