#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/scene/SceneObject.h"
#include "sdk/ui/Bind/UIPropertyBind.h"

namespace Velko::UI::CN::Bind {

template <class T>
class AbstractBindableType;

/// The part of a bindable value that does not depend on what it holds: its names and its bindings.
///
/// A problem with a binding is logged, never thrown. A control that has been destroyed is skipped, and so is a binding
/// that is removed while a change is being delivered. Main thread only.
class Bindable : public Core::Tracked {
    VELKO_CLASS(Bindable);

public:
    /// Shows the value in the target now and after each change, and listens to the target if it can be edited.
    virtual void Binding(const Core::Value& target, EBindPropertyType propertyType, const Core::Value& parameter);

    void UnBinding(const Core::Value& target, EBindPropertyType propertyType, const Core::Value& parameter);

    /// Removes every binding. Those who added themselves to `OnValueChanged` stay.
    virtual void Unbind();

    [[nodiscard]] size_t BindingCount() const { return _bindedControls.size(); }

    // For tracking records. The view model fills them in.
    std::string FieldName;
    std::string ModelName;

protected:
    /// Hears the player's edits, through `UIPropertyBind::Listen`.
    virtual void AddUIChangeListener(Host::Ref<Host::Component> /*target*/, EBindPropertyType /*bindPropertyType*/,
                                     UIPropertyBind& /*bind*/) {}

    /// Null when an equal binding is there already.
    std::shared_ptr<UIPropertyBind> AddBinding(UIPropertyBind bind);

    /// Logs an error, and answers false, for none and for a destroyed control.
    [[nodiscard]] static bool RequireTarget(const Core::Value& target);

    /// Whether a living control of this class is among the targets.
    [[nodiscard]] bool IsBoundTo(const Core::Type& control) const;

    /// Sends the tracking record of a change.
    void TrackChange(const Core::Value& value);

private:
    template <class T>
    friend class AbstractBindableType;

    Bindable() = default;

    /// Has `push` called on each change, until the binding is cleared.
    virtual void Subscribe(UIPropertyBind& bind, Core::Action push) = 0;
    virtual void ShowIn(const UIPropertyBind& control) = 0;
    [[nodiscard]] virtual Core::Value BoxedValue() const = 0;
    [[nodiscard]] virtual const void* ChangeEvent() const = 0;

    /// Gives the target the current value. False for a kind of target that cannot take one.
    bool Push(const UIPropertyBind& bind);
    void PushChange(const std::shared_ptr<UIPropertyBind>& bind);

    std::vector<std::shared_ptr<UIPropertyBind>> _bindedControls;  ///< No two equal, in the order bound.
};

/// A value that controls follow. A kind of one's own derives directly from this class, or else the binder refuses it,
/// and overrides `SetUIValue` and `AddUIChangeListener`.
template <class T>
class AbstractBindableType : public Bindable {
    friend void DescribeType(Core::TypeBuilder<AbstractBindableType>& type) { type.template Bases<Bindable>(); }
    [[maybe_unused]] friend AbstractBindableType* NearestDescribed(AbstractBindableType* object) { return object; }

public:
    [[nodiscard]] virtual const T& Value() const { return _value; }

    /// Notifies even when the value is the same.
    virtual void SetValue(T value) {
        _value = value;
        OnValueChanged(value);
    }

    Core::Event<const T&> OnValueChanged;

protected:
    /// `target` is a living component or scene object.
    virtual void SetUIValue(const Core::Value& /*target*/, EBindPropertyType /*bindPropertyType*/, const T& /*value*/,
                            const Core::Value& /*parameter*/) {}

private:
    void Subscribe(UIPropertyBind& bind, Core::Action push) final {
        bind.Listen(Core::Ref(this), &AbstractBindableType::OnValueChanged, [push](const T&) { push(); });
    }

    void ShowIn(const UIPropertyBind& control) final {
        SetUIValue(control.Target, control.PropertyType, T(Value()), control.Parameter);
    }

    [[nodiscard]] Core::Value BoxedValue() const final { return Core::Value::Box(Value()); }
    [[nodiscard]] const void* ChangeEvent() const final { return &OnValueChanged; }

    T _value{};
};

/// A described field that holds a bindable value, in place or through a `shared_ptr`.
namespace BindableField {

/// The class that the field is declared with, without the pointer.
[[nodiscard]] const Core::Type& DeclaredType(const Core::Member& field);

/// Whether it is a field, and its class derives from an `AbstractBindableType` with no class between.
[[nodiscard]] bool IsDirect(const Core::Member& field);

/// Empty for a null pointer.
[[nodiscard]] Core::Slot ValueIn(const Core::Member& field, Core::Slot model);

}  // namespace BindableField
}  // namespace Velko::UI::CN::Bind
