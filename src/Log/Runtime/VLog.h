#pragma once

#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/fwd.hpp>

#include "core/Console.h"
#include "core/Delegate.h"
#include "core/Enum.h"
#include "core/Ref.h"
#include "core/StackTrace.h"
#include "core/text/Format.h"

namespace Host {
struct Color;
}

namespace Sign {
inline constexpr std::string_view ErrorSign = "[Error]";
inline constexpr std::string_view WaringSign = "[Warning]";
inline constexpr std::string_view AssetBundleError = "[AssetBundleError]";
inline constexpr std::string_view EditorError = "[EditorError]";
inline constexpr std::string_view LogSign = "[Log]";
inline constexpr std::string_view ExceptionSign = "[Exception]";
inline constexpr std::string_view CaptureSign = "[Capture]";
}  // namespace Sign

enum class DebugColor : int32_t {
    Default,
    White,
    Red,
    Yellow,
    Green,
    GreenLight,
    GreenBright,
    Blue,
    BlueSky,
    BlueLight,
    Orange,
    OrangeRed,
    Violet,
    Count,
};
VELKO_ENUM(DebugColor, Default, White, Red, Yellow, Green, GreenLight, GreenBright, Blue, BlueSky, BlueLight, Orange,
           OrangeRed, Violet, Count)

/// The logger of the framework and of the game. Any thread may log.
///
/// Log and warning lines are written while the console switch is on; errors and exceptions always, and these also go to
/// the crash reporter's hooks, on the thread that logged. From its first use on, it also captures every exception that
/// reaches the console on the main thread, and writes and reports it once more with its stack trace.
///
/// Parts are joined without a separator. Each is written as `Core::Format` would, and a missing one as "NULL".
class VLog {
public:
    VLog() = delete;

    static constexpr std::string_view ColorWhite = "<color=#FFFFFF>";
    static constexpr std::string_view ColorRed = "<color=#ff0000>";
    static constexpr std::string_view ColorYellow = "<color=#ffff00>";
    static constexpr std::string_view ColorGreen = "<color=#00ff00>";
    static constexpr std::string_view ColorGreenBright = "<color=#00ffffff>";
    static constexpr std::string_view ColorGreenLight = "<color=#00FA9A>";
    static constexpr std::string_view ColorBlue = "<color=#1E90FF>";
    static constexpr std::string_view ColorBlueSky = "<color=#00BFFF>";
    static constexpr std::string_view ColorBlueLight = "<color=#98F5FF>";
    static constexpr std::string_view ColorViolet = "<color=#8A2BE2>";
    static constexpr std::string_view ColorOrange = "<color=#e69138>";
    static constexpr std::string_view ColorOrangeRed = "<color=#FF6A6A>";
    static constexpr std::string_view ColorSymbol = "</color>";

    /// The crash reporter. A hook that is empty is skipped.
    struct Hooks {
        Core::Delegate<void(const std::exception&)> FirebaseReportExceptionAction;
        Core::Delegate<void(const std::string&)> FirebaseReportLogAction;
        Core::Delegate<void(const std::string&)> FirebaseSetUserIdAction;
        Core::Delegate<void(const std::string& key, const std::string& value)> FirebaseSetCustomKeyAction;
        Core::Delegate<bool()> FirebaseIsInitSuccess;
    };

    /// Handed over as a whole, since another thread may be logging meanwhile.
    [[nodiscard]] static Hooks GetHooks();
    static void SetHooks(Hooks hooks);

    template <class... Parts>
    static void Log(const Parts&... parts) {
        WriteLog(StringBuilder(parts...));
    }

    template <class... Args>
    static void LogFormat(std::string_view format, const Args&... arguments) {
        WriteLog(StringBuilderFormat(format, arguments...));
    }

    template <class... Parts>
    static void LogStackTrace(const Parts&... parts) {
        Log(parts..., "\n", Core::StackTrace());
    }

    template <class... Parts>
    static void LogWarning(const Parts&... parts) {
        Warning(StringBuilder(Sign::WaringSign, parts...));
    }

    template <class... Parts>
    static void LogError(const Parts&... parts) {
        Error(StringBuilder(Sign::ErrorSign, parts...));
    }

    /// As `LogWarning` and `LogError`, without their signs.
    static void Warning(std::string_view text);
    static void Error(std::string_view text);

    static void LogException(const std::exception& failure);
    static void LogException(const std::exception& failure, std::string_view customText);

    /// Calls code that must not take its caller down, as `Core::Guarded` does, with a failure logged as
    /// `LogException` logs it. The answer is false after a failure.
    template <class Function>
    static bool Guarded(Function&& function) {
        return Core::Guarded(std::forward<Function>(function),
                             [](const std::exception& failure) { LogException(failure); });
    }

    static void FirebaseSetUserId(const std::string& identifier);
    static void FirebaseSetCustomKey(const std::string& key, const std::string& value);

    /// Wraps the text in the colour's tag, while the console switch is on.
    [[nodiscard]] static std::string ToColor(std::string_view text, DebugColor color);

    /// A part may itself be a list of texts.
    template <class... Parts>
    [[nodiscard]] static std::string StringBuilder(const Parts&... parts) {
        std::string joined;
        (Append(joined, parts), ...);
        return joined;
    }

    template <class... Args>
    [[nodiscard]] static std::string StringBuilderFormat(std::string_view format, const Args&... arguments) {
        return Core::FormatList(format, std::array<Core::FormatArgument, sizeof...(Args)>{ArgumentOf(arguments)...});
    }

    /// A buffer of the calling thread, emptied; it keeps its capacity from one use to the next.
    [[nodiscard]] static std::string& GetClearStringBuilder();

    /// Main thread only.
    static void DrawLine(const glm::vec3& start, const glm::vec3& end);
    static void DrawLine(const glm::vec3& start, const glm::vec3& end, const Host::Color& color, float duration = 0);

    /// The console switch: on while the console's filter lets more than errors pass.
    [[nodiscard]] static bool ConsoleEnabled();
    static void SetConsoleEnabled(bool enabled);
    static void SetLogFilterType(Core::LogKind kind);

    /// Whether the kind's number is at least the filter's.
    [[nodiscard]] static bool IsConsole(Core::LogKind kind);

    [[nodiscard]] static bool IsReture() { return false; }
    static void CheckSerializedFieldReferencesForNull(const Core::Tracked& /*component*/) {}

    /// The capture, which listens to the console.
    static void HandleLog(const std::string& message, const std::string& stackTrace, Core::LogKind kind);

private:
    static void WriteLog(std::string_view text);

    template <class T>
    static Core::FormatArgument ArgumentOf(const T& part) {
        if constexpr (std::is_null_pointer_v<T> || std::is_same_v<T, std::nullopt_t>) {
            return Core::FormatArgument("NULL");
        } else if constexpr (requires { part.IsNone(); }) {
            return part.IsNone() ? ArgumentOf(nullptr) : Core::FormatArgument(part);
        } else if constexpr (!std::is_array_v<T> && requires { *part; }) {
            return part ? Core::FormatArgument(part) : ArgumentOf(nullptr);
        } else {
            return Core::FormatArgument(part);
        }
    }

    template <class T>
    static void Append(std::string& joined, const T& part) {
        joined += ArgumentOf(part).ToString();
    }

    template <class T>
    static void Append(std::string& joined, const std::vector<T>& parts) {
        for (const T& part : parts) Append(joined, part);
    }
};
