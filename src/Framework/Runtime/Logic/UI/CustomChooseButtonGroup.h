#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "Framework/Runtime/Logic/UI/CustomChooseButton.h"

namespace Framework::Logic::UI {

/// Keeps one of the choose buttons below it selected. They go by the names of their objects.
class CustomChooseButtonGroup : public Host::Component {
    VELKO_CLASS(CustomChooseButtonGroup);

public:
    using Member = Host::Ref<CustomChooseButton>;

    /// Takes up the buttons on active objects, as it does when it wakes. Of two with one name, the name means the
    /// first.
    void CollectChildButtons();

    /// Selects it and no other, and then calls `OnSwitch`.
    void ChooseButton(Member button);
    void ChooseButtonName(std::string_view name);

    /// The same without `OnSwitch`.
    void ShowBtnSelect(Member button);

    /// The first that runs and is selected; empty when there is none.
    [[nodiscard]] Member CurrentButton() const;
    [[nodiscard]] std::string CurrentButtonName() const { return CurrentButton() ? CurrentButton()->Name() : ""; }

    std::vector<Member> Buttons;
    Core::Delegate<void(Member button)> OnSwitch;

protected:
    void OnWake() override { CollectChildButtons(); }

private:
    Core::OrderedMap<std::string, Member> _dic;
};

}  // namespace Framework::Logic::UI
