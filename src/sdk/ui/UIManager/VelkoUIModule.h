#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "sdk/base/Module/IModule.h"
#include "sdk/ui/UIManager/UILogicBase.h"
#include "sdk/ui/Util/DisplayUtil.h"

namespace Velko::UI::CN {

/// Opens screens by id on four overlays that survive scene changes. "sdk/ui/VelkoUI.h" says what a game must provide.
///
/// A screen is registered at once, and opens when its template has loaded. An operation that closes several screens
/// closes those that were there when it began, and leaves open any that they open meanwhile. Main thread only.
class VelkoUIModule : public Base::IModule {
    VELKO_CLASS(VelkoUIModule);

public:
    using Arguments = UILogicBase::Arguments;
    using Screen = std::shared_ptr<UILogicBase>;

    static constexpr float DesignWidth = DisplayUtil::DesignResolution.x;
    static constexpr float DesignHeight = DisplayUtil::DesignResolution.y;

    /// The one in `SDKModuleMananger`, made if need be.
    [[nodiscard]] static VelkoUIModule& Get();

    void Create(const Core::Value& moduleParameter) override;

    /// A `NotImplementedError`: the module lives for the process.
    void Destroy() override;

    /// The first configuration of an id stays; another one for it is warned of, with both, and ignored.
    void AddUIConfig(const GameUIConfig& config);

    // An unknown id, or a class that cannot be made, throws, and nothing is registered. The first two do nothing when
    // the id is open, and put the screen on the pop-up stack.

    void OpenPopupUI(uint32_t id, Arguments args = {});
    void OpenLoadingUI(uint32_t id, Arguments args = {});

    /// Any number of one id can be open. The key of each is its instance id.
    void OpenpTipsUI(uint32_t id, Arguments args = {});

    /// A key that is not open is logged, and so is that of a tips screen, which closes all the same.
    void ClosePopUI(uint32_t aId);

    /// Close the stack from the top down to an open screen, which the first spares and the second closes too.
    void PopUtil(uint32_t id) { PopDownTo(id, false); }
    void PopUtilAfter(uint32_t id) { PopDownTo(id, true); }

    void ClearAllUI();

    /// Whether the key is registered, though its screen may still be loading or have failed to.
    [[nodiscard]] bool IsOpen(uint32_t uiName) const { return m_allUIs.Contains(uiName); }

    /// The registered screens by key, in the order opened.
    [[nodiscard]] const Core::OrderedMap<uint32_t, Screen>& AllUIs() const { return m_allUIs; }

    void frameUpdate(float dt) const;

    [[nodiscard]] Host::Ref<Host::Canvas> GetPopLayer() const { return PopLayer; }
    [[nodiscard]] Host::Ref<Host::Canvas> GetLoadingLayer() const { return LoadingLayer; }
    [[nodiscard]] Host::Ref<Host::Canvas> GetNoticeLayer() const { return NoticeLayer; }
    [[nodiscard]] Host::Ref<Host::Canvas> GetTipsLayer() const { return TipsLayer; }

    /// From the latest load of any module, the SDK hub's first. A class that is no `UILogicBase` is an
    /// `InvalidCastError`, and is not constructed.
    [[nodiscard]] static Screen CreateInstanceFromClassName(std::string_view className);

private:
    friend class UILogicBase;

    [[nodiscard]] GameUIConfig ConfigOf(uint32_t id) const;
    void OpenStacked(const GameUIConfig& config, Host::Ref<Host::Canvas> layer, std::optional<int32_t> sortingOrder,
                     Arguments args);
    void PopDownTo(uint32_t id, bool inclusive);
    void requestCloseUI(const Screen& uiLogicBase);

    /// None when this very screen is not registered.
    [[nodiscard]] std::optional<uint32_t> KeyOf(const Screen& screen) const;
    void CloseAndDestroy(const Screen& screen);

    Core::OrderedMap<uint32_t, Screen> m_allUIs;
    std::vector<Screen> _popQueue;  ///< The top is at the end.
    Core::OrderedMap<uint32_t, GameUIConfig> _uiConfigsDic;
    int32_t _PopSortingIndex = 1;

    Host::Ref<Host::SceneObject> _instance;
    Host::Ref<Host::Canvas> PopLayer;
    Host::Ref<Host::Canvas> LoadingLayer;
    Host::Ref<Host::Canvas> NoticeLayer;
    Host::Ref<Host::Canvas> TipsLayer;
};

}  // namespace Velko::UI::CN
