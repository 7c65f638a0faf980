#pragma once

#include <string>
#include <vector>

#include "core/Enum.h"
#include "core/Event.h"
#include "core/io/File.h"

namespace Host {

enum class NetworkReachability : int32_t { None, CarrierData, LocalAreaNetwork };
VELKO_ENUM(NetworkReachability, None, CarrierData, LocalAreaNetwork)

enum class RuntimePlatform : int32_t { Android, IOS, Desktop };
VELKO_ENUM(RuntimePlatform, Android, IOS, Desktop)

/// The running app: what it is, where its files are, and its end. Main thread only, except for what is only read.
class Application {
public:
    /// The settings "app.identifier" and "app.version".
    [[nodiscard]] static std::string Identifier();
    [[nodiscard]] static std::string Version();

    /// The setting "app.platform". This host stands in for a phone, and so says `Android` unless told otherwise.
    [[nodiscard]] static RuntimePlatform Platform();

    /// The setting "net.reachability": "none", "carrier" or, by default, "lan".
    [[nodiscard]] static NetworkReachability InternetReachability();

    /// For what must be kept, and for what can be fetched again. Both exist while an engine runs: one that has gone is
    /// made again.
    [[nodiscard]] static Core::Path PersistentDataPath();
    [[nodiscard]] static Core::Path TemporaryCachePath();

    /// Where the packaged files are, in the order searched.
    [[nodiscard]] static std::vector<Core::Path> ResourceFolders();

    /// Names the app's package in an address: the first of those folders, which stands for them all.
    [[nodiscard]] static Core::Path DataPath();

    /// Has the action run before the first scene loads, or in the next frame when the engine has started already.
    /// Answers true, so that it can be the initialiser of a static.
    static bool RunAtLoad(Core::Action action);

    /// Hands an address to the user's browser or store, through whoever listens to `OpeningURL`, as a window does. One
    /// without a scheme, or of a local file, is refused with a warning.
    static void OpenURL(const std::string& url);
    [[nodiscard]] static Core::Event<const std::string&>& OpeningURL();

    /// Asks to end after this frame. The first request's status is the process's.
    static void Quit(int status = 0);
    [[nodiscard]] static bool QuitRequested();
    [[nodiscard]] static int ExitStatus();

    /// True from the moment the engine begins to shut down. For any thread.
    [[nodiscard]] static bool IsQuitting();

    /// Raised after the components' `OnQuit`, while the scene and every service still stand.
    [[nodiscard]] static Core::Event<>& Quitting();

    /// Has the action run at the very end, after the scene is destroyed, the latest first. This is where a service
    /// joins its threads and closes its devices.
    static void AtShutdown(Core::Action action);

private:
    friend class Engine;

    static void Start(const Core::Path& dataFolder, std::vector<Core::Path> resourceFolders);
    static void BeginQuitting();
    static void Shutdown();
};

}  // namespace Host
