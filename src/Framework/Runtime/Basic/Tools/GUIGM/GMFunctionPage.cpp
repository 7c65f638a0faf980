/*
 * Draws a button for each entry of a shared, ordered map of labelled actions, and runs the one
 * pressed.
 */
#include "Framework/Runtime/Basic/Tools/GUIGM/GMFunctionPage.h"

#include "host/debug/DebugGui.h"

namespace {

Core::OrderedMap<std::string, Core::Action>& Actions() {
    static auto& actions = *new Core::OrderedMap<std::string, Core::Action>;
    return actions;
}

}  // namespace

void GMFunctionPage::AddFunction(std::string label, Core::Action action) {
    Actions().Add(std::move(label), std::move(action));
}

void GMFunctionPage::RenderPage() {
    Core::Action pressed;
    for (const auto& [label, action] : Actions()) {
        if (Host::DebugGui::Button(label, Host::Vector2(200, 60), 30)) pressed = action;
    }
    // Runs after the loop, on a copy, because the action may call `AddFunction` and change the map
    // being walked.
    if (pressed) pressed();
}
