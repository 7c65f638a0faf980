#pragma once

#include "core/Event.h"
#include "core/reflection/Reflection.h"

namespace Velko::UI::CN::Bind {

/// What a binding drives in its control.
// clang-format off
enum class EBindPropertyType : int32_t {
    Default, Active, Text, Value, IsOn, SliderValue, Interactable, Enable,
    InverseEnable, InverseInteractable, InverseActive, InverseIsOn, LinkData,
};
// clang-format on
VELKO_ENUM(EBindPropertyType, Default, Active, Text, Value, IsOn, SliderValue, Interactable, Enable, InverseEnable,
           InverseInteractable, InverseActive, InverseIsOn, LinkData)

/// A target that is no control, but is called with each value. `Core::Value::Box` makes a target of it.
using ValueCallback = Core::Delegate<void(const Core::Value& value)>;

/// One binding of a value.
struct UIPropertyBind {
    /// By all but `ClearAction`. A control is told by its instance id, also once it is destroyed.
    bool operator==(const UIPropertyBind& other) const;

    /// Adds a listener to an event of a control, and its removal to `ClearAction`.
    template <class Control, class Owner, class... Args>
    void Listen(Core::Ref<Control> control, Core::Event<Args...> Owner::* event,
                typename Core::Event<Args...>::Handler listener) {
        ((*control).*event).Add(listener);
        ClearAction.Add(Core::Bind(control, [control, event, listener] { ((*control).*event).Remove(listener); }));
    }

    EBindPropertyType PropertyType = EBindPropertyType::Default;
    Core::Value Target;  ///< A component, a scene object or a `ValueCallback`.
    Core::Value Parameter;
    Core::Event<> ClearAction{};  ///< The steps that undo it.
};

class IValueConverter {
    VELKO_CLASS(IValueConverter);

public:
    virtual ~IValueConverter() = default;
    virtual Core::Value Convert(const Core::Value& value) = 0;
};

using DataBindingConvert = Core::Delegate<Core::Value(const Core::Value& value)>;

}  // namespace Velko::UI::CN::Bind
