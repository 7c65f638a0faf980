/*
 * Decides whether a loose argument may go to a typed parameter, by comparing types without
 * converting anything.
 */
#include "sdk/base/Events/HandlerFunction.h"

namespace Velko::Events {

bool HandlerFunction::Fits(const Core::Value& argument, const Core::Type& parameter) {
    const Core::Slot held = argument.Content();
    // An argument that holds nothing fits no parameter, not even `Any`, so `Pick` turns to the
    // default.
    if (!held) return false;
    switch (parameter.Kind()) {
        case Core::TypeKind::Any: return true;
        case Core::TypeKind::Optional: return Fits(argument, parameter.Element());
        case Core::TypeKind::Shared: return argument.Is<Core::Boxed>() && *held.type == parameter.Element();
        case Core::TypeKind::Reference:
            return argument.Is<Core::Ref<Core::Tracked>>() && *held.type == parameter.Element();
        default: return *held.type == parameter;
    }
}

}  // namespace Velko::Events
