#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "sdk/tool/DataConvert.h"

namespace Velko::Http {

/// Why a request failed. Its JSON text is the message that the caller gets.
struct HttpErrorObject {
    [[nodiscard]] std::string ToString() const;

    int32_t errorStatus = 0;      ///< The caller's code: an HTTP status, or a `TransportState`.
    int32_t requestCode = 0;      ///< How the last attempt ended; -1 when none did.
    int32_t statusCode = 0;       ///< The HTTP status, or without a response the same as `requestCode`.
    int32_t responseCode = 0;     ///< 4 after `ThrowError`.
    int32_t exceptionStatus = 0;  ///< The system's code, where a socket failed.
    std::optional<std::string> errorMessage;
    std::optional<std::string> responseJson;
};
VELKO_RECORD(HttpErrorObject, errorStatus, requestCode, statusCode, responseCode, exceptionStatus, errorMessage,
             responseJson)

inline std::string HttpErrorObject::ToString() const { return DataConvert::ToJson(*this).value_or(""); }

}  // namespace Velko::Http
