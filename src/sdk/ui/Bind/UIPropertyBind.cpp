/*
 * Decides when two bindings count as the same.
 */
#include "sdk/ui/Bind/UIPropertyBind.h"

namespace Velko::UI::CN::Bind {

VELKO_DESCRIBE(IValueConverter) {}

bool UIPropertyBind::operator==(const UIPropertyBind& other) const {
    if (PropertyType != other.PropertyType || Parameter != other.Parameter) return false;
    // Two callbacks are compared as delegates; if either target is something else, the boxed
    // values are compared.
    const auto* callback = Target.TryAs<ValueCallback>();
    const auto* otherCallback = other.Target.TryAs<ValueCallback>();
    return callback && otherCallback ? *callback == *otherCallback : Target == other.Target;
}

}  // namespace Velko::UI::CN::Bind
