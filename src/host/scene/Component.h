#pragma once

#include <string>

#include "core/Ref.h"
#include "core/reflection/Reflection.h"
#include "host/loop/Routine.h"

namespace Host {

using Core::Ref;

class SceneObject;
class Transform;

/// A piece of behaviour or state on a scene object, which owns it. Everyone else holds a `Ref`. Main thread only.
///
/// It wakes when its object is first active in the scene, after its authored fields are set; its constructor cannot
/// reach the object yet. From then on it runs whenever it is enabled and the object active. Components get each
/// per-frame hook in the order they began to run; a frame costs nothing for one whose class overrides none of them. A
/// hook that throws is written to the console, and the host goes on.
class Component : public Core::Tracked {
    VELKO_CLASS(Component);

public:
    [[nodiscard]] Ref<SceneObject> Owner() const;
    [[nodiscard]] Ref<Transform> GetTransform() const;

    /// The name of its object.
    [[nodiscard]] const std::string& Name() const;

    [[nodiscard]] bool Enabled() const { return m_enabled; }
    void SetEnabled(bool enabled);

    /// True from `OnEnable` to `OnDisable`.
    [[nodiscard]] bool IsRunning() const { return m_runningIndex != NotRunning; }

    /// What the few classes that a frame's walk of the canvases looks for are, so that it needs no cast to tell them.
    /// A class is given its role by its constructor; a subclass of a graphic is a graphic.
    enum class Role : uint8_t { Other, Canvas, CanvasScaler, CanvasGroup, Raycaster, Graphic, RectLayout };
    [[nodiscard]] Role GetRole() const { return m_role; }

    /// Runs the routine up to its first wait. It is stopped when the object becomes inactive or this component is
    /// destroyed, though not when it is only disabled. On an inactive object an error is logged and nothing runs.
    Routine StartRoutine(Routine routine);
    void StopAllRoutines() { m_routines.Cancel(); }

protected:
    Component() = default;
    explicit Component(Role role) : m_role(role) {}

    virtual void OnWake() {}
    virtual void OnEnable() {}

    /// Once, early in the frame after it first began to run, before any per-frame hook.
    virtual void OnStart() {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnQuit() {}

    /// Its object, or one above it, has been given another parent. Also called on a component that has not woken.
    virtual void OnParentChanged() {}

    virtual void OnDisable() {}

    /// Only for a component that has woken. References to it and to its object still hold.
    virtual void OnDestroy() {}

private:
    friend class SceneObject;
    friend class Stage;

    // The per-frame hooks. They are private here, so that only the stage reaches these empty ones, and only for a class
    // that does not override them: it then leaves that component out of that hook, and out of the walk of each frame
    // once it has seen all three of the frame's hooks left alone.

    virtual void OnFixedStep() { m_emptyHooks |= Hook::FixedStep; }
    virtual void OnFrame() { m_emptyHooks |= Hook::Frame; }
    virtual void OnLateFrame() { m_emptyHooks |= Hook::LateFrame; }

    /// Once somebody has called `DebugGui::Start`.
    virtual void OnDebugGui() { m_emptyHooks |= Hook::DebugGui; }

    struct Hook {
        static constexpr uint8_t FixedStep = 1;
        static constexpr uint8_t Frame = 2;
        static constexpr uint8_t LateFrame = 4;
        static constexpr uint8_t DebugGui = 8;
        static constexpr uint8_t EachFrame = FixedStep | Frame | LateFrame;
    };

    enum class Life : uint8_t { Asleep, Waking, Awake, Destroyed };
    static constexpr size_t NotRunning = static_cast<size_t>(-1);

    [[nodiscard]] bool MayHaveFrameWork() const { return (m_emptyHooks & Hook::EachFrame) != Hook::EachFrame; }

    /// Calls the hooks that bring it in line with its object. A hook may cause either to be called again.
    void Settle();
    void Retire();

    SceneObject* m_owner = nullptr;
    Core::Scope m_routines;
    size_t m_runningIndex = NotRunning;
    size_t m_tickingIndex = NotRunning;
    Life m_life = Life::Asleep;
    bool m_enabled = true;
    bool m_started = false;
    bool m_awaitsOnDestroy = false;
    Role m_role = Role::Other;
    uint8_t m_emptyHooks = 0;  ///< Of `Hook`: those that its class has been seen to leave alone.
};

}  // namespace Host
