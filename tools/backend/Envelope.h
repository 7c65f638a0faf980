#pragma once

#include "backend/Message.h"
#include "core/reflection/Json.h"

// The services read and write plain JSON, and never the client's records: a mistake there must not be mirrored here.
namespace Backend {

using Core::Value;
using Map = Value::Map;
using List = Value::List;

[[nodiscard]] inline Response JsonResponse(const Value& body, int status = 200) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = Core::Json::Write(body)};
}

[[nodiscard]] inline Response Success(Value data = Map()) {
    return JsonResponse(Map{{"code", 0}, {"message", "success"}, {"data", std::move(data)}});
}

/// The status is also the body's code.
[[nodiscard]] inline Response Refusal(int status, std::string_view message) {
    return JsonResponse(Map{{"code", status}, {"message", message}}, status);
}

/// Has `answer` deal with the request's JSON body, which is none when there is none. Whatever is malformed gets 400.
[[nodiscard]] Response WithJsonBody(const Request& request, const auto& answer) {
    try {
        return answer(request.body.empty() ? Value() : Core::Json::Parse(request.body));
    } catch (const Core::Error& failure) {
        return Refusal(400, failure.what());
    }
}

}  // namespace Backend
