#pragma once

#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "Framework/Runtime/Basic/ViewModule/UIPool.h"
#include "Framework/Runtime/Basic/ViewModule/ViewEventArgs.h"
#include "Framework/Runtime/Basic/ViewModule/ViewModuleData.h"
#include "core/OrderedMap.h"
#include "host/ui/Canvas.h"

namespace Framework {

class ResourcesManager;

/// The registry, loader and cache of the screens, which it shows on four layer canvases. Main thread only.
///
/// Hooks and callbacks may call anything here. A walk visits the records that were registered when it began and still
/// are. While a screen's own hooks are opening or closing it, a further open of it does nothing, and a close or a
/// destruction waits until they are through.
class ViewModuleManager : public Host::Component {
    VELKO_CLASS(ViewModuleManager);

public:
    using Record = std::shared_ptr<ViewModuleData>;
    using Object = Host::Ref<Host::SceneObject>;
    using Ids = std::vector<int32_t>;
    using LoadedCallback = Core::Delegate<void(const std::shared_ptr<Host::Template>& loaded)>;
    using InstanceCallback = Core::Delegate<void(Object instance)>;

    // The registry. A record that leaves it keeps its instance as it is; only an open that is still loading is voided.

    /// Replaces a record of the same id. Null is ignored.
    void RegisterViewModule(Record viewModuleData);
    void UnRegisterViewModule(Record viewModuleData);
    void UnRegisterAllViewModule(const Ids& ignoreIDs = {});

    /// Null for an id that is not registered.
    [[nodiscard]] Record GetViewModuleData(Id viewName) const;

    /// Empty when the screen has no instance, or is no `T`.
    template <class T = BaseViewModule>
    [[nodiscard]] Host::Ref<T> GetViewModule(Id viewName) const {
        const Record record = GetViewModuleData(viewName);
        return record ? record->m_viewModule.As<T>() : nullptr;
    }

    [[nodiscard]] std::string GetViewNameString(Id viewName) const;

    // Opening and closing

    /// A screen that has an instance opens inside the call; any other is `Loading` first, under the mask. One that is
    /// open or loading is left alone. The task ends with the open, also when that is voided or its load fails, and
    /// fails with the loader or `OnCreate`. After any such failure the screen stays `Loading` until it is closed.
    ///
    /// It gives whether the screen is open at its end with every step of its opening through: false for an id that
    /// is not registered, a template that does not load or has no screen on its root, a voided open, one still loading
    /// for an earlier call, and a screen whose opening steps threw, which still counts as `Opened`. Each of these but
    /// the voided and the earlier open has been logged.
    Core::Task<bool> OpenView(Id viewName, Core::Value data = {}, UILayers layer = UILayers::First,
                              LoadedCallback loadedCallBack = {}, InstanceCallback openedCallBack = {});

    /// Closing a screen that is `Loading` voids its open and gives back what that had taken; no event is sent, and
    /// `onFinish` is not called. A closing hook that throws is logged, and the close goes on.
    void CloseView(Id viewName, Core::Action onFinish = {});
    void CloseView(Host::Ref<BaseViewModule> viewModule, Core::Action onFinish = {});

    /// These close what is `Opened`, and leave what is `Loading`.
    void CloseAllView(const Ids& ignoreIDs = {});
    void CloseAllView(const std::vector<UILayers>& layers, const Ids& ignoreIDs);

    /// For the teardown: closes every screen, those that are `Loading` too.
    void OnShutDown();

    /// For an id that is not registered, the first two log an error.
    [[nodiscard]] bool IsOpened(Id viewName) const { return IsInState(viewName, ViewState::Opened); }
    [[nodiscard]] bool IsLoading(Id viewName) const { return IsInState(viewName, ViewState::Loading); }
    [[nodiscard]] bool IsOpenedOrLoading(Id viewName) const;

    /// Whether any screen but these is open or loading. False for no list at all, unlike for an empty one.
    [[nodiscard]] bool IsOpenedExpect(const std::optional<Ids>& expectViews) const;

    /// The open screens whose instance is active.
    [[nodiscard]] std::vector<Record> GetOpenList() const;

    // The cache

    /// Destroys the instance of a screen that is not `Dont`, after closing it if it is open.
    void ForceDestroyView(Id viewName);

    /// Destroys the instances of all closed `Auto` screens.
    void TryDestroyAllCacheUI();

    /// Has its time in the cache begin now.
    static void SignDestroyUI(const Record& viewModuleData);

    // Instances that are no screens of the registry

    Object InstantiateByTemplate(Id viewName, const Host::Template& original, UILayers layer, bool setPadding);
    static Host::Routine InstantiateStepwise(std::shared_ptr<Host::Template> original, Object parent,
                                             InstanceCallback complete);

    /// On the first layer; empty when the load fails. The template stays loaded.
    Core::Task<Object> InstantiateStepwise(std::string path);

    // The mask, and the network-wait overlay. Both are counted, without a lower bound, and show above 0.

    void SetMask(bool active);
    void ShowNetLoading(bool value);

    // The frame. What a screen throws from these ends the walk and reaches the caller.

    void OnUpdate(float deltaTime, float unscaledDeltaTime);
    void OnLateUpdate(float deltaTime, float unscaledDeltaTime);
    void CheckScreenSizeChange() { ResetCanvasScaler(); }

    [[nodiscard]] Host::Ref<UIPool> Pool() const { return m_uiPool; }
    [[nodiscard]] Host::Ref<Host::Camera> UICamera() const { return m_uiCamera; }
    void SetUICamera(Host::Ref<Host::Camera> camera) { m_uiCamera = camera; }

    Core::Delegate<std::string(int32_t viewName)> m_funcAnalysisViewName;
    std::vector<Object> m_layerObjects;  ///< The canvases, in the order of `UILayers`.
    float uiMaxLifeTime = 60;            ///< In seconds of scaled time.
    bool IsDebug = false;                ///< Logs each open, and how often kept instances have served one.

private:
    struct Request;

    void OnStart() override;
    void OnDestroy() override;

    [[nodiscard]] bool IsInState(int32_t viewName, ViewState state) const;
    void ForEachRecord(const auto& visit);

    Core::Task<bool> OpenFirstInstance(Record record, Request request);
    Core::Task<bool> LoadTemplate(Record record, Request request);
    bool OpenInstance(const Record& record, const Request& request, bool isNew);
    bool OpenViewByGameObject(const Record& record, const Request& request);
    void CloseInstance(const Record& record, const Core::Action& onFinish);
    void VoidOpen(const Record& record);
    void LowerMask(ViewModuleData::Load& load);
    static void EndTransition(const Record& record);
    void Announce(LocalMessageName event, int32_t viewName);

    void CheckDestroyUI(const Record& record) const;
    static void DestroyUI(const Record& record);

    [[nodiscard]] Object LayerObject(UILayers layer) const;
    void SetLayer(int32_t viewName, Object object, UILayers layer, bool setPadding);
    [[nodiscard]] bool IsCounted(Object instance) const;

    void OnScreenInit();
    void ResetCanvasScaler();

    static inline int32_t openCount = 0;
    static inline int32_t reuseCount = 0;

    Core::OrderedMap<int32_t, Record> m_viewModuleDatas;
    std::unordered_map<int32_t, UILayers> m_layers;
    std::vector<Record> m_spareWalk;  ///< Lent to each walk, so that a frame allocates nothing.
    Host::Ref<UIPool> m_uiPool;
    Host::Ref<EventSystemManager> m_eventSystemManager;
    Host::Ref<ResourcesManager> m_resourcesManager;
    Host::Ref<Host::Camera> m_uiCamera;
    Object m_maskUI;
    int32_t m_maskCount = 0;
    int32_t m_netLoadingCount = 0;
    std::vector<Host::Ref<Host::RectLayout>> m_layerObjectsRect;
    std::vector<Host::Ref<Host::CanvasScaler>> m_layerObjectsCanvasScaler;
};

}  // namespace Framework
