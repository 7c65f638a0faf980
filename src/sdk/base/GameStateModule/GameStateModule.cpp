#include "sdk/base/GameStateModule/GameStateModule.h"

#include "core/Console.h"
#include "sdk/base/Track/EventExtensions.h"

namespace Velko::Base {

namespace EventExtensions = VelkoBase::Runtime::EventExtensions;

VELKO_DESCRIBE(GameStateModule, IModule) {}

void GameStateModule::Create(const Core::Value& /*moduleParameter*/) { _GameStates.clear(); }

void GameStateModule::Destroy() {
    _GameStates.clear();
    _CurrentState = nullptr;
}

void GameStateModule::AddState(const std::shared_ptr<IGameState>& state) {
    if (!state) throw Core::ArgumentNullError("There is no state to add.");
    const std::string& className = Core::TypeOf(*state).Name();
    if (_GameStates.emplace(className, state).second) return;
    Core::Console::Error(Core::Format("GameStateModule AddState Error: state[{0}] already exist", className));
}

void GameStateModule::ActiveState(const std::string& stateName, bool force) {
    const auto previous = _CurrentState;
    const auto from = previous ? std::optional(previous->Name()) : std::nullopt;
    const auto filed = _GameStates.find(stateName);
    if ((!force && from == stateName) || filed == _GameStates.end()) return;
    const auto next = filed->second;

    const auto run = [&](IGameState& state, void (IGameState::*step)(), std::string_view stepName) {
        Core::Guarded([&] { (state.*step)(); },
                      [&](const std::exception& failure) {
                          const auto error =
                              Core::Format("GameStateModule {0} state[{1}] Error:{2}", stepName, state.Name(), failure);
                          const Core::Value::Map details{{"from", from}, {"to", stateName}, {"error", error}};
                          EventExtensions::NotifyTrackEvent(this, Core::Format("GameStateModule.{0}.Error", stepName),
                                                            {}, std::make_shared<Core::Value::Map>(details));
                          Core::Console::Error(error);
                      });
    };
    if (previous) run(*previous, &IGameState::Exit, "Exit");
    _CurrentState = next;
    run(*next, &IGameState::Enter, "Enter");
    EventExtensions::NotifyStateChangeTrackEvent(next, from, next->Name());
}

}  // namespace Velko::Base
