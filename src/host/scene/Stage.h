#pragma once

#include <memory>
#include <vector>

#include "core/Singleton.h"
#include "host/scene/SceneObject.h"

namespace Host {

/// The host's own books on the scene: which components run, what is to be destroyed, and what waits to be freed.
///
/// The running components lie in one array, in the order they began to run. One that stops leaves a hole, closed at the
/// end of the frame, so that a hook may start and stop any component during a walk.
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
    void ForEachStarted(void (Component::*hook)());
    void CloseHoles();

    std::vector<Component*> m_running;
    std::vector<Ref<Core::Tracked>> m_doomed;
    std::vector<std::shared_ptr<Core::Tracked>> m_buried;
    bool m_hasNewcomers = false;
    bool m_hasHoles = false;
};

}  // namespace Host
