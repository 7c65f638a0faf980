/*
 * Keeps two tables behind one mutex: the classes by name, which the first use fills from
 * `SystemClasses`, and the granted permissions. A permission request is posted to the main thread,
 * where `AnswerRequest` reads the setting, records a grant and then calls at most one callback,
 * with the lock released.
 */
#include "host/platform/PlatformBridge.h"

#include <set>

#include "core/async/MainThread.h"
#include "host/platform/SystemClasses.h"
#include "host/system/DeclaredSetting.h"

namespace Host::PlatformBridge {
namespace {

struct State {
    State() {
        for (const auto& systemClass : SystemClasses()) classes.Set(systemClass->ClassName(), systemClass);
    }

    std::mutex lock;
    Core::OrderedMap<std::string, PlatformObject::Pointer> classes;
    std::set<std::string, std::less<>> granted;
};

State& TheState() {
    // Never destroyed, so that threads still running at exit can use it. `SystemClasses` runs
    // within this initialization, so it must not call a bridge function that would enter it again.
    static auto& state = *new State;
    return state;
}

/// Gives the class that had the name, so that it dies outside the lock.
PlatformObject::Pointer Exchange(std::string_view name, PlatformObject::Pointer replacement) {
    const std::lock_guard lock(TheState().lock);
    return std::exchange(TheState().classes[name], std::move(replacement));
}

void AnswerRequest(const std::string& permission, const PermissionCallbacks& callbacks) {
    const std::string answer = Settings::GetDeclared<std::string>("permission." + permission);
    if (answer == "granted") {
        // The guard's scope has to end before `HasPermission`, which takes the same non-recursive
        // mutex.
        const std::lock_guard lock(TheState().lock);
        TheState().granted.insert(permission);
    }
    // The record counts before the answer: a permission granted earlier is reported as granted
    // even if the setting now says "never".
    const auto& callback = HasPermission(permission) ? callbacks.granted
                           : answer == "never"       ? callbacks.deniedAndDontAskAgain
                                                     : callbacks.denied;
    if (callback) callback(permission);
}

}  // namespace

PlatformObject::Pointer FindClass(std::string_view name) {
    if (auto found = TryFindClass(name)) return found;
    throw PlatformError(Core::Format("The class {0} was not found.", name));
}

PlatformObject::Pointer TryFindClass(std::string_view name) {
    const std::lock_guard lock(TheState().lock);
    const auto* found = TheState().classes.Find(name);
    // An unregistered name keeps its entry with a null pointer, and so reads like one that was
    // never there. The copy keeps the class alive if another thread replaces it.
    return found ? *found : nullptr;
}

PlatformObject::Pointer RegisterClass(std::string name) {
    auto added = std::make_shared<PlatformObject>(std::move(name));
    Exchange(added->ClassName(), added);
    return added;
}

void UnregisterClass(std::string_view name) { Exchange(name, nullptr); }

PlatformObject::Pointer CurrentActivity() { return FindClass(PlayerClass)->GetObject("currentActivity"); }

void RequestPermission(std::string permission, PermissionCallbacks callbacks) {
    Core::MainThread::Post([permission, callbacks] { AnswerRequest(permission, callbacks); });
}

bool HasPermission(std::string_view permission) {
    const std::lock_guard lock(TheState().lock);
    return TheState().granted.contains(permission);
}

}  // namespace Host::PlatformBridge
