#pragma once

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/Event.h"
#include "core/OrderedMap.h"
#include "sdk/tool/Event/VelkoSDKEventKey.h"
#include "sdk/tool/NodeList.h"
#include "sdk/tool/VelkoComponentManager.h"

namespace Velko::CustomEvent {

/// A plain function is no listener: having no target, it is dropped uncalled by the first event of its key.
using EventListener = Core::Delegate<void(const std::string& key, const Core::Value& data)>;

struct EventData {
    std::string Key;
    Core::Value Data;
};

/// Events under text keys, and named signals. Main thread only, except for `Send` and `IsMainThread`.
///
/// An event goes to the permanent listeners of its key and then to the once-only ones, each in the order registered.
/// A listener that joins a list during its delivery waits for the next event, and one that is removed is not called.
/// A listener that throws is logged, and the rest still run.
class VelkoEventDispatch : public VelkoComponentManager<VelkoEventDispatch> {
    VELKO_CLASS(VelkoEventDispatch);

public:
    using SignalCallback = Core::Delegate<void(bool result)>;
    using SignalHandler = Core::Delegate<void(SignalCallback complete)>;

    /// An empty listener, and one that is in that list already, is ignored.
    static void Register(const std::string& key, EventListener listener, bool once = false);
    static void Register(const std::vector<std::string>& keys, const EventListener& listener);

    /// Removes the listener from both lists.
    static void UnRegister(const std::string& key, const EventListener& listener);
    static void UnRegister(const std::vector<std::string>& keys, const EventListener& listener);

    /// On the main thread as `SendImmediate`; from any other the event is delivered in the next frame. It is dropped
    /// when nothing has made the dispatcher yet.
    static void Send(std::string key, Core::Value data = {});

    /// Delivers before it returns. An empty key is ignored.
    static void SendImmediate(std::string key, Core::Value data = {});

    /// Installs or replaces the handler that decides whether those who wait for the signal may go on.
    static void SetSignal(const std::string& key, SignalHandler handler);

    /// Asks the signal's handler, or joins the wait in progress. The callback gets its answer, or false after 61
    /// seconds of real time; without a handler it gets true at once.
    static void WaitingSignal(const std::string& key, SignalCallback callback);

    /// False on every thread until the dispatcher has been made.
    [[nodiscard]] static bool IsMainThread();

private:
    class SignalObject;
    using EventObject = NodeList<EventListener>;

    void Init() override;
    void OnDestroy() override;
    void UpdateEvent();
    void UpdateSignal();
    void Dispatch(const EventData& event);

    std::unordered_map<std::string, EventObject> receiver;
    std::unordered_map<std::string, EventObject> receiverOnce;

    /// The once-only lists that have been taken out and are being delivered, where `UnRegister` still finds them.
    std::vector<std::pair<std::string_view, EventObject*>> m_taken;

    Core::OrderedMap<std::string, std::shared_ptr<SignalObject>> signalDelgateMap;
};

}  // namespace Velko::CustomEvent

extern template class Velko::VelkoComponentManager<Velko::CustomEvent::VelkoEventDispatch>;
