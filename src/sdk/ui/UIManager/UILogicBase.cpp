/*
 * Drives one screen through loading, binding, opening, closing and destruction, with _state
 * deciding which steps may still run. PrepareAsset loads the template and reports through its
 * callback, from which the module calls BeforeOpen and then Open. Close runs the collected remove
 * actions and the closing hook, and Destroy then releases the asset. If the screen is closed
 * during the load, the release waits until the load ends. Hooks may close the screen at any step,
 * so the state is tested again after code that could do so.
 */
#include "sdk/ui/UIManager/UILogicBase.h"

#include "core/Console.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/base/Track/EventExtensions.h"
#include "sdk/ui/Bind/InjectUtil.h"
#include "sdk/ui/GameAssets/ResourceModule.h"
#include "sdk/ui/UIManager/VelkoUIModule.h"

namespace Velko::UI::CN {
namespace {

using CustomEvent::VelkoEventDispatch;
using VelkoBase::Runtime::TrackEvent;

// Shared by all screens and incremented before use, so the first screen gets 10001.
uint32_t lastInstanceId = 10000;

/// Closing the screen empties the control's event. A delivery under way then still reaches the listeners that it
/// began with, as every `Core::Event` does.
template <class Control, class Event>
void ListenUntilClose(UILogicBase& screen, Host::Ref<Control> control, Event Control::* event,
                      const typename Event::Handler& action) {
    // Removing the action before adding it keeps a repeated call from registering it twice.
    if (!control || !action) return;
    ((*control).*event).Remove(action);
    ((*control).*event).Add(action);
    screen.AddRemoveAction(Core::Bind(control, [control, event] { ((*control).*event).Clear(); }));
}

}  // namespace

VELKO_DESCRIBE(UILogicBase) {}

UILogicBase::UILogicBase() : m_instanceId(++lastInstanceId) {}

void UILogicBase::SetAcvie(bool value) {
    if (const auto asset = Asset) asset->SetActive(value);
}

void UILogicBase::CloseSelf() {
    if (_state == GameUIState::Closed || _state == GameUIState::Destroy) return;
    VelkoUIModule::Get().requestCloseUI(shared_from_this());
}

void UILogicBase::AddRemoveAction(Core::Action action) {
    if (action) _removeActionList.push_back(std::move(action));
    // On a destroyed screen no later step would run the list, so the new action runs now. On one
    // that is closed but not yet destroyed, it waits for FinishDestroy.
    if (_state == GameUIState::Destroy) RunRemoveActions();
}

void UILogicBase::AddEventListener(const std::string& eventName, const CustomEvent::EventListener& callback) {
    if (eventName.empty() || !callback) return;
    VelkoEventDispatch::UnRegister(eventName, callback);
    VelkoEventDispatch::Register(eventName, callback);
    AddRemoveAction([eventName, callback] { VelkoEventDispatch::UnRegister(eventName, callback); });
}

void UILogicBase::AddButtonClick(Host::Ref<Host::Button> button, const Core::Action& action) {
    ListenUntilClose(*this, button, &Host::Button::onClick, action);
}

void UILogicBase::AddToggleChange(Host::Ref<Host::Toggle> toggle, const Core::Delegate<void(bool)>& action) {
    ListenUntilClose(*this, toggle, &Host::Toggle::onValueChanged, action);
}

void UILogicBase::AddInputTextChange(Host::Ref<Host::InputField> field,
                                     const Core::Delegate<void(const std::string&)>& action) {
    ListenUntilClose(*this, field, &Host::InputField::onValueChanged, action);
}

Core::Task<> UILogicBase::PrepareAsset(PrepareCallback callback) {
    // A call in any other state returns without loading and without invoking the callback.
    if (_state != GameUIState::None && _state != GameUIState::Closed) co_return;
    _state = GameUIState::Loading;
    try {
        const auto resources = Base::SDKModuleMananger::Instance().GetModule<GameAssets::ResourceModule>();
        Asset = co_await resources->GetAsset<GameAssets::GamePrefabAsset>(_config.AssetPath);
        FinishLoad(callback);
    } catch (...) {
        Core::Console::Error(Core::Format("#open ui error asset:{0} {1}", _config.AssetPath, Core::CurrentFailure()));
        // The callback runs inside this try as well. If it throws after a successful load, the
        // state has already left Loading and is kept, so only a failed load becomes LoadFailed.
        if (_state == GameUIState::Loading) _state = GameUIState::LoadFailed;
        // A screen closed during the load was left for this moment, and a failed load must still
        // finish its destruction.
        if (_state == GameUIState::PendingDestroy) FinishDestroy();
        throw;
    }
}

void UILogicBase::FinishLoad(const PrepareCallback& callback) {
    if (_state == GameUIState::Loading) {
        _state = GameUIState::LoadSuccess;
        return callback(true, Asset->GetAssetInstance());
    }
    callback(false, nullptr);
    _state == GameUIState::PendingDestroy ? FinishDestroy() : CloseSelf();
}

void UILogicBase::BeforeOpen(const Arguments& args) {
    if (_state == GameUIState::PendingDestroy) _state = GameUIState::Closed;
    if (HasClosed()) return;
    _state = GameUIState::Init;
    if (IsAutomate()) {
        using namespace Bind::InjectUtil;
        const auto self = Core::Slot::Of(*this);
        const Fields fields = GetAutomaticFields(*self.type);
        ApplyInject(*this, fields);
        ApplyUIBinding(self, fields);
        ApplyButtonCommandBinding(self, fields);
        ApplyDataLink(self, GetAutomaticProperty(*self.type));
    }
    // Injection and binding can run code that closes the screen, so the state is checked again
    // before the hook.
    if (!HasClosed()) OnBeforeOpen(args);
}

void UILogicBase::Open(const Arguments& args) {
    if (_state == GameUIState::Open || HasClosed()) return;
    // Set before the tracking call and the hook, so that a nested Open returns at once.
    _state = GameUIState::Open;
    Track("Open");
    if (!HasClosed()) OnOpen(args);
}

bool UILogicBase::HasClosed() const {
    return _state == GameUIState::Closed || _state == GameUIState::Destroy || _state == GameUIState::PendingDestroy;
}

void UILogicBase::Close() {
    if (HasClosed()) return;
    // During a load there is no asset to release yet. PendingDestroy makes the following Destroy
    // do nothing, and FinishLoad or the failure handler in PrepareAsset completes it. Either new
    // state also turns a nested Close into a no-op.
    _state = _state == GameUIState::Loading ? GameUIState::PendingDestroy : GameUIState::Closed;
    RunRemoveActions();
    Core::Guarded([this] { OnClose(); });
    VelkoEventDispatch::Send(TrackEvent::EVENT_UI_CLOSE,
                             std::make_shared<TrackEvent>(TrackEvent{TypeName(), "ui", nullptr}));
    Track("Close");
}

void UILogicBase::Destroy() {
    if (_state == GameUIState::Loading) _state = GameUIState::PendingDestroy;
    if (_state != GameUIState::Destroy && _state != GameUIState::PendingDestroy) FinishDestroy();
}

void UILogicBase::FinishDestroy() {
    // The state changes first, so actions added from here on run at once instead of waiting in a
    // list that is not run again.
    _state = GameUIState::Destroy;
    RunRemoveActions();  // Those added since it closed.
    if (const auto asset = std::exchange(Asset, nullptr)) asset->Dispose();
    Core::Guarded([this] { OnDestroy(); });
}

void UILogicBase::RunRemoveActions() {
    // The list is emptied before the loop, so an action may add another without changing the
    // vector being walked.
    for (const Core::Action& action : std::exchange(_removeActionList, {})) {
        Core::Guarded(action, [](const std::exception& failure) {
            Core::Console::Print(Core::LogKind::Log, Core::Describe(failure));
        });
    }
}

void UILogicBase::Track(const std::string& action) const {
    VelkoBase::Runtime::EventExtensions::NotifyUITrackEvent(this, TypeName(), TypeName() + "." + action, action);
}

}  // namespace Velko::UI::CN
