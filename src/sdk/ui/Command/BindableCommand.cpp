/*
 * Runs the command behind a button click: an object is made from the class of the bound value,
 * given its screen and its button, then executed. The screen is found by climbing from the button
 * through its parents until one is the root of a created screen.
 */
#include "sdk/ui/Command/BindableCommand.h"

#include "core/Console.h"
#include "sdk/base/Module/SDKModuleMananger.h"
#include "sdk/ui/Command/UICommandBase.h"
#include "sdk/ui/UIManager/VelkoUIModule.h"

namespace Velko::UI::CN::Command {
namespace {

/// The open screen whose objects hold the control; null when none does.
std::shared_ptr<UILogicBase> ScreenOf(const Host::Ref<Host::Button>& control) {
    std::shared_ptr<VelkoUIModule> module;
    try {
        module = Base::SDKModuleMananger::Instance().GetModule<VelkoUIModule>();
    } catch (const Core::KeyNotFoundError&) {
        return nullptr;  // No screen has been opened.
    }
    // The climb starts at the button's own object, so with one screen inside another the inner one
    // is found.
    for (Host::Ref<Host::SceneObject> object = control ? control->Owner() : nullptr; object;
         object = object->Parent()) {
        for (const auto& [id, screen] : module->AllUIs()) {
            if (screen->IsCreated() && screen->Asset->GetAssetInstance() == object) return screen;
        }
    }
    return nullptr;
}

}  // namespace

void Detail::RunNewInstanceOf(const Core::Value& command, const Host::Ref<Host::Button>& button) {
    Core::Guarded(
        [&] {
            if (command.IsNone()) throw Core::NullReferenceError("The command is null.");
            // Only the value's class counts, none of its state; an object that is no `IUICommand`
            // is dropped without a log.
            if (const auto made = command.Content().type->Create().As<IUICommand>()) {
                // The screen may be null here; a `UICommandBase` then throws only if it asks for
                // its `Target`.
                made->SetTarget(ScreenOf(button));
                made->SetExcutedFromTarget(button);
                made->Excute();
            }
        },
        [&](const std::exception& failure) {
            Core::Console::Print(Core::LogKind::Log, Core::Describe(failure));
            Core::Console::Error(Core::Format("name:{0} command excute failed!: {1} ", command, failure.what()));
        });
}

void Detail::RefuseCommandTarget(const Core::Value& target) {
    Core::Console::Error(
        Core::Format("命令绑定失败，当前不支持控件 {0} 与 BindableCommand 类型的命令绑定！", target.Content().type));
}

}  // namespace Velko::UI::CN::Command
