#pragma once

#include <string>

#include "core/reflection/Reflection.h"

struct ReqAppleIdLoginJson {
    int32_t fullname = 0;
    int32_t email = 0;
    std::string nonce;
    std::string state;
};
VELKO_RECORD(ReqAppleIdLoginJson, fullname, email, nonce, state)
