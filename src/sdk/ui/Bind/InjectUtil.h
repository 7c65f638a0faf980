#pragma once

#include <string>
#include <vector>

#include "host/scene/SceneObject.h"

namespace Velko::UI::CN {
class UILogicBase;
}

/// The binder, for `UILogicBase`: four passes over the attributes in a screen's description. Whatever a pass binds is
/// undone when the screen closes. A member or attribute that is unfit is logged and skipped; what a constructor or a
/// `Binding` throws ends the pass.
namespace Velko::UI::CN::Bind::InjectUtil {

using Fields = std::vector<const Core::Member*>;

/// Something that a data link can stand on. A method counts as the setter of a property of its name.
struct Property {
    std::string name;
    const Core::Attributed* attributes = nullptr;
    bool canWrite = true;
    Core::Delegate<void(Core::Slot owner, const Core::Value& value)> setter;  ///< A field has none.
    size_t parameterCount = 1;
    std::string parameterType;
};
using Properties = std::vector<Property>;

[[nodiscard]] Fields GetAutomaticFields(const Core::Type& type);
[[nodiscard]] Properties GetAutomaticProperty(const Core::Type& type);

// Each gives the number of fields that carry its attribute.

int32_t ApplyInject(UILogicBase& screen, const Fields& fields);
int32_t ApplyInject(Core::Slot instance, Host::Ref<Host::SceneObject> root, const Fields& fields);
int32_t ApplyUIBinding(Core::Slot instance, const Fields& fields);
int32_t ApplyButtonCommandBinding(Core::Slot instance, const Fields& fields);

/// Gives 0.
int32_t ApplyDataLink(Core::Slot instance, const Properties& properties);

}  // namespace Velko::UI::CN::Bind::InjectUtil
