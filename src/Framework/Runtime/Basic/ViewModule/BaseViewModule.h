#pragma once

#include <memory>

#include "Framework/Runtime/Basic/EventSystem/EventSystemManager.h"
#include "core/async/Task.h"

namespace Framework {

/// Further loading that a screen needs. The two calls always take turns: when a screen is closed while `OnLoad` is
/// under way, `OnUnLoad` waits for its end, and a new `OnLoad` for that.
class BaseViewModuleLoader {
public:
    virtual ~BaseViewModuleLoader() = default;

    /// Awaited after the template is loaded, before the instance is made.
    virtual Core::Task<> OnLoad(Core::Value data) = 0;
    virtual void OnUnLoad() = 0;
};

/// The base of a screen, on the root of its template. The manager calls `OnCreate` for a new instance; `RegisterEvents`
/// and `OnOpen` for each open; `UnRegisterEvents` and `OnClose` for each close; and `OnDelete` before it destroys it.
class BaseViewModule : public Host::Component {
    VELKO_CLASS(BaseViewModule);

public:
    virtual void OnCreate(const Core::Value& data) = 0;
    virtual void OnOpen(const Core::Value& data) = 0;
    virtual void OnClose() = 0;
    virtual void OnDelete() = 0;
    virtual void OnUpdate(float deltaTime, float unscaledDeltaTime) = 0;
    virtual void OnLateUpdate(float /*deltaTime*/, float /*unscaledDeltaTime*/) {}
    virtual void RegisterEvents(Host::Ref<EventSystemManager> manager) = 0;
    virtual void UnRegisterEvents(Host::Ref<EventSystemManager> manager) = 0;

    void SetViewData(Id viewName) { m_viewName = viewName; }

    [[nodiscard]] const std::shared_ptr<BaseViewModuleLoader>& Loader() const { return m_loader; }
    void SetLoader(std::shared_ptr<BaseViewModuleLoader> loader) { m_loader = std::move(loader); }

    void RegisterEventBase(Host::Ref<EventSystemManager> manager);
    void UnRegisterEventBase(Host::Ref<EventSystemManager> manager);

    /// Fits the screen to the safe area, whether or not its record asks for padding.
    void OnScreenSizeChange(int32_t type, const std::shared_ptr<BaseEventArgs>& args);

    /// Does nothing unless it is open or on its way there.
    void CloseSelf();

    int32_t m_viewName = 0;  ///< The id that it is registered under.

private:
    std::shared_ptr<BaseViewModuleLoader> m_loader;
};

}  // namespace Framework
