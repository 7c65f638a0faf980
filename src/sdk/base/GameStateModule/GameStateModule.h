#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "sdk/base/Module/IModule.h"

namespace Velko::Base {

class IGameState {
public:
    virtual ~IGameState() = default;

    virtual void Enter() = 0;
    virtual void Exit() = 0;
    [[nodiscard]] virtual std::string Name() const = 0;
};

/// Named states of the game, of which one is current. Every change is tracked. Main thread only.
class GameStateModule : public IModule {
    VELKO_CLASS(GameStateModule);

public:
    void Create(const Core::Value& moduleParameter) override;

    /// Forgets the current state too, without leaving it.
    void Destroy() override;

    /// Files the state under the name of its class, not under its `Name`. A second one of that class is logged.
    void AddState(const std::shared_ptr<IGameState>& state);

    /// Does nothing for a name that is not filed, or, without `force`, for the `Name` of the current state.
    /// What `Exit` or `Enter` throws is logged and tracked, and the change goes on.
    void ActiveState(const std::string& stateName, bool force = false);

private:
    std::unordered_map<std::string, std::shared_ptr<IGameState>> _GameStates;
    std::shared_ptr<IGameState> _CurrentState;
};

}  // namespace Velko::Base
