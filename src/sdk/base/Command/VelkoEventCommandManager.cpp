#include "sdk/base/Command/VelkoEventCommandManager.h"

template class Velko::Base::SceneSingletonBase<Velko::Command::VelkoEventCommandManager>;

namespace Velko::Command {

VELKO_DESCRIBE(VelkoEventCommandManager, Host::Component) {}

bool VelkoEventCommandManager::AddCommand(const std::shared_ptr<ICommand>& command) {
    return command && mCommandMap.emplace(command->ExcuteEventName(), command).second;
}

}  // namespace Velko::Command
