#pragma once

#include <string>

#include "core/Console.h"
#include "sdk/base/VelkoAblilty.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"

// What the adapters do alike.
namespace Velko::Adapters {

/// Makes the listener the last of its key, and there once.
inline void Resubscribe(const std::string& key, const CustomEvent::EventListener& listener) {
    CustomEvent::VelkoEventDispatch::UnRegister(key, listener);
    CustomEvent::VelkoEventDispatch::Register(key, listener);
}

/// Calls a function of the native hub, and ignores its answer. Throws while the game has installed no native ability.
inline void TellHub(const std::string& function, const std::string& json) {
    const auto ignore = [](int32_t /*code*/, const std::string& /*msg*/) {};
    Base::VelkoAblilty::NativeAbiliby()->RequestAsyncFuntion(function, json, ignore, ignore);
}

inline void Track(const std::string& eventName, const Core::Value::Map& properties = {}) {
    Base::VelkoAblilty::ReportAbility()->Track(eventName, properties);
}

/// Runs a step whose failure is no error of the app's: it becomes a plain line of the console, after `prefix`.
template <class Step>
void Attempt(const Step& step, const std::string& prefix = {}) {
    Core::Guarded(step, [&](const std::exception& failure) { Core::Console::Log(prefix + Core::Describe(failure)); });
}

/// Runs a step whose failure is not even told.
template <class Step>
void Silently(const Step& step) {
    Core::Guarded(step, [](const std::exception& /*failure*/) {});
}

}  // namespace Velko::Adapters
