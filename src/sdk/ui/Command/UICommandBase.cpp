/*
 * Runs a command, then reports it for tracking, and describes the command classes to reflection.
 */
#include "sdk/ui/Command/UICommandBase.h"

#include "sdk/base/Track/EventExtensions.h"

namespace Velko::UI::CN::Command {

VELKO_DESCRIBE(IUICommand) {}
VELKO_DESCRIBE(UICommandBase, IUICommand) {}

void UICommandBase::Excute() {
    using namespace VelkoBase::Runtime::EventExtensions;
    OnExcute();
    // The record carries the full class name under "CommandName".
    NotifyCommandTrackEvent(this, GetCurrentMethodInfo(this), {},
                            std::make_shared<Core::Value::Map>(Core::Value::Map{{"CommandName", CommandName()}}));
}

}  // namespace Velko::UI::CN::Command
