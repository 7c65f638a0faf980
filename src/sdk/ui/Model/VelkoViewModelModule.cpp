/*
 * Creates view models on demand and keeps them in one map keyed by their reflected class. Creation
 * and lookup share that map, and the clearing methods walk it to unbind values while the models
 * themselves stay recorded.
 */
#include "sdk/ui/Model/VelkoViewModelModule.h"

#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/ui/Bind/AbstractBindableType.h"

namespace Velko::UI::CN::Model {

VELKO_DESCRIBE(VelkoViewModelModule, Base::IModule) {}

VelkoViewModelModule& VelkoViewModelModule::Get() {
    return *Base::SDKModuleMananger::Instance().GetOrCreateModule<VelkoViewModelModule>();
}

void VelkoViewModelModule::Destroy() { throw Core::NotImplementedError("The view-model module cannot be destroyed."); }

std::shared_ptr<UIViewModelBase> VelkoViewModelModule::CreateDataModel(const Core::Type& type) {
    if (const auto* recorded = _dataModels.Find(&type)) return *recorded;
    auto model = type.Create().As<UIViewModelBase>();
    // Recorded before Init, so an OnInit that asks for its own class gets this object instead of
    // recursing. A null result is recorded too, which spares later requests another attempt.
    _dataModels.Set(&type, model);
    if (model) model->Init();
    return model;
}

std::shared_ptr<UIViewModelBase> VelkoViewModelModule::GetDataModel(const Core::Type& type) const {
    const auto* recorded = _dataModels.Find(&type);
    return recorded ? *recorded : nullptr;
}

void VelkoViewModelModule::ClearDataBinding(const Core::Type& type) const {
    // A class with no model, or with a recorded null, has nothing to unbind, so
    // ClearAllDataBinding can pass every key.
    const auto model = GetDataModel(type);
    if (!model) return;
    for (const Core::Member& field : type.Members()) {
        if (!Bind::BindableField::IsDirect(field)) continue;
        if (auto* value = Bind::BindableField::ValueIn(field, Core::Slot::Of(*model)).As<Bind::Bindable>()) {
            value->Unbind();
        }
    }
}

void VelkoViewModelModule::ClearAllDataBinding() const {
    for (const Core::Type* type : _dataModels.Keys()) ClearDataBinding(*type);
}

}  // namespace Velko::UI::CN::Model
