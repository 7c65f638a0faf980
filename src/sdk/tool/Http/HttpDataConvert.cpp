#include "sdk/tool/Http/HttpDataConvert.h"

#include "sdk/tool/DataConvert.h"

namespace Velko::Http {

std::optional<std::string> HttpDataJsonConvert::ConvertToString(const Core::Value& object) {
    return DataConvert::ToJson(object);
}

std::optional<Core::Bytes> HttpDataJsonConvert::ConvertToBytes(const Core::Value& object) {
    const auto text = ConvertToString(object);
    return text ? std::optional(Core::ToBytes(*text)) : std::nullopt;
}

Core::Boxed HttpDataJsonConvert::ConvertStringToObject(const Core::Type& type, std::string_view text, bool outLog) {
    if (type == Core::TypeOf<std::string>()) return {&type, std::make_shared<std::string>(text)};
    if (type == Core::TypeOf<Core::Bytes>()) return {&type, std::make_shared<Core::Bytes>(Core::ToBytes(text))};
    return outLog ? DataConvert::FromJson(type, text) : DataConvert::FromJsonNoLog(type, text);
}

Core::Boxed HttpDataJsonConvert::ConvertBytesToObject(const Core::Type& type, Core::ByteView bytes, bool outLog) {
    return ConvertStringToObject(type, Core::AsText(bytes), outLog);
}

void HttpDataJsonConvert::MergeToObject(Core::Slot object, std::string_view text) {
    DataConvert::MergeFromJson(object, text);
}

void HttpDataJsonConvert::MergeToObject(Core::Slot object, Core::ByteView bytes) {
    MergeToObject(object, Core::AsText(bytes));
}

}  // namespace Velko::Http
