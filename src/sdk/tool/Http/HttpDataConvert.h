#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/Bytes.h"
#include "core/reflection/Reflection.h"

namespace Velko::Http {

/// Turns request records into bodies, and bodies into response records. What cannot be converted gives none, and with
/// `outLog` an error line.
class IHttpDataConvert {
public:
    virtual ~IHttpDataConvert() = default;

    [[nodiscard]] virtual std::optional<std::string> ConvertToString(const Core::Value& object) = 0;
    [[nodiscard]] virtual std::optional<Core::Bytes> ConvertToBytes(const Core::Value& object) = 0;
    [[nodiscard]] virtual Core::Boxed ConvertStringToObject(const Core::Type& type, std::string_view text,
                                                            bool outLog) = 0;
    [[nodiscard]] virtual Core::Boxed ConvertBytesToObject(const Core::Type& type, Core::ByteView bytes,
                                                           bool outLog) = 0;
    virtual void MergeToObject(Core::Slot object, std::string_view text) = 0;
    virtual void MergeToObject(Core::Slot object, Core::ByteView bytes) = 0;

    template <class T>
    [[nodiscard]] std::shared_ptr<T> ConvertStringToObject(std::string_view text, bool outLog = true) {
        return ConvertStringToObject(Core::TypeOf<T>(), text, outLog).template As<T>();
    }

    template <class T>
    [[nodiscard]] std::shared_ptr<T> ConvertBytesToObject(Core::ByteView bytes, bool outLog = true) {
        return ConvertBytesToObject(Core::TypeOf<T>(), bytes, outLog).template As<T>();
    }
};

/// JSON in UTF-8, through `DataConvert`. Wanted as a text or as bytes, a body is itself.
class HttpDataJsonConvert : public IHttpDataConvert {
public:
    using IHttpDataConvert::ConvertBytesToObject;
    using IHttpDataConvert::ConvertStringToObject;

    std::optional<std::string> ConvertToString(const Core::Value& object) override;
    std::optional<Core::Bytes> ConvertToBytes(const Core::Value& object) override;
    Core::Boxed ConvertStringToObject(const Core::Type& type, std::string_view text, bool outLog) override;
    Core::Boxed ConvertBytesToObject(const Core::Type& type, Core::ByteView bytes, bool outLog) override;
    void MergeToObject(Core::Slot object, std::string_view text) override;
    void MergeToObject(Core::Slot object, Core::ByteView bytes) override;
};

}  // namespace Velko::Http
