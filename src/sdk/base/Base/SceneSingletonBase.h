#pragma once

#include "host/scene/Scene.h"

namespace Velko::Base {

/// The base of a component of which the first to wake stays, across scene changes; a later one destroys its own object.
/// `Core::Singleton` says what a class of the library must add. Main thread only.
template <class T>
class SceneSingletonBase : public Host::Component {
public:
    /// Takes the active `T` that is in the scene, or else makes one.
    [[nodiscard]] static Host::Ref<T> Instance();

protected:
    void OnWake() override;
    virtual void OnAwakeInitialized() {}

private:
    static Host::Ref<T> instance;
};

template <class T>
Host::Ref<T> SceneSingletonBase<T>::instance;

template <class T>
Host::Ref<T> SceneSingletonBase<T>::Instance() {
    if (!instance) instance = Host::FindComponent<T>();
    if (!instance) Host::CreatePersistent(instance);
    return instance;
}

template <class T>
void SceneSingletonBase<T>::OnWake() {
    if (instance && instance != this) return Host::Destroy(Owner());
    instance = static_cast<T*>(this);
    Owner()->KeepAcrossScenes();
    OnAwakeInitialized();
}

}  // namespace Velko::Base
