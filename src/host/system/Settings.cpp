/*
 * Holds the process's settings as values by name, filled from a JSON file by `Load` or one at a
 * time by `Set`. Readers get copies made under the lock, and a name whose value is none counts as
 * absent throughout. The lock covers single steps, so a reader on another thread may see a `Load`
 * half applied.
 */
#include "host/system/Settings.h"

#include <mutex>

#include "core/Console.h"
#include "core/reflection/Json.h"

namespace Host::Settings {
namespace {

struct State {
    std::mutex lock;
    Core::Value::Map values;
};

State& TheState() {
    static auto& state = *new State;
    return state;
}

Core::Value ValueOf(std::string_view name) {
    const std::lock_guard lock(TheState().lock);
    const Core::Value* value = TheState().values.Find(name);
    // Returns a copy, because a pointer into the map could be changed by another thread's `Set`
    // once the lock is released.
    return value ? *value : Core::Value();
}

}  // namespace

void Load(const Core::Path& file) {
    try {
        std::vector<std::string> repeated;
        const Core::Value settings = Core::Json::Parse(Core::AsText(Core::ReadFile(file)), repeated);
        // The text is parsed in full before the first `Set`, so a malformed file changes nothing.
        // Names that the file does not mention keep the values they had.
        for (const auto& [name, value] : settings.As<Core::Value::Map>()) Set(name, value);
        for (const std::string& name : repeated) {
            Core::Console::Warning(
                Core::Format("{0}: the setting \"{1}\" is given more than once; the last counts.", file, name));
        }
    } catch (const Core::InvalidCastError&) {
        throw SettingError(Core::Format("{0}: The settings must be one JSON object.", file));
    } catch (const Core::FormatError& failure) {
        throw SettingError(Core::Format("{0}: {1}", file, failure.what()));
    }
}

void Set(std::string name, Core::Value value) {
    const std::lock_guard lock(TheState().lock);
    TheState().values.Set(std::move(name), std::move(value));
}

bool Has(std::string_view name) { return !ValueOf(name).IsNone(); }

std::vector<std::string> Names() {
    const std::lock_guard lock(TheState().lock);
    std::vector<std::string> names;
    for (const auto& [name, value] : TheState().values) {
        if (!value.IsNone()) names.push_back(name);
    }
    return names;
}

bool Read(std::string_view name, Core::Slot to) {
    const Core::Value value = ValueOf(name);
    if (value.IsNone()) return false;
    try {
        // Works on the copy, so the conversion runs without the lock.
        value.AssignTo(to);
    } catch (const Core::Error&) {
        throw SettingError(Core::Format("The setting \"{0}\" is not a valid {1}.", name, to.type->Name()));
    }
    return true;
}

}  // namespace Host::Settings
