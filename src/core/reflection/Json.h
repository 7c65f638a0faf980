#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/reflection/Mapper.h"

/// JSON text, to and from token trees and described objects. `Mapper` has the rules for objects. For any thread.
namespace Core::Json {

using Mapper::Nulls;

/// Integers become `int64_t`, or `uint64_t` beyond that, and other numbers `double`. Members keep their order, and of
/// two with one name the later wins. Throws `FormatError`, which gives the position but never quotes the text.
[[nodiscard]] Value Parse(std::string_view text);

/// The same, adding to `repeated` the name of each member that its object gives again, as it is met.
[[nodiscard]] Value Parse(std::string_view text, std::vector<std::string>& repeated);

/// Compact text. A float has the shortest form that reads back as the same value, with ".0" when it is whole; NaN and
/// the infinities are written as text. Ill-formed UTF-8 becomes U+FFFD.
[[nodiscard]] std::string Write(const Value& value, Nulls nulls = Nulls::Write);

/// The same with one member or item to a line.
[[nodiscard]] std::string WriteIndented(const Value& value, Nulls nulls = Nulls::Write);

template <class T>
[[nodiscard]] std::string Serialize(const T& object, Nulls nulls = Nulls::Write) {
    return Write(Mapper::Write(Slot::Of(object), nulls));
}

template <class T>
[[nodiscard]] T Deserialize(std::string_view text) {
    return Parse(text).To<T>();
}

/// Overwrites the members that the text names, and leaves the others.
template <class T>
void Populate(std::string_view text, T& object) {
    Mapper::Read(Parse(text), Slot::Of(object));
}

}  // namespace Core::Json
