#include "sdk/ui/Command/BindableCommand.h"

#include "sdk/ui/Command/UICommandBase.h"

namespace Velko::UI::CN::Command {

void Detail::RunNewInstanceOf(const Core::Value& command) {
    try {
        if (command.IsNone()) throw Core::NullReferenceError("The command is null.");
        if (const auto made = command.Content().type->Create().As<IUICommand>()) made->Excute();
    } catch (...) {
        const std::exception& failure = Core::CurrentFailure();
        Core::Console::Print(Core::LogKind::Log, Core::Describe(failure));
        Core::Console::Error(Core::Format("name:{0} command excute failed!: {1} ", command, failure.what()));
    }
}

void Detail::RefuseCommandTarget(const Core::Value& target) {
    Core::Console::Error(
        Core::Format("命令绑定失败，当前不支持控件 {0} 与 BindableCommand 类型的命令绑定！", target.Content().type));
}

}  // namespace Velko::UI::CN::Command
