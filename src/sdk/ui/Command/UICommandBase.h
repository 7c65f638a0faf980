#pragma once

#include <memory>
#include <string>

#include "host/scene/Component.h"

namespace Velko::UI::CN {
class UILogicBase;
}

namespace Velko::UI::CN::Command {

/// What a control does when it is used. Each run has a new object, from the default constructor.
class IUICommand {
    VELKO_CLASS(IUICommand);

public:
    virtual ~IUICommand() = default;

    /// The screen. Asking a command that has none is a `NullReferenceError`.
    [[nodiscard]] virtual std::shared_ptr<UILogicBase> Target() const = 0;
    virtual void SetTarget(std::shared_ptr<UILogicBase> target) = 0;

    /// The button; none when something else ran it.
    [[nodiscard]] virtual Core::Value ExcutedFromTarget() const = 0;
    virtual void SetExcutedFromTarget(Core::Value control) = 0;

    [[nodiscard]] virtual std::string CommandName() const = 0;
    virtual void Excute() = 0;
};

class UICommandBase : public IUICommand {
    VELKO_CLASS(UICommandBase);

public:
    [[nodiscard]] std::shared_ptr<UILogicBase> Target() const final {
        if (!m_target) throw Core::NullReferenceError("The command has no screen.");
        return m_target;
    }
    void SetTarget(std::shared_ptr<UILogicBase> target) final { m_target = std::move(target); }

    [[nodiscard]] Core::Value ExcutedFromTarget() const final { return m_excutedFromTarget; }
    void SetExcutedFromTarget(Core::Value control) final { m_excutedFromTarget = std::move(control); }

    /// The full name of its class.
    [[nodiscard]] std::string CommandName() const final { return Core::TypeOf(*this).FullName(); }

    /// Calls `OnExcute` and, unless that throws, sends a tracking record.
    void Excute() final;

protected:
    UICommandBase() = default;

    virtual void OnExcute() = 0;

private:
    std::shared_ptr<UILogicBase> m_target;
    Core::Value m_excutedFromTarget;
};

/// For a game's own use. The library neither implements nor calls it.
class ICommandDriver {
public:
    virtual ~ICommandDriver() = default;

    virtual void BindCommand(Host::Ref<Host::Component> target, std::shared_ptr<IUICommand> command) = 0;
    virtual void ClearCommand() = 0;
    [[nodiscard]] virtual bool HasCommand(const IUICommand& command) const = 0;
    [[nodiscard]] virtual bool HasCommand(std::string_view commandName) const = 0;
};

}  // namespace Velko::UI::CN::Command
