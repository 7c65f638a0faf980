/*
 * Wires every choose button below an object to one handler and keeps their selection exclusive.
 * Collecting fills both the list and the name index; a click or a choice by name then passes
 * through ChooseButton, which updates the buttons before it tells OnSwitch. The selection is not
 * stored here but read back from the buttons.
 */
#include "Framework/Runtime/Logic/UI/CustomChooseButtonGroup.h"

#include "Log/Runtime/VLog.h"

namespace Framework::Logic::UI {

VELKO_DESCRIBE(CustomChooseButtonGroup, Host::Component) { VELKO_FIELDS(Buttons); }

void CustomChooseButtonGroup::CollectChildButtons() {
    Buttons = Owner()->GetComponentsInChildren<CustomChooseButton>();
    _dic.Clear();
    for (const Member& button : Buttons) {
        button->OnClickButton = Core::Bind(this, &CustomChooseButtonGroup::ChooseButton);
        button->EnableOnClickButton();
        if (!_dic.TryAdd(button->Name(), button)) {
            VLog::LogWarning("CustomChooseButtonGroup: ", Owner()->Path(), " has two buttons named ", button->Name());
        }
    }
}

void CustomChooseButtonGroup::ChooseButton(Member button) {
    ShowBtnSelect(button);
    if (OnSwitch) OnSwitch(button);
}

void CustomChooseButtonGroup::ChooseButtonName(std::string_view name) {
    if (name.empty()) return;
    // An entry whose reference is empty ends in the error below, as an unknown name does.
    if (const Member* button = _dic.Find(name); button && *button) return ChooseButton(*button);
    VLog::LogError("CustomChooseButtonGroup.ChooseButtonName Error: ", name, " not found!");
}

void CustomChooseButtonGroup::ShowBtnSelect(Member button) {
    // Walks a copy, so the loop stays valid even if Buttons changes while SetSelect runs.
    for (const Member& each : std::vector(Buttons)) {
        if (each) each->SetSelect(each == button);
    }
}

CustomChooseButtonGroup::Member CustomChooseButtonGroup::CurrentButton() const {
    for (const Member& button : Buttons) {
        if (button && button->IsRunning() && button->IsSelected()) return button;
    }
    return {};
}

}  // namespace Framework::Logic::UI
