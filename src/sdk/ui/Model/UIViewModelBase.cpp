/*
 * Labels the bindable values of a view model by reflection, so that each carries the name of its
 * field and class. Init walks the described members, passes the eligible ones to NameValue, and
 * then gives the subclass its turn.
 */
#include "sdk/ui/Model/UIViewModelBase.h"

#include "core/Console.h"
#include "sdk/ui/Bind/AbstractBindableType.h"

namespace Velko::UI::CN::Model {
namespace {

void NameValue(const Core::Member& field, Core::Slot model) {
    const Core::Slot value = Bind::BindableField::ValueIn(field, model);
    if (!value) {
        return Core::Console::Error(Core::Format("字段 '{0}' 在 {1} 的实例中为空", field.Name(), model.type->Name()));
    }
    // The two properties are set independently: a missing or non-string one costs a warning, and
    // the other is still tried.
    for (const auto& [property, name] : {std::pair("FieldName", field.Name()), {"ModelName", model.type->Name()}}) {
        const Core::Member* member = value.type->FindMember(property);
        if (member && member->GetType() == Core::TypeOf<std::string>()) {
            member->Set(value, name);
        } else {
            Core::Console::Warning(
                Core::Format("Field '{0}': 属性 '{1}' 不存在或类型不匹配。", field.Name(), property));
        }
    }
}

}  // namespace

VELKO_DESCRIBE(UIViewModelBase) {}

void UIViewModelBase::Init() {
    const auto model = Core::Slot::Of(*this);
    // The guard spans the whole loop, so a throw at one field leaves the later ones unnamed, yet
    // OnInit still runs.
    Core::Guarded(
        [&] {
            for (const Core::Member& field : model.type->Members()) {
                if (!field.IsField() || field.Attribute<NonPublic>()) continue;
                if (Bind::BindableField::DeclaredType(field).IsA<Bind::Bindable>()) NameValue(field, model);
            }
        },
        [](const std::exception& failure) { Core::Console::Error(Core::Format("Init 方法中的错误: {0}", failure)); });
    OnInit();
}

}  // namespace Velko::UI::CN::Model
