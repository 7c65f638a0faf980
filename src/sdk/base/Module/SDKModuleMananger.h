#pragma once

#include <memory>
#include <unordered_map>

#include "sdk/base/Base/AbSingleton.h"
#include "sdk/base/Module/IModule.h"

namespace Velko::Base {

/// The SDK's modules, one of each class. A module stays filed when its `Create` or its `Destroy` throws.
/// Main thread only.
class SDKModuleMananger : public AbSingleton<SDKModuleMananger> {
public:
    /// An `ArgumentError` when there is an `M` already.
    template <std::derived_from<IModule> M>
    void CreateModule(const Core::Value& moduleParameter = {}) {
        RequireAbsent(Core::TypeOf<M>());
        const auto module = std::make_shared<M>();
        _modules.emplace(&Core::TypeOf<M>(), module);
        static_cast<IModule&>(*module).Create(moduleParameter);
    }

    /// A `KeyNotFoundError` when there is none.
    template <std::derived_from<IModule> M>
    [[nodiscard]] std::shared_ptr<M> GetModule() const {
        return std::static_pointer_cast<M>(GetModule(Core::TypeOf<M>()));
    }

    template <std::derived_from<IModule> M>
    [[nodiscard]] bool HasModule() const {
        return _modules.contains(&Core::TypeOf<M>());
    }

    /// The parameter is used only when the module is made.
    template <std::derived_from<IModule> M>
    std::shared_ptr<M> GetOrCreateModule(const Core::Value& moduleParameter = {}) {
        if (!_modules.contains(&Core::TypeOf<M>())) CreateModule<M>(moduleParameter);
        return GetModule<M>();
    }

    /// A `KeyNotFoundError` when there is none.
    template <std::derived_from<IModule> M>
    void DestroyModule() {
        DestroyModule(Core::TypeOf<M>());
    }

private:
    void RequireAbsent(const Core::Type& type) const;
    [[nodiscard]] std::shared_ptr<IModule> GetModule(const Core::Type& type) const;
    void DestroyModule(const Core::Type& type);

    std::unordered_map<const Core::Type*, std::shared_ptr<IModule>> _modules;
};

}  // namespace Velko::Base

extern template class Core::Singleton<Velko::Base::SDKModuleMananger>;
