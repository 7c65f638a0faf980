#pragma once

#include <memory>
#include <string>
#include <unordered_map>

#include "sdk/base/Base/SceneSingletonBase.h"

namespace Velko::Command {

class ICommand {
public:
    virtual ~ICommand() = default;

    virtual void Excute() = 0;
    [[nodiscard]] virtual std::string ExcuteEventName() const = 0;
};

/// The game's commands by event name. The framework does not run them. Main thread only.
class VelkoEventCommandManager : public Base::SceneSingletonBase<VelkoEventCommandManager> {
    VELKO_CLASS(VelkoEventCommandManager);

public:
    /// Answers whether it entered the command: the first one for a name stays.
    bool AddCommand(const std::shared_ptr<ICommand>& command);

    std::unordered_map<std::string, std::shared_ptr<ICommand>> mCommandMap;

private:
    void OnAwakeInitialized() override { mCommandMap.clear(); }
};

}  // namespace Velko::Command

extern template class Velko::Base::SceneSingletonBase<Velko::Command::VelkoEventCommandManager>;
