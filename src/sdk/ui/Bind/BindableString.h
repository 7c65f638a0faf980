#pragma once

#include <optional>
#include <string>

#include "sdk/ui/Bind/AbstractBindableType.h"

namespace Velko::UI::CN::Bind {

/// Drives the text of a label, an input field or a `PhoneVerifyCodeTool`, whichever property is bound; none shows as
/// empty. Typing in the field, and completing the code, sets the value.
class BindableString : public AbstractBindableType<std::optional<std::string>> {
    VELKO_CLASS(BindableString);

public:
    BindableString() = default;
    explicit BindableString(std::optional<std::string> value) { BindableString::SetValue(std::move(value)); }

    /// Only a change notifies, and is tracked: as "****" while the value is bound to a `PhoneVerifyCodeTool`.
    void SetValue(std::optional<std::string> value) override;

    [[nodiscard]] std::string ToString() const { return Value().value_or(""); }

protected:
    void SetUIValue(const Core::Value& target, EBindPropertyType bindPropertyType,
                    const std::optional<std::string>& value, const Core::Value& parameter) override;
    void AddUIChangeListener(Host::Ref<Host::Component> target, EBindPropertyType bindPropertyType,
                             UIPropertyBind& bind) override;
};

}  // namespace Velko::UI::CN::Bind
