/*
 * Turns records into JSON text and back through the reflection layer, and turns a failure into a
 * log line and an empty result. Writing first unwraps the object to what it really holds, then
 * maps it to a value tree and prints that. Reading goes the other way through Parse and Make,
 * which every reader but the merge relies on. The merge fills an object that exists already
 * instead of making a new one.
 */
#include "sdk/tool/DataConvert.h"

#include "core/Console.h"
#include "core/reflection/Json.h"
#include "sdk/tool/MaskSecrets.h"
#include "sdk/tool/VelkoLog.h"

namespace Velko::DataConvert {
namespace {

constexpr std::string_view Tag = "DataConvert";

/// What lies behind any values, optionals and pointers.
Core::Slot Innermost(Core::Slot slot) {
    if (!slot) return slot;
    if (const auto* value = slot.As<Core::Value>()) return Innermost(value->Content());
    const auto target = slot.type->Operations().target;
    return target ? Innermost(target(slot.address)) : slot;
}

// The object is created first and filled afterwards. When the filling throws, the half-filled
// object dies here, so a caller gets a complete object or none.
Core::Boxed Make(const Core::Type& type, const Core::Value& token) {
    if (token.IsNone()) return {};
    Core::Boxed made = type.Create();
    token.AssignTo(made.Get());
    return made;
}

Core::Boxed Parse(const Core::Type& type, std::string_view json) {
    return json.empty() ? Core::Boxed() : Make(type, Core::Json::Parse(json));
}

}  // namespace

std::optional<std::string> ToJson(Core::Slot object) {
    object = Innermost(object);
    if (!object) return std::nullopt;
    // A text is handed back without quotes or escapes, so abc stays abc. This has to come before
    // the mapper, which would treat it as a value to encode.
    if (const auto* text = object.As<std::string>()) return *text;
    try {
        return Core::Json::Write(Core::Mapper::Write(object, Core::Json::Nulls::Omit));
    } catch (...) {
        // There is no JSON text to show when writing fails, so the line names the type of the
        // object instead.
        VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag), "ToJson: error={0}, Json={1}", Core::CurrentFailure().what(),
                                 object.type);
        return std::nullopt;
    }
}

Core::Boxed FromJson(const Core::Type& type, std::string_view json) {
    // The text is taken over without being parsed: {"a":1} wanted as a text gives those seven
    // characters. An empty one falls through to Parse, which gives none.
    if (type.Kind() == Core::TypeKind::Text && !json.empty()) return Make(type, json);
    try {
        return Parse(type, json);
    } catch (...) {
        VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag), "FromJson:error={0}, json={1}", Core::CurrentFailure().what(),
                                 MaskSecrets(json));
        return {};
    }
}

Core::Boxed FromJsonNoLog(const Core::Type& type, std::string_view json) {
    if (type.Kind() == Core::TypeKind::Text) return {};
    try {
        return Parse(type, json);
    } catch (const std::exception&) {
        return {};
    }
}

Core::Boxed FromDictionary(const Core::Type& type, const Core::Value::Map& dictionary) {
    // Without this, an empty map would be written as an empty JSON object and could come back as
    // an object of defaults.
    if (dictionary.empty()) return {};
    // The map takes the detour through text so that its members are converted by the same rules as
    // parsed JSON. If writing fails, ToJson has logged it already, and the empty text makes Parse
    // give none.
    const std::string json = ToJson(dictionary).value_or("");
    try {
        return Parse(type, json);
    } catch (...) {
        VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag), "FromDictionary:error={0}, Dic={1}",
                                 Core::CurrentFailure().what(), MaskSecrets(json));
        return {};
    }
}

std::optional<Core::Value::Map> Detail::DictionaryOf(const std::optional<std::string>& json) {
    if (!json) return std::nullopt;
    try {
        return Unbox<Core::Value::Map>(Parse(Core::TypeOf<Core::Value::Map>(), *json));
    } catch (...) {
        VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag), "ToDictionary:error={0}, pData = {1}",
                                 Core::CurrentFailure().what(), MaskSecrets(*json));
        return std::nullopt;
    }
}

// A token that is none gives no list at all, which a caller can tell from an empty list.
Core::Boxed ConvertToArray(const Core::Type& listType, const Core::Value& token) {
    try {
        return Make(listType, token);
    } catch (...) {
        VelkoLog::LogError(Tag, Core::CurrentFailure());
        return {};
    }
}

void MergeFromJson(Core::Slot target, std::string_view json) {
    if (json.empty()) return;
    Core::Guarded(
        [&] {
            // Unwrapping happens inside the guard, so a missing target ends as a log line like any
            // other failure here.
            target = Innermost(target);
            if (!target) throw Core::ArgumentNullError("There is no object to fill.");
            // The whole text is parsed before the target is touched, so a parse that throws leaves
            // the target as it was.
            const Core::Value token = Core::Json::Parse(json);
            // A map is merged entry by entry: a=1, b=2 merged with {"b":3,"c":4} becomes a=1, b=3,
            // c=4. Other objects are filled through their members.
            if (auto* entries = target.As<Core::Value::Map>()) {
                for (const auto& [key, value] : token.As<Core::Value::Map>()) entries->Set(key, value);
            } else {
                token.AssignTo(target);
            }
        },
        [&](const std::exception& failure) {
            VelkoLog::LogErrorFormat(VelkoLog::Tagged(Tag), "MergeFromJson:error={0}, Json = {1}", failure.what(),
                                     MaskSecrets(json));
        });
}

}  // namespace Velko::DataConvert
