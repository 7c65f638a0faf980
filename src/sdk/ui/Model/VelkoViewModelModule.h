#pragma once

#include <memory>

#include "sdk/base/Module/IModule.h"
#include "sdk/ui/Model/UIViewModelBase.h"

namespace Velko::UI::CN::Model {

/// Keeps one object of each view-model class for the process. A class of a module that is loaded again is another
/// class, and gets a new one. Main thread only.
class VelkoViewModelModule : public Base::IModule {
    VELKO_CLASS(VelkoViewModelModule);

public:
    /// The one in `SDKModuleMananger`, made if need be.
    [[nodiscard]] static VelkoViewModelModule& Get();

    void Create(const Core::Value& /*moduleParameter*/) override { _dataModels.Clear(); }

    /// A `NotImplementedError`: the module lives for the process.
    void Destroy() override;

    /// Makes and initialises the model on the first request. Null, then and later, for a class that is no view model.
    std::shared_ptr<UIViewModelBase> CreateDataModel(const Core::Type& type);

    /// Null when it has not been made.
    [[nodiscard]] std::shared_ptr<UIViewModelBase> GetDataModel(const Core::Type& type) const;

    /// Removes every binding of the model's values.
    void ClearDataBinding(const Core::Type& type) const;
    void ClearAllDataBinding() const;

    template <std::derived_from<UIViewModelBase> T>
    std::shared_ptr<T> CreateDataModel() {
        return std::static_pointer_cast<T>(CreateDataModel(Core::TypeOf<T>()));
    }

    template <std::derived_from<UIViewModelBase> T>
    std::shared_ptr<T> GetOrCreateModel() {
        return CreateDataModel<T>();
    }

    template <std::derived_from<UIViewModelBase> T>
    [[nodiscard]] std::shared_ptr<T> GetDataModel() const {
        return std::static_pointer_cast<T>(GetDataModel(Core::TypeOf<T>()));
    }

    template <class T>
    [[nodiscard]] bool ContainedDataModel() const {
        return _dataModels.Contains(&Core::TypeOf<T>());
    }

    template <class T>
    void ClearDataBinding() const {
        ClearDataBinding(Core::TypeOf<T>());
    }

private:
    Core::OrderedMap<const Core::Type*, std::shared_ptr<UIViewModelBase>> _dataModels;
};

}  // namespace Velko::UI::CN::Model
