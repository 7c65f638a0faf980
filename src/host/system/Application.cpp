#include "host/system/Application.h"

#include <atomic>
#include <cerrno>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "core/async/MainThread.h"
#include "core/io/File.h"
#include "core/text/Text.h"
#include "host/system/DeclaredSetting.h"

namespace Host {
namespace {

struct State {
    Core::Path dataFolder;
    std::vector<Core::Path> resourceFolders;
    Core::Event<> atLoad;
    Core::Event<> quitting;
    Core::Event<const std::string&> openingUrl;
    std::vector<Core::Action> atShutdown;
    std::optional<int> exitStatus;
    std::atomic<bool> isQuitting = false;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

bool HasStarted() { return !TheState().dataFolder.empty(); }

Core::Path InDataFolder(std::string_view name) {
    if (!HasStarted()) throw Core::InvalidOperationError("The app has no folders before its engine starts.");
    return TheState().dataFolder / name;
}

[[noreturn]] void ThrowUnwritable(const std::exception& failure) {
    throw Core::IoError(
        Core::Format("The data folder \"{0}\" cannot be written. {1}", TheState().dataFolder, failure.what()));
}

/// Tried at once: saves, preferences and downloads would each fail later, one error at a time, and a game would run on
/// without them.
void MakeWritable(const Core::Path& folder) {
    try {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        if (failure) Core::ThrowFileError("create", folder, failure);
        const Core::Path probe = folder / ".writable";
        static_cast<void>(Core::File(probe, Core::File::Mode::Truncate));
        std::filesystem::remove(probe);
    } catch (const std::exception& failure) {
        ThrowUnwritable(failure);
    }
}

/// A folder that has gone while the app runs, as when the player clears its data, is made again: else every write
/// below it would fail until the next start. Whatever stands in its way stays, and the writes fail.
Core::Path MadeAgain(Core::Path folder) {
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

/// Takes the folder for this process, until it ends: a second app on one folder would read the first's save as it is
/// being written, and rename its downloads from under it. The lock goes with the process, however it ends, and the
/// file that holds it stays.
void LockDataFolder(const Core::Path& folder) {
    const Core::Path lock = folder / "in-use.lock";
    int descriptor = -1;
    try {
        std::error_code failure;
        std::filesystem::create_directories(folder, failure);
        if (failure) Core::ThrowFileError("create", folder, failure);
        descriptor = open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
        if (descriptor < 0) Core::ThrowFileError("open", lock, {errno, std::generic_category()});
    } catch (const std::exception& failure) {
        ThrowUnwritable(failure);
    }
    if (flock(descriptor, LOCK_EX | LOCK_NB) == 0) return;  // Held open, and so locked, for the process's life.
    const int error = errno;
    close(descriptor);
    if (error != EWOULDBLOCK) Core::ThrowFileError("lock", lock, {error, std::generic_category()});
    throw Core::IoError(
        Core::Format("The data folder \"{0}\" is in use by another running app. Each app needs a data "
                     "folder of its own; nothing in this one was touched.",
                     folder));
}

}  // namespace

std::string Application::Identifier() { return Settings::GetDeclared<std::string>("app.identifier"); }
std::string Application::Version() { return Settings::GetDeclared<std::string>("app.version"); }
RuntimePlatform Application::Platform() { return Settings::GetDeclared<RuntimePlatform>("app.platform"); }

NetworkReachability Application::InternetReachability() {
    const std::string setting = Settings::GetDeclared<std::string>("net.reachability");
    if (setting == "none") return NetworkReachability::None;
    if (setting == "carrier") return NetworkReachability::CarrierData;
    if (setting == "lan") return NetworkReachability::LocalAreaNetwork;
    throw SettingError("The setting \"net.reachability\" must be none, carrier or lan.");
}

Core::Path Application::PersistentDataPath() { return MadeAgain(InDataFolder("files")); }
Core::Path Application::TemporaryCachePath() { return MadeAgain(InDataFolder("cache")); }
std::vector<Core::Path> Application::ResourceFolders() { return TheState().resourceFolders; }
Core::Path Application::DataPath() { return ResourceFolders().empty() ? Core::Path() : ResourceFolders().front(); }

bool Application::RunAtLoad(Core::Action action) {
    HasStarted() ? Core::MainThread::Post(std::move(action)) : TheState().atLoad.Add(std::move(action));
    return true;
}

void Application::OpenURL(const std::string& url) {
    const std::string scheme = Core::ToLower(url.substr(0, url.find("://")));
    const bool hasScheme = scheme.size() < url.size() && !scheme.empty() && !scheme.starts_with('-') &&
                           scheme.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789+-.") == scheme.npos;
    if (!hasScheme || scheme == "file")
        return Core::Console::Warning(Core::Format("\"{0}\" is no address to open.", url));
    Core::Console::Log(Core::Format("Opening {0}", url));
    OpeningURL().RaiseGuarded(url);
}

Core::Event<const std::string&>& Application::OpeningURL() { return TheState().openingUrl; }

void Application::Quit(int status) {
    if (!QuitRequested()) TheState().exitStatus = status;
}

bool Application::QuitRequested() { return TheState().exitStatus.has_value(); }
int Application::ExitStatus() { return TheState().exitStatus.value_or(0); }
bool Application::IsQuitting() { return TheState().isQuitting; }
Core::Event<>& Application::Quitting() { return TheState().quitting; }
void Application::AtShutdown(Core::Action action) { TheState().atShutdown.push_back(std::move(action)); }

void Application::Start(const Core::Path& dataFolder, std::vector<Core::Path> resourceFolders) {
    if (HasStarted()) throw Core::InvalidOperationError("A process runs one engine, once. Run each test by itself.");
    TheState().dataFolder = std::filesystem::absolute(dataFolder);
    TheState().resourceFolders = std::move(resourceFolders);
    LockDataFolder(TheState().dataFolder);
    for (const Core::Path& folder : {PersistentDataPath(), TemporaryCachePath()}) MakeWritable(folder);
    std::exchange(TheState().atLoad, {}).RaiseGuarded();
}

void Application::BeginQuitting() { TheState().isQuitting = true; }

void Application::Shutdown() {
    for (auto& actions = TheState().atShutdown; !actions.empty();) {
        const Core::Action latest = std::move(actions.back());
        actions.pop_back();
        Core::Guarded(latest);
    }
}

}  // namespace Host
