#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/reflection/Reflection.h"

namespace Velko::Http {

/// The envelope that the services answer in. Its code is the service's own, and means nothing to the request manager.
template <class T>
struct BaseResponse {
    int32_t code = 0;
    std::string message;
    std::shared_ptr<T> data;

    friend void DescribeType(Core::TypeBuilder<BaseResponse>& type) { VELKO_FIELDS(code, message, data); }
};

}  // namespace Velko::Http
