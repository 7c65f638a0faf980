#pragma once

#include <memory>
#include <string>

#include "host/ui/Button.h"
#include "sdk/ui/Bind/AbstractBindableType.h"

namespace Velko::UI::CN::Command {

namespace Detail {
void RunNewInstanceOf(const Core::Value& command, const Host::Ref<Host::Button>& button);
void RefuseCommandTarget(const Core::Value& target);
}  // namespace Detail

/// Lets a view model choose what a button does. Each click makes a new object of the value's class and, if that is an
/// `IUICommand`, runs it, as a command bound by attribute runs: its `Target` is the open screen that holds the button,
/// and its `ExcutedFromTarget` the button. A failure, and a null value, is logged.
/// A class derived from `T` must be described to be told from it.
template <class T>
class BindableCommand : public Bind::AbstractBindableType<std::shared_ptr<T>> {
    friend void DescribeType(Core::TypeBuilder<BindableCommand>& type) {
        type.template Bases<Bind::AbstractBindableType<std::shared_ptr<T>>>();
    }
    [[maybe_unused]] friend BindableCommand* NearestDescribed(BindableCommand* object) { return object; }

public:
    /// Only for a button. Binding it again is ignored.
    void Binding(const Core::Value& target, Bind::EBindPropertyType propertyType,
                 const Core::Value& parameter) override {
        if (!this->RequireTarget(target)) return;
        const auto bind = this->AddBinding({propertyType, target, parameter});
        if (!bind) return;
        const auto button = target.AsRef<Host::Button>();
        if (!button) return Detail::RefuseCommandTarget(target);
        bind->Listen(button, &Host::Button::onClick, Core::Bind(this, [this, button] { OnExcuteCommand(button); }));
    }

    [[nodiscard]] std::string ToString() const { return "Value"; }

protected:
    void OnExcuteCommand(const Host::Ref<Host::Button>& button) { Detail::RunNewInstanceOf(this->Value(), button); }
};

}  // namespace Velko::UI::CN::Command
