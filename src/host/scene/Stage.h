#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "host/scene/SceneObject.h"

namespace Host {

/// The host's own books on the scene: which components run, what is to be destroyed, and what waits to be freed.
///
/// The running components lie in one array, in the order they began to run, and those of them that may have work in
/// each frame in a second, in the same order: a component leaves the second once its class has been seen to override
/// none of the frame's hooks, so that a frame costs what has per-frame work. One that stops leaves a hole in both,
/// closed at the end of the frame, so that a hook may start and stop any component during a walk.
class Stage : public Core::Singleton<Stage> {
public:
    void Enter(Component& component);
    void Leave(Component& component);

    void StartNewcomers();
    void FixedStep();
    void Frame();
    void LateFrame();
    void DebugGui();
    void Focus(bool hasFocus);
    void Pause(bool paused);
    void Quit();

    void DestroyLater(Ref<Core::Tracked> objectOrComponent);
    static void DestroyNow(Ref<Core::Tracked> objectOrComponent);

    /// Holds the memory of something destroyed until the end of the frame.
    void Bury(std::shared_ptr<Core::Tracked> destroyed);

    /// Destroys what is due, and frees what is destroyed.
    void EndFrame();

private:
    template <class Hook>
    void ForEachRunning(Hook hook);
    void ForEachTicking(void (Component::*hook)(), uint8_t which);
    void CloseHoles();

    std::vector<Component*> m_running;
    std::vector<Component*> m_ticking;
    std::vector<Ref<Core::Tracked>> m_doomed;
    std::vector<std::shared_ptr<Core::Tracked>> m_buried;
    bool m_hasNewcomers = false;
    bool m_hasHoles = false;
};

}  // namespace Host
