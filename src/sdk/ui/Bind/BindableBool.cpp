#include "sdk/ui/Bind/BindableBool.h"

#include <algorithm>
#include <span>

#include "host/ui/Button.h"
#include "host/ui/Text.h"
#include "host/ui/Toggle.h"

namespace Velko::UI::CN::Bind {
namespace {

using enum EBindPropertyType;

/// Empty for a kind of control that a bool cannot drive at all.
std::span<const EBindPropertyType> PropertiesOf(const Core::Value& target) {
    static constexpr std::array OfObject{Active, InverseActive};
    static constexpr std::array OfToggle{Active, Enable, Interactable, IsOn};
    static constexpr std::array OfButton{Active,        InverseActive, Enable,
                                         InverseEnable, Interactable,  InverseInteractable};
    static constexpr std::array OfText{Active, InverseActive, Enable, InverseEnable, Text};
    if (target.AsRef<Host::SceneObject>()) return OfObject;
    if (target.AsRef<Host::Toggle>()) return OfToggle;
    if (target.AsRef<Host::Button>()) return OfButton;
    if (target.AsRef<Host::Text>()) return OfText;
    return {};
}

void Write(const Core::Value& target, EBindPropertyType property, bool value) {
    const auto component = target.AsRef<Host::Component>();
    const auto object = component ? component->Owner() : target.AsRef<Host::SceneObject>();
    switch (property) {
        case Active: return object->SetActive(value);
        case InverseActive: return object->SetActive(!value);
        case Enable: return component->SetEnabled(value);
        case InverseEnable: return component->SetEnabled(!value);
        case Interactable: return component.As<Host::Selectable>()->SetInteractable(value);
        case InverseInteractable: return component.As<Host::Selectable>()->SetInteractable(!value);
        case IsOn: return component.As<Host::Toggle>()->SetIsOn(value);
        case Text: return component.As<Host::Text>()->SetText(Core::ToText(value));
        default: return;
    }
}

}  // namespace

VELKO_DESCRIBE(BindableBool, AbstractBindableType<bool>) {}

void BindableBool::SetValue(bool value) {
    if (value == Value()) return;
    const Core::Ref self = this;
    AbstractBindableType::SetValue(value);
    if (self) TrackChange(value);  // Not `Value()`, which a listener may have changed again.
}

void BindableBool::SetUIValue(const Core::Value& target, EBindPropertyType bindPropertyType, const bool& value,
                              const Core::Value& /*parameter*/) {
    const auto properties = PropertiesOf(target);
    if (std::ranges::count(properties, bindPropertyType) > 0) return Write(target, bindPropertyType, value);
    Core::Console::Warning(Core::Format("数据绑定失败，当前不支持控件 {0} 与 {1} 类型的数据绑定！",
                                        target.Content().type,
                                        properties.empty() ? "BindableBool" : Core::EnumName(bindPropertyType)));
}

void BindableBool::AddUIChangeListener(Host::Ref<Host::Component> target, EBindPropertyType /*bindPropertyType*/,
                                       UIPropertyBind& bind) {
    if (const auto toggle = target.As<Host::Toggle>()) {
        bind.Listen(toggle, &Host::Toggle::onValueChanged, Core::Bind(this, &BindableBool::SetValue));
    }
}

}  // namespace Velko::UI::CN::Bind
