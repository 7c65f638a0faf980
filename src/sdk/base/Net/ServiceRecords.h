#pragma once

#include <cstdint>
#include <string>

#include "core/reflection/Reflection.h"

namespace Velko::Base {

namespace VelkoRequest {

/// The base of what `HttpService` sends. The described fields of a subclass are the JSON body.
struct Request {
    virtual ~Request() = default;

    /// Relative to the service's address.
    [[nodiscard]] virtual std::string GetPath() const = 0;
};
VELKO_RECORD(Request)

}  // namespace VelkoRequest

namespace VelkoResponse {

/// The base of what `HttpService` answers.
struct Response {
    std::string error;
    int32_t code = 0;
};
VELKO_RECORD(Response, error, code)

}  // namespace VelkoResponse
}  // namespace Velko::Base
