#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/reflection/Reflection.h"

/// How the SDK turns records into JSON text and back. A failure never reaches the caller: it is logged under
/// "DataConvert", with secrets masked, and the result is none. For any thread.
namespace Velko::DataConvert {

/// Compact, and without the members that are none. None gives none, and a text is itself.
[[nodiscard]] std::optional<std::string> ToJson(Core::Slot object);

template <class T>
[[nodiscard]] std::optional<std::string> ToJson(const T& object) {
    if constexpr (std::is_null_pointer_v<T>) {
        return std::nullopt;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(object));
    } else {
        return ToJson(Core::Slot::Of(object));
    }
}

/// A new object of the type. An empty text and a JSON null give none. Wanted as a text, the JSON is itself.
[[nodiscard]] Core::Boxed FromJson(const Core::Type& type, std::string_view json);

/// The same without a log line. Wanted as a text, the result is none.
[[nodiscard]] Core::Boxed FromJsonNoLog(const Core::Type& type, std::string_view json);

[[nodiscard]] Core::Boxed FromDictionary(const Core::Type& type, const Core::Value::Map& dictionary);
[[nodiscard]] Core::Boxed ConvertToArray(const Core::Type& listType, const Core::Value& token);
void MergeFromJson(Core::Slot target, std::string_view json);

namespace Detail {
template <class T>
std::optional<T> Unbox(const Core::Boxed& made) {
    return made.object ? std::optional(std::move(*made.As<T>())) : std::nullopt;
}

[[nodiscard]] std::optional<Core::Value::Map> DictionaryOf(const std::optional<std::string>& json);
}  // namespace Detail

template <class T>
[[nodiscard]] std::optional<T> FromJson(std::string_view json) {
    return Detail::Unbox<T>(FromJson(Core::TypeOf<T>(), json));
}

template <class T>
[[nodiscard]] std::optional<T> FromJsonNoLog(std::string_view json) {
    return Detail::Unbox<T>(FromJsonNoLog(Core::TypeOf<T>(), json));
}

/// The members of the object's JSON text.
[[nodiscard]] std::optional<Core::Value::Map> ToDictionary(const auto& object) {
    return Detail::DictionaryOf(ToJson(object));
}

/// An empty map gives none.
template <class T>
[[nodiscard]] std::optional<T> FromDictionary(const Core::Value::Map& dictionary) {
    return Detail::Unbox<T>(FromDictionary(Core::TypeOf<T>(), dictionary));
}

/// Overwrites the members that the text names, and leaves the others.
template <class T>
    requires(!std::is_same_v<T, Core::Slot>)
void MergeFromJson(T& target, std::string_view json) {
    MergeFromJson(Core::Slot::Of(target), json);
}

/// Takes a list token, as `ToDictionary` gives for a JSON array.
template <class T>
[[nodiscard]] std::optional<std::vector<T>> ConvertToArray(const Core::Value& token) {
    return Detail::Unbox<std::vector<T>>(ConvertToArray(Core::TypeOf<std::vector<T>>(), token));
}

}  // namespace Velko::DataConvert
