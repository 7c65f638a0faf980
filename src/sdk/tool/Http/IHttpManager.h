#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/Bytes.h"
#include "core/Enum.h"

namespace Velko::Http {

class HttpObject;
class IHttpDataConvert;

enum class HttpTrackActionType : int32_t { none, sendRequest, getResponse, disposed, reTry };
VELKO_ENUM(HttpTrackActionType, none, sendRequest, getResponse, disposed, reTry)

struct HttpVersion {
    int32_t major = 1;
    int32_t minor = 1;
};

/// A request manager as its requests see it.
class IHttpManager {
public:
    virtual ~IHttpManager() = default;

    [[nodiscard]] virtual std::string Tag() const = 0;
    [[nodiscard]] virtual HttpVersion defaultHttpVersion() const = 0;
    [[nodiscard]] virtual std::shared_ptr<IHttpDataConvert> dataConvert() const = 0;

    virtual void SetServerTime(const HttpObject& request) = 0;

    /// Throws when the bytes cannot be encrypted, so that they are never sent as they are.
    [[nodiscard]] virtual Core::Bytes EnCryptData(Core::Bytes data) = 0;
    [[nodiscard]] virtual Core::Bytes DeCryptData(Core::Bytes data) = 0;

    virtual void AddSlowHttpObject(const std::shared_ptr<HttpObject>& request) = 0;
    virtual void OnHttpStartSend(const std::shared_ptr<HttpObject>& request) = 0;
    virtual void OnHttpFinished(const std::shared_ptr<HttpObject>& request) = 0;
    virtual void Add(const std::shared_ptr<HttpObject>& request) = 0;
    virtual void Remove(int32_t key) = 0;
    virtual void Track(HttpTrackActionType step, const std::shared_ptr<HttpObject>& request) = 0;
};

}  // namespace Velko::Http
