#include "sdk/ui/Bind/AbstractBindableType.h"

#include <algorithm>

#include "sdk/base/Track/EventExtensions.h"
#include "sdk/tool/Event/EventDispatch.h"

namespace Velko::UI::CN::Bind {
namespace {

std::string Line(std::string_view pattern, const UIPropertyBind& bind) {
    return Core::Format(pattern, bind.PropertyType, bind.Target, bind.Parameter);
}

}  // namespace

VELKO_DESCRIBE(Bindable) { VELKO_FIELDS(FieldName, ModelName); }

void Bindable::Binding(const Core::Value& target, EBindPropertyType propertyType, const Core::Value& parameter) {
    if (!RequireTarget(target)) return;
    const auto bind = AddBinding({propertyType, target, parameter});
    if (!bind) return Core::Console::Error("#Binding# 重复绑定");

    Subscribe(*bind, Core::Bind(this, [this, held = std::weak_ptr(bind)] { PushChange(held.lock()); }));
    const Core::Ref self = this;
    if (!Push(*bind)) return Core::Console::Error("不支持的控件类型");

    // Showing the value has run the control's listeners, which may have ended the binding.
    const auto component = target.AsRef<Host::Component>();
    if (self && component && std::ranges::count(_bindedControls, bind) > 0) {
        AddUIChangeListener(component, propertyType, *bind);
    }
}

void Bindable::UnBinding(const Core::Value& target, EBindPropertyType propertyType, const Core::Value& parameter) {
    const UIPropertyBind wanted{propertyType, target, parameter};
    const auto found = std::ranges::find_if(_bindedControls, [&](const auto& held) { return *held == wanted; });
    if (found == _bindedControls.end()) {
        Core::Console::Log(Line("UIPropertyBind not found: {0}, {1}, {2}", wanted));
        for (const auto& held : std::vector(_bindedControls)) {
            Core::Console::Log(Line("Existing bind: {0}, {1}, {2}", *held));
        }
        return;
    }
    const auto bind = *found;
    _bindedControls.erase(found);
    bind->ClearAction();
}

void Bindable::Unbind() {
    Event::EventStaticClass::UnRegAllEvent(ChangeEvent());
    for (const auto& bind : std::exchange(_bindedControls, {})) bind->ClearAction();
}

std::shared_ptr<UIPropertyBind> Bindable::AddBinding(UIPropertyBind bind) {
    if (std::ranges::any_of(_bindedControls, [&](const auto& held) { return *held == bind; })) return nullptr;
    return _bindedControls.emplace_back(std::make_shared<UIPropertyBind>(std::move(bind)));
}

bool Bindable::RequireTarget(const Core::Value& target) {
    if (target.Content()) return true;
    Core::Console::Error("绑定的目标控件为空");
    return false;
}

bool Bindable::IsBoundTo(const Core::Type& control) const {
    return std::ranges::any_of(_bindedControls,
                               [&](const auto& bind) { return static_cast<bool>(bind->Target.Content().As(control)); });
}

void Bindable::TrackChange(const Core::Value& value) {
    if (FieldName.empty()) FieldName = Core::TypeOf(*this).Name();
    VelkoBase::Runtime::EventExtensions::NotifyBindDataTrackEvent(this, ModelName, FieldName, value);
}

bool Bindable::Push(const UIPropertyBind& bind) {
    if (bind.Target.AsRef<Host::Component>() || bind.Target.AsRef<Host::SceneObject>()) {
        ShowIn(bind);
        return true;
    }
    const auto* callback = bind.Target.TryAs<ValueCallback>();
    if (callback) (*callback)(BoxedValue());
    return callback != nullptr;
}

void Bindable::PushChange(const std::shared_ptr<UIPropertyBind>& bind) {
    if (std::ranges::count(_bindedControls, bind) == 0) return;
    const Core::Slot target = bind->Target.Content();
    if (target && !Push(*bind)) Core::Console::Error("不支持的控件类型:" + target.type->Name());
}

const Core::Type& BindableField::DeclaredType(const Core::Member& field) {
    const Core::Type& type = field.GetType();
    return type.Kind() == Core::TypeKind::Shared ? type.Element() : type;
}

bool BindableField::IsDirect(const Core::Member& field) {
    const Core::Type* base = DeclaredType(field).Base();
    return field.IsField() && base && base->Base() == &Core::TypeOf<Bindable>();
}

Core::Slot BindableField::ValueIn(const Core::Member& field, Core::Slot model) {
    const Core::Slot slot = field.In(model);
    return slot.type->Kind() == Core::TypeKind::Shared ? slot.Target() : slot;
}

}  // namespace Velko::UI::CN::Bind
