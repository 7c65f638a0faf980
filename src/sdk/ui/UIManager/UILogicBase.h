#pragma once

#include <memory>
#include <string>
#include <vector>

#include "host/ui/Button.h"
#include "host/ui/InputField.h"
#include "host/ui/Toggle.h"
#include "sdk/tool/Event/VelkoEventDispatch.h"
#include "sdk/ui/GameAssets/GameAsset.h"
#include "sdk/ui/UIManager/GameUIConfig.h"
#include "sdk/ui/UIManager/UILogicContext.h"

namespace velko::cn::resource {

class IUpdateAble {
public:
    virtual ~IUpdateAble() = default;
    virtual void FrameUpdate(float dt) = 0;
};

}  // namespace velko::cn::resource

namespace Velko::UI::CN {

enum class GameUIState : int32_t {
    None,
    Loading,
    LoadSuccess,
    LoadFailed,  ///< It never opens, and stays registered until it is closed.
    Init,
    Open,
    Closed,
    Destroy,
    PendingDestroy,  ///< Closed while loading. The end of the load destroys it.
};
VELKO_ENUM(GameUIState, None, Loading, LoadSuccess, LoadFailed, Init, Open, Closed, Destroy, PendingDestroy)

/// The logic of one screen, from its opening to its closing: each opening makes a new one. A subclass is described, and
/// has a public default constructor.
///
/// Its hooks run in the order `OnBeforeOpen`, `OnOpen`, `OnClose`, `OnDestroy`, and each may open and close any screen.
/// One that is closed before it has opened gets only the last two. Main thread only.
class UILogicBase : public velko::cn::resource::IUpdateAble, public std::enable_shared_from_this<UILogicBase> {
    VELKO_CLASS(UILogicBase);

public:
    using Arguments = Core::Value::List;
    using PrepareCallback = Core::Delegate<void(bool ok, Host::Ref<Host::SceneObject> root)>;

    UILogicBase(const UILogicBase&) = delete;
    UILogicBase& operator=(const UILogicBase&) = delete;

    /// The id of its configuration.
    [[nodiscard]] uint32_t id() const { return _config.ID; }

    /// From 10001 upwards, and with the class's short name, as in "Shop_10001".
    [[nodiscard]] uint32_t InstanceId() const { return m_instanceId; }
    [[nodiscard]] std::string InstanceName() const { return Core::Format("{0}_{1}", TypeName(), m_instanceId); }

    [[nodiscard]] const std::string& TypeName() const { return Core::TypeOf(*this).Name(); }
    [[nodiscard]] GameUIState State() const { return _state; }

    /// From its closing on, also while its template is still loading.
    [[nodiscard]] bool HasClosed() const;
    [[nodiscard]] bool IsCreated() const { return Asset && Asset->GetAssetInstance(); }
    [[nodiscard]] bool IsSupportedDataDriver() const { return false; }
    [[nodiscard]] virtual UILogicContext& GetContext() { return _context; }

    /// Screens get no call in each frame.
    void FrameUpdate(float /*dt*/) final {}

    /// Shows or hides its objects.
    void SetAcvie(bool value);

    void CloseSelf();

    /// The actions run in the order added when the screen closes, or at once if it has been destroyed. One that throws
    /// is printed, and the rest still run.
    void AddRemoveAction(Core::Action action);

    /// Listens to a key of `VelkoEventDispatch` until the screen closes.
    void AddEventListener(const std::string& eventName, const CustomEvent::EventListener& callback);

    // Each adds the action, unless it is there or either argument is empty. Closing the screen then removes every
    // listener of that event, whoever added it; a delivery under way goes on to those that it began with.

    void AddButtonClick(Host::Ref<Host::Button> button, const Core::Action& action);
    void AddToggleChange(Host::Ref<Host::Toggle> toggle, const Core::Delegate<void(bool)>& action);
    void AddInputTextChange(Host::Ref<Host::InputField> field, const Core::Delegate<void(const std::string&)>& action);

    // The steps of its life, which the module takes.

    void SetUILogicConfig(GameUIConfig config) { _config = std::move(config); }

    /// Loads and instantiates the template. The callback gets false when the screen was closed meanwhile. A failure of
    /// the load, or of the callback, is logged and fails the task.
    Core::Task<> PrepareAsset(PrepareCallback callback);

    void BeforeOpen(const Arguments& args);
    void Open(const Arguments& args);
    void Destroy();

    std::shared_ptr<velko::cn::resource::GamePrefabAsset> Asset;  ///< Null before the load and after `Destroy`.

protected:
    UILogicBase();

    /// Whether the binder reads its attributes.
    [[nodiscard]] virtual bool IsAutomate() const { return true; }

    /// Its members have been injected and bound by now.
    virtual void OnBeforeOpen(const Arguments& /*args*/) {}
    virtual void OnOpen(const Arguments& /*args*/) {}

    // What these two throw is logged, and the closing goes on.

    virtual void OnClose() {}
    virtual void OnDestroy() { _context.Clean(); }

private:
    friend class VelkoUIModule;

    void Close();
    void FinishLoad(const PrepareCallback& callback);
    void FinishDestroy();
    void RunRemoveActions();
    void Track(const std::string& action) const;

    GameUIState _state = GameUIState::None;
    UILogicContext _context;
    uint32_t m_instanceId;
    GameUIConfig _config;
    std::vector<Core::Action> _removeActionList;
};

}  // namespace Velko::UI::CN
