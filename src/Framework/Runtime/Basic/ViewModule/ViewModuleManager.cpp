/*
 * Opens, closes, caches and destroys screens, each kept as a record under its id. A first open
 * goes from OpenView through OpenFirstInstance and LoadTemplate to OpenInstance, while a cached
 * instance goes to OpenInstance directly. Closing goes through CloseInstance, or through VoidOpen
 * while the screen is still loading. Hooks and listeners may call back into the manager at nearly
 * any point, so a record's transition defers or refuses such calls, and a Load object tells a
 * suspended attempt that it has been voided.
 */
#include "Framework/Runtime/Basic/ViewModule/ViewModuleManager.h"

#include <algorithm>
#include <limits>

#include "Framework/Runtime/Basic/ResourcesModule/ResourcesManager.h"
#include "Framework/Runtime/GameApp.h"
#include "Framework/Runtime/Logic/Modules/FrameworkExpand.h"
#include "Framework/Runtime/Logic/Utility/Layout.h"
#include "Log/Runtime/VLog.h"
#include "core/ScopeExit.h"
#include "core/async/Completion.h"
#include "core/text/Text.h"
#include "host/loop/Time.h"
#include "host/loop/Wait.h"

namespace Framework {
namespace {

template <class... Args>
void LogError(std::string_view format, const Args&... arguments) {
    VLog::LogError(Core::Format(format, arguments...));
}

template <class T>
bool IsAmong(const T& value, const std::vector<T>& values) {
    return std::ranges::find(values, value) != values.end();
}

/// Runs to its end even when the open that asked for it is voided, and then ends `ended`, however it went.
Core::Task<> RunLoader(std::shared_ptr<BaseViewModuleLoader> loader, Core::Value data, Core::Completion<> ended) {
    const Core::ScopeExit end([&] { ended.SetResult(); });
    co_await loader->OnLoad(std::move(data));
}

// The task awaited here comes from the completion in LoadTemplate, which ends without the loader's
// error, so an OnLoad that threw is still followed by its OnUnLoad.
Core::Task<> UnloadAfter(Core::Task<> loading, std::shared_ptr<BaseViewModuleLoader> loader) {
    if (loading) co_await loading;
    VLog::Guarded([&] { loader->OnUnLoad(); });
}

}  // namespace

/// One attempt to bring a screen's first instance about. Whoever voids it gives back what it has taken, so that the
/// attempt itself only has to stop.
struct ViewModuleData::Load {
    // Joined by both coroutines of the attempt and cancelled by VoidOpen.
    Core::Scope waits;
    Host::AssetHandle<Host::Template> handle;  ///< Until the record has the template.
    // Whether this attempt holds one count of the shared mask.
    bool masked = false;
    // Read again after steps during which the screen may have been closed.
    bool voided = false;
};

// What one OpenView call asked for. The coroutines take it by value, so each keeps its own copy
// while suspended.
struct ViewModuleManager::Request {
    Core::Value data;
    UILayers layer = UILayers::First;
    LoadedCallback loadedCallBack;
    InstanceCallback openedCallBack;
};

VELKO_DESCRIBE(ViewModuleManager, Host::Component) {
    VELKO_FIELDS(m_uiPool, m_eventSystemManager, m_resourcesManager, m_uiCamera, uiMaxLifeTime, m_maskUI,
                 m_layerObjects, IsDebug);
}

// Walks a copy, because a visit may register, remove or open screens and so change the map. A
// record that was removed or replaced since the copy was made is skipped. The buffer is kept
// between walks to save allocations; a nested walk finds the spare one empty and fills a vector of
// its own.
void ViewModuleManager::ForEachRecord(const auto& visit) {
    std::vector<Record> records = std::exchange(m_spareWalk, {});
    for (const auto& [id, record] : m_viewModuleDatas) records.push_back(record);
    for (const Record& record : records) {
        if (GetViewModuleData(record->m_id) == record) visit(record);
    }
    records.clear();
    m_spareWalk = std::move(records);
}

// The registry

void ViewModuleManager::RegisterViewModule(Record viewModuleData) {
    if (!viewModuleData) return;
    const Record replaced = std::exchange(m_viewModuleDatas[viewModuleData->m_id], viewModuleData);
    // Registering the same record again leaves its loading alone; only a different record under
    // that id voids the old attempt.
    if (replaced && replaced != viewModuleData && replaced->m_load) VoidOpen(replaced);
}

void ViewModuleManager::UnRegisterViewModule(Record viewModuleData) {
    // Goes by id, so the record that is registered now is removed, even if the argument is another
    // object. An opened instance is not closed by this.
    const Record removed = viewModuleData ? GetViewModuleData(viewModuleData->m_id) : nullptr;
    if (!removed) return;
    m_viewModuleDatas.Remove(removed->m_id);
    if (removed->m_load) VoidOpen(removed);
}

void ViewModuleManager::UnRegisterAllViewModule(const Ids& ignoreIDs) {
    ForEachRecord([&](const Record& record) {
        if (!IsAmong(record->m_id, ignoreIDs)) UnRegisterViewModule(record);
    });
}

ViewModuleManager::Record ViewModuleManager::GetViewModuleData(Id viewName) const {
    const Record* record = m_viewModuleDatas.Find(viewName);
    return record ? *record : nullptr;
}

std::string ViewModuleManager::GetViewNameString(Id viewName) const {
    return m_funcAnalysisViewName ? m_funcAnalysisViewName(viewName) : std::to_string(viewName);
}

// Logs an id without a record, unlike IsOpenedOrLoading, which simply gives false.
bool ViewModuleManager::IsInState(int32_t viewName, ViewState state) const {
    const Record record = GetViewModuleData(viewName);
    if (!record) LogError("[ViewModule]viewModuleData is null , viewName = {0}", viewName);
    return record && record->m_viewState == state;
}

bool ViewModuleManager::IsOpenedOrLoading(Id viewName) const {
    const Record record = GetViewModuleData(viewName);
    // A cached screen is still Closed while its opening hooks run, so the transition has to be
    // looked at too.
    return record && (record->m_viewState == ViewState::Opened || record->m_viewState == ViewState::Loading ||
                      record->m_transition == ViewModuleData::Transition::Opening);
}

bool ViewModuleManager::IsOpenedExpect(const std::optional<Ids>& expectViews) const {
    // Without a list the answer is false, while an empty list lets any open screen count. With 1
    // and 2 expected and 1 and 3 open, 3 makes it true.
    return expectViews && std::ranges::any_of(m_viewModuleDatas, [&](const auto& entry) {
               return !IsAmong(entry.first, *expectViews) && IsOpenedOrLoading(entry.first);
           });
}

std::vector<ViewModuleManager::Record> ViewModuleManager::GetOpenList() const {
    std::vector<Record> open;
    for (const auto& [id, record] : m_viewModuleDatas) {
        // An opened screen whose object has been deactivated by other code is left out.
        const bool shown = record->m_sceneObject && record->m_sceneObject->ActiveSelf();
        if (shown && record->m_viewState == ViewState::Opened) open.push_back(record);
    }
    return open;
}

// Opening

Core::Task<bool> ViewModuleManager::OpenView(Id viewName, Core::Value data, UILayers layer,
                                             LoadedCallback loadedCallBack, InstanceCallback openedCallBack) {
    // A repeated call starts nothing and drops its callbacks. It gives true if the screen is
    // opened, and false while it is loading or its opening hooks run.
    if (IsOpenedOrLoading(viewName)) co_return IsInState(viewName, ViewState::Opened);
    const Record record = GetViewModuleData(viewName);
    if (!record) {
        LogError("[ViewModule]OpenView viewModuleData is null , viewName = {0},UIlayers = {1}", int32_t{viewName},
                 layer);
        co_return false;
    }
    // Only a closing can be under way here, as an opening was caught above. An open asked for by a
    // closing hook is therefore refused.
    if (record->m_transition != ViewModuleData::Transition::None) co_return false;

    const Request request{std::move(data), layer, std::move(loadedCallBack), std::move(openedCallBack)};
    // The instance is there already, either placed in the scene or kept from an earlier close, so
    // the screen opens within this call and without the mask.
    if (record->m_sceneObject) {
        record->m_viewModule = record->m_sceneObject->GetComponent<BaseViewModule>();
        if (record->m_viewModule) co_return OpenInstance(record, request, false);
        LogError(
            "[ViewModule]OpenView viewModuleData not loading ,viewName = {0},UIlayers = {1} ,path = {2} ,objname={3}"
            "viewModule  is null!!!",
            record->m_id, layer, record->m_assetPath, record->m_sceneObject->name);
        co_return false;
    }

    record->m_viewState = ViewState::Loading;
    record->m_viewModule = {};
    // The local copy is needed after the wait, since VoidOpen takes the attempt out of the record
    // and a newer one may have replaced it.
    const auto load = record->m_load = std::make_shared<ViewModuleData::Load>();
    try {
        co_return co_await OpenFirstInstance(record, request);
    } catch (const Core::Cancelled&) {
        // A cancellation caused by voiding this attempt becomes a plain false; any other goes on
        // to the caller.
        if (!load->voided) throw;
    }
    co_return false;
}

Core::Task<bool> ViewModuleManager::OpenFirstInstance(Record record, Request request) {
    const auto load = record->m_load;
    co_await load->waits.Join();
    // The template can outlast an instance that other code destroyed. Then neither the asset nor
    // the loader is loaded again, because DestroyUI gives both back together and has not done so
    // yet.
    const bool hadTemplate = record->m_template != nullptr;
    if (!hadTemplate && !co_await LoadTemplate(record, request)) co_return false;

    // A first instance is thus never made in the frame of the call, even when the template is at
    // hand.
    co_await Host::NextFrame();
    const Object instance = Host::Instantiate(*record->m_template, LayerObject(request.layer));
    // Components may run code while they are made and close the screen. VoidOpen could not find
    // this instance, as the record did not have it yet, so it has to be destroyed here.
    if (load->voided) {
        Host::DestroyNow(instance);  // By a component of its own, as that woke.
        co_return false;
    }
    record->m_sceneObject = instance;
    SetLayer(record->m_id, instance, request.layer, record->SetPadding);
    // From here on the record has the instance, so whoever voided the attempt has destroyed it as
    // well, and stopping is enough.
    if (load->voided) co_return false;

    record->m_viewModule = instance->GetComponent<BaseViewModule>();
    if (record->m_viewModule) co_return OpenInstance(record, request, true);
    LogError(hadTemplate
                 ? "[ViewModule]viewModuleData not loading , viewName = {0},UIlayers = {1} ,path = {2} "
                   "viewModule  is null!!!"
                 : "[ViewModule]OpenView viewModuleData not loading , viewName = {0},UIlayers = {1} ,path = {2} "
                   "viewModule  is null!!!",
             record->m_id, request.layer, record->m_assetPath);
    co_return false;
}

Core::Task<bool> ViewModuleManager::LoadTemplate(Record record, Request request) {
    const auto load = record->m_load;
    co_await load->waits.Join();
    // Covers the exits by failure, cancellation and exception. On the normal path the mask is
    // already down by then, and this does nothing.
    const Core::ScopeExit unmask([&] { LowerMask(*load); });
    load->masked = true;
    SetMask(true);
    // An OnUnLoad from an earlier close may still be waiting for its OnLoad. Going on before it
    // ends would break the turns that the loader is promised.
    if (record->m_loaderWork) co_await record->m_loaderWork;
    if (load->voided) co_return false;

    load->handle = m_resourcesManager->LoadAssetAsync<Host::Template>(record->m_assetPath);
    const auto loaded = co_await load->handle;
    // After a failure the record stays in Loading and the attempt keeps its handle, until a close
    // reaches VoidOpen.
    if (!loaded) {
        LogError("[ViewModule]OpenView viewModuleData loading Failed , viewName = {0},UIlayers = {1}", record->m_id,
                 request.layer);
        co_return false;
    }
    // Ownership passes to the record: DestroyUI now releases the template, and the emptied handle
    // keeps VoidOpen from releasing it a second time.
    load->handle = {};
    record->m_template = loaded;

    if (const auto loader = record->m_loader) {
        // The record has this before the loader runs, which may close the screen at once.
        const Core::Completion<> ended;
        record->m_loaderWork = ended.GetTask();
        co_await RunLoader(loader, request.data, ended);
    }
    // Lowered before the callback, so that the callback does not run under this attempt's mask.
    LowerMask(*load);
    // Called only when the template was loaded by this attempt, not when the record had it
    // already. The callback may close the screen, so voided is read once more for the result.
    if (request.loadedCallBack && !load->voided) request.loadedCallBack(loaded);
    co_return !load->voided;
}

bool ViewModuleManager::OpenInstance(const Record& record, const Request& request, bool isNew) {
    // While this is set, a close is queued in m_afterTransition and VoidOpen leaves the record
    // alone, so the hooks cannot lose the instance they run on through either.
    record->m_transition = ViewModuleData::Transition::Opening;
    const Core::ScopeExit end([&] { EndTransition(record); });
    record->m_viewModule->SetViewData(record->m_id);
    if (isNew) {
        record->m_viewModule->SetLoader(record->m_loader);
        record->m_viewModule->OnCreate(request.data);
        // Offsets the increment that OpenViewByGameObject is about to make, so that a new instance
        // does not count as reused. From zero, a first open logs 1-0-0.00%, and opening the same
        // instance again logs 2-1-50.00%.
        if (IsCounted(record->m_sceneObject)) --reuseCount;
    }
    // The result only goes to the caller. Even if a hook threw, the screen becomes Opened and is
    // announced, so it can be closed in the usual way.
    const bool opened = OpenViewByGameObject(record, request);
    record->m_load = nullptr;
    record->m_viewState = ViewState::Opened;
    // Keeps the lifetime check from ever finding it expired while it is open.
    record->lastCloseTime = std::numeric_limits<float>::max();
    // Ended before the announcement, so that a listener can close the screen at once. Closes
    // queued by the hooks run after the announcement, when the scope ends.
    record->m_transition = ViewModuleData::Transition::None;
    Announce(LocalMessageName::CC_ViewOpen, record->m_id);
    return opened;
}

// Places and activates the instance before its hooks run, and subscribes it before OnOpen, so
// events sent from OnOpen can reach it. The first exception skips the remaining steps, is logged
// and gives false; what was done up to then stays done.
bool ViewModuleManager::OpenViewByGameObject(const Record& record, const Request& request) {
    const Object instance = record->m_sceneObject;
    const Host::Ref<BaseViewModule> view = record->m_viewModule;
    try {
        if (IsDebug) Core::Console::Log(VLog::ToColor("开启页面：", DebugColor::Blue) + instance->name);
        // Done for a cached instance too, since each open may ask for another layer.
        SetLayer(record->m_id, instance, request.layer, record->SetPadding);
        instance->SetActive(true);
        instance->SetAsLastSibling();
        record->layerId = static_cast<int32_t>(request.layer);
        view->RegisterEvents(m_eventSystemManager);
        view->RegisterEventBase(m_eventSystemManager);
        view->OnOpen(request.data);
        if (IsCounted(instance)) {
            ++openCount;
            ++reuseCount;
            const float percentage = static_cast<float>(reuseCount) / static_cast<float>(openCount) * 100;
            Core::Console::Log(VLog::ToColor("展示UI次数-复用UI次数-复用百分比：", DebugColor::Green) +
                               Core::Format("{0}-{1}-{2:F2}%", openCount, reuseCount, percentage));
        }
        if (request.openedCallBack) request.openedCallBack(instance);
        return true;
    } catch (...) {
        LogError("OpenViewByGameObject has exception, id={0},path= {1}", record->m_id, record->m_assetPath);
        VLog::LogException(Core::CurrentFailure());
        return false;
    }
}

bool ViewModuleManager::IsCounted(Object instance) const {
    // Only debug mode counts, and instances with NetLoading in their name are left out of the
    // reuse figures.
    return IsDebug && instance && !Core::Contains(instance->name, "NetLoading");
}

void ViewModuleManager::EndTransition(const Record& record) {
    record->m_transition = ViewModuleData::Transition::None;
    // The list is moved out first, since an action may start another transition and queue more.
    // Each action is guarded, so one that throws does not hold up the rest.
    for (const Core::Action& action : std::exchange(record->m_afterTransition, {})) VLog::Guarded(action);
}

void ViewModuleManager::Announce(LocalMessageName event, int32_t viewName) {
    m_eventSystemManager->DispatchNow(event, m_eventSystemManager->GetEvent<ViewEventArgs>()->SetData(viewName));
}

// Closing

void ViewModuleManager::CloseView(Id viewName, Core::Action onFinish) {
    const int32_t id = viewName;
    VLog::LogFormat("<color=red>[ViewModule]</color>CloseView = {0}", id);
    const Record record = GetViewModuleData(id);
    if (!record) return LogError("[ViewModule]CloseView viewModuleData is null , id = {0}", id);
    if (record->m_transition == ViewModuleData::Transition::None) return CloseInstance(record, onFinish);

    // Asked for from within a hook of this screen. The close waits for the end of the transition
    // and keeps the record itself, not the id. If OnOpen asks twice, the first request closes the
    // screen, and the second finds it Closed and only calls its onFinish.
    record->m_afterTransition.push_back(Core::Bind(this, [this, record, onFinish] {
        if (record->m_viewState != ViewState::Closed) return CloseInstance(record, onFinish);
        if (onFinish) onFinish();
    }));
}

void ViewModuleManager::CloseView(Host::Ref<BaseViewModule> viewModule, Core::Action onFinish) {
    CloseView(viewModule->m_viewName, std::move(onFinish));
}

void ViewModuleManager::CloseInstance(const Record& record, const Core::Action& onFinish) {
    if (record->m_viewState == ViewState::Loading) return VoidOpen(record);
    const Host::Ref<BaseViewModule> view = record->m_viewModule;
    // There is nothing to run closing hooks on, as with a screen that was never opened. The state
    // goes back to Null, and the log tells a missing instance from a missing view component.
    if (!record->m_sceneObject || !view) {
        record->m_viewState = ViewState::Null;
        return record->m_sceneObject
                   ? LogError("[ViewModule]CloseView viewModuleData gameObject is null , viewName = {0},objName={1}",
                              record->m_id, record->m_sceneObject->name)
                   : LogError("[ViewModule]CloseView viewModuleData gameObject is null , id = {0},path= {1}",
                              record->m_id, record->m_assetPath);
    }

    record->m_transition = ViewModuleData::Transition::Closing;
    const Core::ScopeExit end([&] { EndTransition(record); });
    // Guarded apart from the next step, so that an exception here does not keep OnClose from
    // running.
    VLog::Guarded([&] { view->UnRegisterEvents(m_eventSystemManager); });
    VLog::Guarded([&] {
        view->UnRegisterEventBase(m_eventSystemManager);
        view->OnClose();
    });
    // Empties m_sceneObject, which is why the next line checks it again.
    if (record->m_destoryType == DestoryType::Immediate) DestroyUI(record);
    if (record->m_sceneObject) record->m_sceneObject->SetActive(false);
    if (record->m_destoryType == DestoryType::Auto) SignDestroyUI(record);
    record->m_viewState = ViewState::Closed;
    // Ended before the announcement, so a listener or onFinish may open the screen again; during
    // the transition OpenView would refuse.
    record->m_transition = ViewModuleData::Transition::None;
    Announce(LocalMessageName::CC_ViewClose, record->m_id);
    if (onFinish) onFinish();
}

void ViewModuleManager::VoidOpen(const Record& record) {
    if (record->m_transition != ViewModuleData::Transition::None) return;  // Too late: its hooks are opening it.
    record->m_viewState = ViewState::Closed;
    // Taken out before any hook runs, so that a new open started from a hook gets an attempt of
    // its own, which the steps below do not touch.
    const auto load = std::exchange(record->m_load, {});
    if (!load) return;
    load->voided = true;
    DestroyUI(record);
    LowerMask(*load);
    // The handle is still valid only if the template has not passed to the record; otherwise
    // DestroyUI has released it above.
    if (load->handle.IsValid()) ResourcesManager::Release(load->handle);
    // Comes last, when all that the attempt held has been given back, so the cancelled coroutines
    // have nothing left to undo.
    load->waits.Cancel();
}

void ViewModuleManager::CloseAllView(const Ids& ignoreIDs) {
    ForEachRecord([&](const Record& record) {
        // Screens that are still loading are left to finish.
        if (record->m_viewState == ViewState::Opened && !IsAmong(record->m_id, ignoreIDs)) CloseView(record->m_id);
    });
}

void ViewModuleManager::CloseAllView(const std::vector<UILayers>& layers, const Ids& ignoreIDs) {
    ForEachRecord([&](const Record& record) {
        // Goes by the layer that SetLayer last noted for the id; a screen that was never placed
        // has none and is skipped.
        const auto layer = m_layers.find(record->m_id);
        if (layer == m_layers.end() || !IsAmong(layer->second, layers)) return;
        if (record->m_viewState == ViewState::Opened && !IsAmong(record->m_id, ignoreIDs)) CloseView(record->m_id);
    });
}

void ViewModuleManager::OnShutDown() {
    CloseAllView();
    // Those that are loading come last, since a closing hook may have asked for one more.
    ForEachRecord([&](const Record& record) {
        if (IsOpenedOrLoading(record->m_id)) CloseView(record->m_id);
    });
}

void ViewModuleManager::OnDestroy() {
    ForEachRecord([&](const Record& record) {
        // Opened screens are not closed here and get no closing hooks; only attempts under way are
        // voided, which gives back their handles and mask counts.
        if (record->m_load) VoidOpen(record);
    });
}

// The cache

void ViewModuleManager::ForceDestroyView(Id viewName) {
    const Record record = GetViewModuleData(viewName);
    // A screen that is still loading its first instance has no view module yet, so it is left
    // alone, as is one marked Dont.
    if (!record || record->m_destoryType == DestoryType::Dont || !record->m_viewModule) return;
    if (record->m_transition != ViewModuleData::Transition::None) {
        // Tries again by id after the transition, so all the conditions are checked afresh on the
        // record registered then.
        return record->m_afterTransition.push_back(Core::Bind(this, [this, viewName] { ForceDestroyView(viewName); }));
    }
    if (IsOpenedOrLoading(viewName)) CloseView(viewName);
    // A listener to the close may have opened it again, and then has the last word.
    if (!IsOpenedOrLoading(viewName)) DestroyUI(record);
}

void ViewModuleManager::TryDestroyAllCacheUI() {
    ForEachRecord([&](const Record& record) {
        // Takes any cached Auto screen whatever its age, but not one whose closing hooks are still
        // running.
        const bool inUse = IsOpenedOrLoading(record->m_id) || record->m_transition != ViewModuleData::Transition::None;
        if (record->m_destoryType == DestoryType::Auto && !inUse) DestroyUI(record);
    });
}

void ViewModuleManager::SignDestroyUI(const Record& viewModuleData) {
    viewModuleData->lastCloseTime = Host::Time::Scaled();
}

void ViewModuleManager::CheckDestroyUI(const Record& record) const {
    // With a limit of 60, a screen closed at 100 is kept at 160 and destroyed in the first frame
    // after that.
    if (Host::Time::Scaled() - record->lastCloseTime > uiMaxLifeTime) DestroyUI(record);
}

void ViewModuleManager::DestroyUI(const Record& record) {
    // The record lets go first, so that a hook which opens the screen again begins afresh.
    const auto view = std::exchange(record->m_viewModule, {});
    const auto instance = std::exchange(record->m_sceneObject, {});
    const auto loaded = std::exchange(record->m_template, {});
    // LoadTemplate starts the loader right after the record gets its template, so without one no
    // OnLoad is waiting for an OnUnLoad.
    if (!instance && !loaded) return;

    // Runs first, while the instance is still whole and active state and loader are untouched.
    if (view) VLog::Guarded([&] { view->OnDelete(); });
    // Chains onto the loader's last work and takes its place, so OnUnLoad waits for an unfinished
    // OnLoad, and the next LoadTemplate waits for both.
    if (record->m_loader) record->m_loaderWork = UnloadAfter(record->m_loaderWork, record->m_loader);
    if (view) view->SetLoader(nullptr);
    if (instance) instance->SetActive(false);
    Host::Destroy(instance);
    if (loaded) ResourcesManager::Release(loaded);
}

// Placing

ViewModuleManager::Object ViewModuleManager::LayerObject(UILayers layer) const {
    const auto index = static_cast<size_t>(layer);
    // A negative value turns into a huge index and fails the same check as one past the end.
    return index < m_layerObjects.size() ? m_layerObjects[index].Get() : nullptr;
}

void ViewModuleManager::SetLayer(int32_t viewName, Object object, UILayers layer, bool setPadding) {
    const Object parent = LayerObject(layer);
    // Without a parent the object stays where it is, and no layer is noted for the id.
    if (!parent)
        return LogError("[ViewModule]layer gameObject is null ,viewName = {0},UIlayers = {1}", viewName, layer);
    object->SetParent(parent);
    const auto rect = object->GetOrAddComponent<Host::RectLayout>();
    setPadding ? Logic::Utility::SetForPadding(rect) : Logic::Utility::ResetPose(rect);
    object->SetAsLastSibling();
    m_layers[viewName] = layer;
}

// Makes an instance without touching the record, so the manager neither opens, closes nor destroys
// it. Only the layer is noted under the id.
ViewModuleManager::Object ViewModuleManager::InstantiateByTemplate(Id viewName, const Host::Template& original,
                                                                   UILayers layer, bool setPadding) {
    const Object instance = Host::Instantiate(original, LayerObject(layer));
    SetLayer(viewName, instance, layer, setPadding);
    return instance;
}

Host::Routine ViewModuleManager::InstantiateStepwise(std::shared_ptr<Host::Template> original, Object parent,
                                                     InstanceCallback complete) {
    const Object instance = co_await Host::InstantiateAsync(original, parent);
    if (instance) {
        instance->GetTransform()->SetLocalPosition({});
        instance->GetTransform()->SetLocalEulerAngles({});
    }
    // Called even when no instance came, with an empty one, so that a waiting caller hears of it.
    // The layout is reset only after the callback.
    if (complete) complete(instance);
    if (!instance) co_return;
    Logic::Utility::ResetPose(instance->GetOrAddComponent<Host::RectLayout>());
    instance->SetAsLastSibling();
}

// Gives an empty object if the template could not be loaded.
Core::Task<ViewModuleManager::Object> ViewModuleManager::InstantiateStepwise(std::string path) {
    const auto load = GameApp::Resources->LoadAssetAsync<Host::Template>(path);
    Object instance;
    if (const auto loaded = co_await load) {
        co_await InstantiateStepwise(loaded, LayerObject(UILayers::First), [&](Object made) { instance = made; });
    } else {
        ResourcesManager::Release(load);
    }
    co_return instance;
}

// The mask and the overlay

void ViewModuleManager::SetMask(bool active) {
    // Counted, since several screens may load at once. With two loading, the first to end brings 2
    // down to 1 and the mask stays; the second brings 0 and hides it.
    m_maskCount += active ? 1 : -1;
    if (m_maskUI) m_maskUI->SetActive(m_maskCount > 0);
}

void ViewModuleManager::LowerMask(ViewModuleData::Load& load) {
    // The flag is cleared with the first call, so the three places that lower the mask take off
    // only one count between them.
    if (std::exchange(load.masked, false)) SetMask(false);
}

void ViewModuleManager::ShowNetLoading(bool value) {
    constexpr ViewName Overlay = ViewName::NetLoadingViewModule;
    // Requests are counted, and only the steps from 0 to 1 and from 1 to 0 matter. After true,
    // true, false the count is 1 and the overlay stays.
    m_netLoadingCount += value ? 1 : -1;
    if (value && m_netLoadingCount == 1 && !IsOpenedOrLoading(Overlay)) {
        FrameworkExpand::OpenView(this, Overlay, {}, UILayers::Third);
    } else if (!value && m_netLoadingCount == 0 && IsOpened(Overlay)) {
        FrameworkExpand::CloseView(this, Overlay);
    }
}

// The frame

void ViewModuleManager::OnStart() {
    // Must come first, as it fills the lists that ResetCanvasScaler goes through.
    OnScreenInit();
    ResetCanvasScaler();
}

void ViewModuleManager::OnUpdate(float deltaTime, float unscaledDeltaTime) {
    ForEachRecord([&](const Record& record) {
        if (!record->m_viewModule || !record->m_sceneObject) return;
        if (record->m_viewState == ViewState::Opened) {
            record->m_viewModule->OnUpdate(deltaTime, unscaledDeltaTime);
        } else if (record->m_viewState == ViewState::Closed && record->m_destoryType == DestoryType::Auto) {
            // Once destroyed, the record has no instance and the check above skips it in later
            // frames.
            CheckDestroyUI(record);
        }
    });
}

void ViewModuleManager::OnLateUpdate(float deltaTime, float unscaledDeltaTime) {
    ForEachRecord([&](const Record& record) {
        if (record->m_viewState == ViewState::Opened && record->m_viewModule && record->m_sceneObject) {
            record->m_viewModule->OnLateUpdate(deltaTime, unscaledDeltaTime);
        }
    });
    // Checked each frame, so a change of size is noticed without any signal from the host.
    ResetCanvasScaler();
}

void ViewModuleManager::OnScreenInit() {
    for (const Object& layer : m_layerObjects) {
        // Each layer adds one entry to both lists, even without a scaler, so that an index means
        // the same layer in both.
        m_layerObjectsRect.push_back(Host::RectLayout::Of(layer));
        m_layerObjectsCanvasScaler.push_back(layer ? layer->GetComponent<Host::CanvasScaler>() : nullptr);
    }
}

void ViewModuleManager::ResetCanvasScaler() {
    bool changed = false;
    for (size_t index = 0; index < m_layerObjectsRect.size(); ++index) {
        const auto rect = m_layerObjectsRect[index];
        const auto scaler = m_layerObjectsCanvasScaler[index];
        if (!rect || !scaler) continue;
        // If the design aspect were 16:9, about 1.78, a 2400 by 1080 layer would have 2.22 and get
        // 1, and a 1024 by 768 one would have 1.33 and get 0.
        const float match = rect->SizeDelta().x / rect->SizeDelta().y > Logic::Utility::DesignAspect ? 1 : 0;
        // The exchange runs for each scaler, also after a change was found, so all are brought up
        // to date before the single event goes out.
        changed |= std::exchange(scaler->matchWidthOrHeight, match) != match;
    }
    if (changed && GameApp::Event) GameApp::Event->Dispatch(LocalMessageName::CC_ScreenSizeChange);
}

}  // namespace Framework
