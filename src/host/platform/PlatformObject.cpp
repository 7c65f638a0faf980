/*
 * Stores an object's methods and fields by name under one mutex, and looks them up for the typed
 * templates of the class. A lookup copies out what it found before the lock is released.
 */
#include "host/platform/PlatformObject.h"

namespace Host {

VELKO_DESCRIBE(PlatformObject) {}

void PlatformObject::SetField(std::string field, Core::Value value) {
    const std::lock_guard lock(m_lock);
    // The old value ends up in the parameter, which outlives the guard, so its destructor runs
    // without the lock.
    std::swap(m_fields[field], value);
}

void PlatformObject::SetMethod(std::string name, Method method) {
    const std::lock_guard lock(m_lock);
    std::swap(m_methods[name], method);
}

Core::Value PlatformObject::Invoke(std::string_view method, const Core::Value::List& arguments) const {
    std::unique_lock lock(m_lock);
    const Method* found = m_methods.Find(method);
    if (!found || found->parameterCount != arguments.size()) {
        throw PlatformError(
            Core::Format("{0} has no method {1} that takes {2} arguments.", m_className, method, arguments.size()));
    }
    // With a copy, the method can run unlocked and may itself call or redefine members of this
    // object.
    const auto run = found->run;
    lock.unlock();
    return run.InvokeHeld(arguments);
}

Core::Value PlatformObject::Field(std::string_view field) const {
    const std::lock_guard lock(m_lock);
    if (const Core::Value* value = m_fields.Find(field)) return *value;
    throw PlatformError(Core::Format("{0} has no field {1}.", m_className, field));
}

PlatformObject::Pointer PlatformObject::Required(Pointer object, std::string_view member) const {
    if (!object) throw Core::NullReferenceError(Core::Format("{0}.{1} is null.", m_className, member));
    return object;
}

}  // namespace Host
