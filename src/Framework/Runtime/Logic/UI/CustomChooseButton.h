#pragma once

#include <memory>
#include <string>

#include "Framework/Runtime/Logic/UI/Clicks.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"

namespace Framework::Logic::UI {

/// A button that is selected or not, and shows which. All its parts are optional.
class CustomChooseButton : public Host::Button {
    VELKO_CLASS(CustomChooseButton);

public:
    using SelectChangedEvent = Core::Event<bool>;

    [[nodiscard]] bool IsSelected() const { return m_isSelect; }

    /// Raises `onSelectChanged` on every call, change or not.
    void SetSelect(bool isSelect);

    /// Sees to it that `onClick` calls `OnClickButton` exactly once.
    void EnableOnClickButton();

    void OnPointerClick(const Host::PointerEvent& event) override;

    float m_intervals = 0.1F;
    Host::Ref<Host::Image> m_imageTarget;  ///< Swaps sprites; without `m_unSelectSprite`, shows only while selected.
    std::shared_ptr<Host::Sprite> m_unSelectSprite;
    std::shared_ptr<Host::Sprite> m_selectSprite;
    Host::Ref<Host::Text> m_unSelectText;
    Host::Ref<Host::Text> m_selectText;

    /// It wakes unselected, and each click flips it after the listeners have run. A member of a group has this off,
    /// or it would undo what the group has just done.
    bool m_isCoercionSelect = true;
    Host::Ref<Host::SceneObject> m_SelectObj;
    Host::Ref<Host::SceneObject> m_UnSelectObj;
    std::string m_audioPath = CommonClickSound;  ///< Empty for none.
    Core::Delegate<void(Host::Ref<CustomChooseButton> button)> OnClickButton;
    SelectChangedEvent onSelectChanged;

protected:
    void OnWake() override;

private:
    void ReportClick();

    ClickDebounce m_debounce;
    bool m_isSelect = false;
};

}  // namespace Framework::Logic::UI
