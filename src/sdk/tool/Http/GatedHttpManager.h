#pragma once

#include "sdk/tool/Http/HttpManager.h"

namespace Velko::Http {

/// A service's manager that can also hold a request back until the game has brought its own state up to date.
template <class TManager>
class GatedHttpManager : public HttpManager<TManager> {
public:
    using Request = HttpManagerBase::Request;
    using GateCallback = Core::Delegate<void(bool mayGo)>;

    /// As `StartRequest`, but the request gets its headers and starts only when the gate opens. When the gate refuses
    /// it, it fails with code 4.
    template <class T>
    Request StartRequest_Wait(std::string url, HTTPMethodType method, Core::Value requestData,
                              HttpResponseEvent<T> onComplete, auto... rest) {
        Request request = this->template CreatRequest<T>(std::move(url), method, std::move(requestData),
                                                         std::move(onComplete), rest...);
        WaitAtGate(Core::Bind(this, [this, request](bool mayGo) {
            if (!mayGo) return request->ThrowError("Metagame synchronization failure.");
            this->InitHeaderData(request);
            request->StartSend();
        }));
        return request;
    }

    template <class T>
    Request StartPost_Wait(std::string url, Core::Value requestData, HttpResponseEvent<T> onComplete, auto... rest) {
        return StartRequest_Wait<T>(std::move(url), HTTPMethodType::POST, std::move(requestData), onComplete, rest...);
    }
    template <class T>
    Request StartPatch_Wait(std::string url, Core::Value requestData, HttpResponseEvent<T> onComplete, auto... rest) {
        return StartRequest_Wait<T>(std::move(url), HTTPMethodType::PATCH, std::move(requestData), onComplete, rest...);
    }
    template <class T>
    Request StartDelete_Wait(std::string url, Core::Value requestData, HttpResponseEvent<T> onComplete, auto... rest) {
        return StartRequest_Wait<T>(std::move(url), HTTPMethodType::DELETE, std::move(requestData), onComplete,
                                    rest...);
    }

protected:
    virtual void WaitAtGate(GateCallback callback) = 0;
};

/// The answer, unless it is the body of a failed exchange and has no error code of its own. Such a body, a gateway's
/// error page for one, would read as a success.
template <class T>
[[nodiscard]] std::shared_ptr<T> Credible(const std::shared_ptr<T>& answer, int32_t transportCode) {
    return answer && (transportCode == 0 || answer->code != 0) ? answer : nullptr;
}

}  // namespace Velko::Http
