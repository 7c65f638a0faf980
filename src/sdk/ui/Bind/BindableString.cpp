#include "sdk/ui/Bind/BindableString.h"

#include "sdk/ui/Custom/PhoneVerifyCodeTool.h"

namespace Velko::UI::CN::Bind {

VELKO_DESCRIBE(BindableString, AbstractBindableType<std::optional<std::string>>) {}

void BindableString::SetValue(std::optional<std::string> value) {
    if (value == Value()) return;
    // Asked first, since a listener may answer a code by closing its screen.
    // The record is of this change, even when a listener has changed the value again meanwhile.
    const Core::Value tracked =
        IsBoundTo(Core::TypeOf<PhoneVerifyCodeTool>()) ? Core::Value("****") : Core::Value(value);
    const Core::Ref self = this;
    AbstractBindableType::SetValue(std::move(value));
    if (self) TrackChange(tracked);
}

void BindableString::SetUIValue(const Core::Value& target, EBindPropertyType bindPropertyType,
                                const std::optional<std::string>& value, const Core::Value& /*parameter*/) {
    const auto unfit = [&] {
        return Core::Format(
            "\nThe value {0}{1} cannot drive the {2} ({3}), nor hear what the player does there: a "
            "BindableString drives an InputField, a Text or a PhoneVerifyCodeTool. A toggle takes a "
            "BindableBool.",
            ModelName.empty() ? "" : ModelName + ".", FieldName, target.Content().type->FullName(), bindPropertyType);
    };
    const std::string text = value.value_or("");
    if (const auto field = target.AsRef<Host::InputField>()) {
        field->SetText(text);
    } else if (const auto label = target.AsRef<Host::Text>()) {
        label->SetText(text);
    } else if (const auto code = target.AsRef<PhoneVerifyCodeTool>()) {
        code->Text = text;
    } else if (const auto other = target.AsRef<Host::Component>()) {
        Core::Console::Error("不支持的控件类型,path:" + other->Name() + unfit());
    } else {
        Core::Console::Error("不支持的控件类型:" + target.Content().type->FullName() + unfit());
    }
}

void BindableString::AddUIChangeListener(Host::Ref<Host::Component> target, EBindPropertyType /*bindPropertyType*/,
                                         UIPropertyBind& bind) {
    const auto callback = Core::Bind(this, &BindableString::SetValue);
    if (const auto field = target.As<Host::InputField>()) {
        bind.Listen(field, &Host::InputField::onValueChanged, callback);
    } else if (const auto code = target.As<PhoneVerifyCodeTool>()) {
        bind.Listen(code, &PhoneVerifyCodeTool::OnBeforCodeComplete, callback);
    }
}

}  // namespace Velko::UI::CN::Bind
