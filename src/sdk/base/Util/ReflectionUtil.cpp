#include "sdk/base/Util/ReflectionUtil.h"

#include "core/Console.h"

namespace Velko::Base::ReflectionUtil {

std::vector<Core::Boxed> GetImplementationsOf(const Core::Type& wanted, const std::vector<std::string>& moduleNames) {
    std::vector<Core::Boxed> made;
    for (const std::string& name : moduleNames) {
        try {
            const Core::Module* module = Core::Module::Find(name);
            if (!module) throw Core::KeyNotFoundError("No module of that name is loaded.");
            for (const Core::Type* type : module->Types()) {
                if (type->IsA(wanted) && !type->IsAbstract()) made.push_back(type->Create());
            }
        } catch (...) {
            Core::Console::Error(
                Core::Format("Error loading assembly '{0}': {1}", name, Core::CurrentFailure().what()));
        }
    }
    return made;
}

}  // namespace Velko::Base::ReflectionUtil
