#pragma once

#include <string>

#include "sdk/base/Base/SceneSingletonBase.h"
#include "sdk/base/Events/EventHandler.h"

namespace Velko::Events {

/// Named events whose handlers have a priority, a number of calls, and may end a dispatch. The native hub's
/// notifications arrive here. The handlers belong to the process, not to the component. Main thread only.
///
/// A dispatch goes to the handlers that were registered when it began and have not been removed before their turn.
/// One that throws goes to `EventProcessCallback::OnError`, and the rest still run.
class VelkoEventManagerV1 : public Base::SceneSingletonBase<VelkoEventManagerV1> {
    VELKO_CLASS(VelkoEventManagerV1);

public:
    /// Whether a handler's failure is an error line, or else a log line.
    static bool LogError;

    /// Gives the handler's id. `EventHandler` explains the other arguments; `defaults` are those of the parameters.
    int64_t AddListener(const std::string& eventName, HandlerFunction handler, int32_t remainCount = -1,
                        int32_t priority = 0, bool interrupt = false, Core::Value::List defaults = {});

    /// Each tells whether it removed anything. Of a function that is registered twice, the later one goes.
    bool RemoveLisenerById(std::string_view eventName, int64_t id);
    bool RemoveListener(std::string_view eventName, const HandlerFunction& handler);
    bool RemoveAllEventNameListener(std::string_view eventName);
    void RemoveAll();

    [[nodiscard]] bool HasEventListenr(std::string_view eventName) const;

    void Dispatch(const std::string& eventName, const Core::Value::List& arguments = {});

    /// Picks the handlers now, and calls them in the manager's next frame.
    void DispatchWithSafe(const std::string& eventName, const Core::Value::List& arguments = {});

    void DebugPrint() const;

    /// Has the call made in the manager's next frame. For any thread; another than the main one waits while such calls
    /// are being made.
    static void ExecuteUpdate(Core::Action call);

    /// Empties the pools of groups and of handler records.
    static void ClearCache();

    /// Makes the component, and has failures logged. The host calls this before the first scene loads.
    static void Init();

private:
    friend class EventHandlerGroup;

    void OnFrame() override;
    static void DropIfEmpty(const EventHandlerGroup& group);
};

}  // namespace Velko::Events

extern template class Velko::Base::SceneSingletonBase<Velko::Events::VelkoEventManagerV1>;
