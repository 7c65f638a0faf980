#include "sdk/base/Util/ReflectionUtil.h"

#include "core/Console.h"

namespace Velko::Base::ReflectionUtil {

std::vector<Core::Boxed> GetImplementationsOf(const Core::Type& wanted, const std::vector<std::string>& moduleNames) {
    std::vector<Core::Boxed> made;
    for (const std::string& name : moduleNames) {
        Core::Guarded(
            [&] {
                const Core::Module* module = Core::Module::Find(name);
                if (!module) throw Core::KeyNotFoundError("No module of that name is loaded.");
                for (const Core::Type* type : module->Types()) {
                    if (type->IsA(wanted) && !type->IsAbstract()) made.push_back(type->Create());
                }
            },
            [&](const std::exception& failure) {
                Core::Console::Error(Core::Format("Error loading assembly '{0}': {1}", name, failure.what()));
            });
    }
    return made;
}

}  // namespace Velko::Base::ReflectionUtil
