#pragma once

#include "sdk/ui/Bind/AbstractBindableType.h"

namespace Velko::UI::CN::Bind {

/// Drives these properties, and warns of any other:
///
///     scene object   Active, InverseActive
///     toggle         Active, Enable, Interactable, IsOn
///     button         Active, Enable, Interactable, and the inverse of each
///     text           Active, Enable, the inverse of each, and Text
///
/// Flipping a bound toggle sets the value, whichever property is bound.
class BindableBool final : public AbstractBindableType<bool> {
    VELKO_CLASS(BindableBool);

public:
    BindableBool() = default;
    explicit BindableBool(bool value) { SetValue(value); }

    /// Only a change notifies, and is tracked.
    void SetValue(bool value) override;

    explicit operator bool() const { return Value(); }
    [[nodiscard]] std::string ToString() const { return Core::ToText(Value()); }

private:
    void SetUIValue(const Core::Value& target, EBindPropertyType bindPropertyType, const bool& value,
                    const Core::Value& parameter) override;
    void AddUIChangeListener(Host::Ref<Host::Component> target, EBindPropertyType bindPropertyType,
                             UIPropertyBind& bind) override;
};

}  // namespace Velko::UI::CN::Bind
