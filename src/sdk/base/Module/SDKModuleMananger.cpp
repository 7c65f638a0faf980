#include "sdk/base/Module/SDKModuleMananger.h"

template class Core::Singleton<Velko::Base::SDKModuleMananger>;

namespace Velko::Base {

VELKO_DESCRIBE(IModule) {}

void SDKModuleMananger::RequireAbsent(const Core::Type& type) const {
    if (!_modules.contains(&type)) return;
    throw Core::ArgumentError(Core::Format("Module with the same ID already exists. ({0})", type));
}

std::shared_ptr<IModule> SDKModuleMananger::GetModule(const Core::Type& type) const {
    if (const auto found = _modules.find(&type); found != _modules.end()) return found->second;
    throw Core::KeyNotFoundError(Core::Format("Module with ID '{0}' not found.", type));
}

void SDKModuleMananger::DestroyModule(const Core::Type& type) {
    const auto module = GetModule(type);
    module->Destroy();
    _modules.erase(&type);
}

}  // namespace Velko::Base
