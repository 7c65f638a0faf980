#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include "core/Console.h"
#include "core/reflection/Reflection.h"
#include "core/text/Format.h"

namespace Velko {

enum class DLogType : int32_t { Log = 1, Warning = 2, Error = 3, Assert = 4, NoLog = 999 };
VELKO_ENUM(DLogType, Log, Warning, Error, Assert, NoLog)

/// The console log of the SDK: "[VelkoLog][tag]: text ". Nothing is formatted for a line that is not shown, and no
/// failure reaches the caller. Any thread may log; the two settings are for start-up.
///
/// An object is written as `Core::Format` would, and a missing one as "Null". A `...Format` line has a tag only when it
/// is given as `Tagged`.
class VelkoLog {
public:
    VelkoLog() = delete;

    static std::string LogTag;
    static DLogType MinLogType;

    [[nodiscard]] static bool IsShow(DLogType type);

    static void Log(const auto& object) { WriteObject(DLogType::Log, {}, object); }
    static void LogWarning(const auto& object) { WriteObject(DLogType::Warning, {}, object); }
    static void LogError(const auto& object) { WriteObject(DLogType::Error, {}, object); }

    static void Log(std::string_view tag, const auto& object) { WriteObject(DLogType::Log, tag, object); }
    static void LogWarning(std::string_view tag, const auto& object) { WriteObject(DLogType::Warning, tag, object); }
    static void LogError(std::string_view tag, const auto& object) { WriteObject(DLogType::Error, tag, object); }

    /// Calls code that must not take its caller down, as `Core::Guarded` does, with a failure logged as an error
    /// under `tag`, or under none. The answer is false after a failure.
    template <class Function>
    static bool Guarded(std::string_view tag, Function&& function) {
        return Core::Guarded(std::forward<Function>(function),
                             [tag](const std::exception& failure) { LogError(tag, failure); });
    }
    template <class Function>
    static bool Guarded(Function&& function) {
        return Guarded({}, std::forward<Function>(function));
    }

    /// Assertions pass the filter, but have no kind of line: nothing is written.
    static void LogAssertion(const auto& object) { WriteObject(DLogType::Assert, {}, object); }
    static void LogAssertion(std::string_view tag, const auto& object) { WriteObject(DLogType::Assert, tag, object); }

    static void LogFormat(std::string_view format, const auto&... arguments) {
        WriteFormat(DLogType::Log, {}, format, arguments...);
    }
    static void LogWarningFormat(std::string_view format, const auto&... arguments) {
        WriteFormat(DLogType::Warning, {}, format, arguments...);
    }
    static void LogErrorFormat(std::string_view format, const auto&... arguments) {
        WriteFormat(DLogType::Error, {}, format, arguments...);
    }

    /// The tag of a `...Format` line, which those forms take only so: no text can pass for a tag, or a tag for a text.
    struct Tagged {
        explicit Tagged(std::string_view tag) : name(tag) {}
        std::string_view name;
    };

    static void LogFormat(Tagged tag, std::string_view format, const auto&... arguments) {
        WriteFormat(DLogType::Log, tag.name, format, arguments...);
    }
    static void LogWarningFormat(Tagged tag, std::string_view format, const auto&... arguments) {
        WriteFormat(DLogType::Warning, tag.name, format, arguments...);
    }
    static void LogErrorFormat(Tagged tag, std::string_view format, const auto&... arguments) {
        WriteFormat(DLogType::Error, tag.name, format, arguments...);
    }

    /// Writes the object's JSON text, and nothing for a missing object.
    static void LogJson(const auto& object) { WriteJson({}, Core::Slot::Of(object)); }
    static void LogJson(std::string_view tag, const auto& object) { WriteJson(tag, Core::Slot::Of(object)); }
    static void LogJson(std::string_view tag, std::string_view key, const auto& object) {
        if (IsShow(DLogType::Log)) LogJson(Core::Format("{0}[{1}]", tag, key), object);
    }

    /// The message as a log line, then the failure as an error line.
    static void LogException(std::string_view tag, std::string_view message, const std::exception& failure);

private:
    template <class T>
    friend class VelkoModuleLog;

    template <class T>
    static bool IsMissing(const T& object) {
        if constexpr (std::is_same_v<T, Core::Value>) {
            return object.IsNone();
        } else if constexpr (std::is_null_pointer_v<T>) {
            return true;
        } else if constexpr (!std::is_array_v<T> && requires { *object; }) {
            return !object;
        } else {
            return false;
        }
    }

    template <class T>
    static void WriteObject(DLogType type, std::string_view tag, const T& object) {
        if (!IsShow(type)) return;
        Core::Guarded(
            [&] { Write(type, tag, IsMissing(object) ? "Null" : Core::ToText(object)); },
            [](const std::exception& failure) { WriteFailure(Core::Type::Of(typeid(T)).FullName(), failure); });
    }

    static void WriteFormat(DLogType type, std::string_view tag, std::string_view format, const auto&... arguments) {
        if (!IsShow(type)) return;
        Core::Guarded([&] { Write(type, tag, Core::Format(format, arguments...)); },
                      [&](const std::exception& failure) { WriteFailure(format, failure); });
    }

    static void Write(DLogType type, std::string_view tag, std::string_view text);
    static void WriteJson(std::string_view tag, Core::Slot object);
    static void WriteFailure(std::string_view subject, const std::exception& failure);
};

/// `VelkoLog` with the name of `T` as the tag.
template <class T>
class VelkoModuleLog {
public:
    VelkoModuleLog() = delete;

    [[nodiscard]] static const std::string& LogTag() { return Core::Type::Of(typeid(T)).Name(); }

    static void Log(const auto& object) { VelkoLog::Log(LogTag(), object); }
    static void LogWarning(const auto& object) { VelkoLog::LogWarning(LogTag(), object); }
    static void LogError(const auto& object) { VelkoLog::LogError(LogTag(), object); }
    static void LogAssertion(const auto& object) { VelkoLog::LogAssertion(LogTag(), object); }
    static void LogJson(const auto& object) { VelkoLog::LogJson(LogTag(), object); }

    static void LogFormat(std::string_view format, const auto&... arguments) {
        VelkoLog::WriteFormat(DLogType::Log, LogTag(), format, arguments...);
    }
    static void LogWarningFormat(std::string_view format, const auto&... arguments) {
        VelkoLog::WriteFormat(DLogType::Warning, LogTag(), format, arguments...);
    }
    static void LogErrorFormat(std::string_view format, const auto&... arguments) {
        VelkoLog::WriteFormat(DLogType::Error, LogTag(), format, arguments...);
    }
    static void LogException(std::string_view message, const std::exception& failure) {
        VelkoLog::LogException(LogTag(), message, failure);
    }
};

}  // namespace Velko
